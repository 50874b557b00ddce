#pragma once

namespace ivel::bake {

class Bakery;

/// Lets every stage read its part of art/ and add what it makes to the bakery.
void runStages(Bakery& bakery);

} // namespace ivel::bake
