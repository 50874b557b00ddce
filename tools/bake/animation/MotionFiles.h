#pragma once

#include "bake/animation/Motion.h"
#include "bake/doll/Rig.h"

namespace ivel::bake {

/// The motions of one file's text. A fault is thrown with the source's name and the line.
std::vector<Motion> parseMotions(std::string_view text, const Path& source, const Rig& rig);

/// All that is in art/animations/, in the order of the files.
std::vector<Motion> loadMotions(const Path& art, const Rig& rig);

/// Throws std::invalid_argument if none has the label.
const Motion& findMotion(const std::vector<Motion>& motions, std::string_view label);

} // namespace ivel::bake
