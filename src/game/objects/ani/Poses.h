#pragma once

#include <string_view>

namespace ivel {

class Dresser;

/// Gives hands and legs the shapes with which a pose begins. A label that is no pose changes nothing.
void setLimbsForPose(Dresser& dresser, std::string_view label);

/// Follows one piece of a frame event, such as "handLB" or "legRA". Any other piece changes nothing.
void setLimbForCue(Dresser& dresser, std::string_view cue);

} // namespace ivel
