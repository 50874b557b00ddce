#pragma once

namespace ivel::bake {

class Bakery;

/// Makes the skeleton and the compressed atlas of the title, the post, the stars and the guide from art/armatures/.
///
/// Each top-level group of a drawing there, `<g id="name" transform="translate(x y)">`, is a part that turns about that
/// point. The skeleton files beside the drawings hang parts on bones with `<image name="name"/>`.
void bakeSmallArmatures(Bakery& bakery);

} // namespace ivel::bake
