#pragma once

// The references inside an SVG document, and those that lead out of it.

#include "bake/core/Svg.h"

#include <functional>

namespace ivel::bake {

/// Passes each href and url() target at or below the node ("#id", "file.svg#id") to the function, which may change it.
void visitLinks(const pugi::xml_node& node, const std::function<void(std::string&)>& visit);

/// Reads a drawing and copies into it whatever it takes from other files.
Svg loadWithImports(const Path& file);

} // namespace ivel::bake
