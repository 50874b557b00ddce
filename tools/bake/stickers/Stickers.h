#pragma once

namespace ivel::bake {

class Bakery;

/// Bakes art/stickers/. Each drawing goes into its screen's atlas, onto a palette cell, and into the sticker sheet
/// from which the saved picture is composed, so that the three cannot drift apart.
void bakeStickers(Bakery& bakery);

} // namespace ivel::bake
