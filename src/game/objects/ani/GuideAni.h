#pragma once

#include "game/objects/ani/ArmatureSprite.h"

namespace ivel {

/// Shows once how stickers are handled. It starts as it is made, and leaves an empty sprite behind when it is over.
class GuideAni : public ArmatureSprite
{
public:
    GuideAni();

    void destroy();

private:
    void init();
};

} // namespace ivel
