#pragma once

// One drawing, many frames: languages, pressed faces, digits. docs/artists-guide.md describes the attributes.

#include "bake/core/Svg.h"

namespace ivel::bake {

/// The frames that a drawing's root asks for with ivel:name, ivel:frames and ivel:first; without those, the one frame
/// "<file name>0000".
std::vector<Picture> framesOf(const Svg& drawing);

/// The drawing under the given style classes, with the words and the elements that belong to them.
Svg variantOf(Svg drawing, const std::vector<std::string>& classes);

} // namespace ivel::bake
