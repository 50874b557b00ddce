#pragma once

#include "game/objects/ani/ArmatureSprite.h"

namespace ivel {

/// The star that lands on the level popup's arc, centred on this sprite's origin. It moves while the characters do.
class StarAni : public ArmatureSprite
{
public:
    StarAni();

    void init();
    void ani(std::string_view label);
    void destroy();
};

} // namespace ivel
