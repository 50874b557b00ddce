#pragma once

#include "game/objects/ani/ArmatureSprite.h"

namespace ivel {

/// The hub's post box, with the number of announcements that wait in it. It moves while the characters do.
class PostAni : public ArmatureSprite
{
public:
    PostAni();

    void init(int count);
    void ani(std::string_view label);
    void destroy();
};

} // namespace ivel
