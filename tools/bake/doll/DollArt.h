#pragma once

namespace ivel::bake {

class Bakery;

/// The stage that makes the characters' skeleton, atlas and shared animations, and the wardrobe's thumbnails.
void bakeDoll(Bakery& bakery);

} // namespace ivel::bake
