/*
 * Runs a scaled armature from init, which joins the clock and plays "a1", to destroy, which hides
 * it and leaves the clock.
 */
#include "game/objects/ani/StarAni.h"

#include "engine/armature/Armature.h"

namespace ivel {
namespace {

constexpr float SCALE = 1.12F;

} // namespace

StarAni::StarAni() : ArmatureSprite("A_star", SCALE) {}

void StarAni::init()
{
    joinClock();
    ani("a1");
    setVisible(true);
}

void StarAni::ani(std::string_view label)
{
    armature().play(label);
}

void StarAni::destroy()
{
    setVisible(false);
    leaveClock();
}

} // namespace ivel
