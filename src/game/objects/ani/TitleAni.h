#pragma once

#include "game/objects/ani/ArmatureSprite.h"

namespace ivel {

/// The animated logo of the title screen.
class TitleAni : public ArmatureSprite
{
public:
    TitleAni();

    /// Starts the clock. The logo stays hidden until `ani`.
    void init();
    /// Brings in the logo of the player's language.
    void ani();
    void destroy();
};

} // namespace ivel
