/*
 * Plays a scaled armature whose nested "num" child shows the count, so a count of 3 plays "c3";
 * destroy hides it and leaves the clock.
 */
#include "game/objects/ani/PostAni.h"

#include "engine/armature/Armature.h"

namespace ivel {
namespace {

constexpr float SCALE = 0.76F;

} // namespace

PostAni::PostAni() : ArmatureSprite("A_post", SCALE) {}

void PostAni::init(int count)
{
    setVisible(true);
    joinClock();
    ani("a1");
    armature().rig().child("num").play("c" + std::to_string(count));
}

void PostAni::ani(std::string_view label)
{
    armature().play(label);
}

void PostAni::destroy()
{
    setVisible(false);
    leaveClock();
}

} // namespace ivel
