/*
 * Plays "g1" on the clock until its first completion, when `destroy` leaves the clock and removes
 * the armature from its parent.
 */
#include "game/objects/ani/GuideAni.h"

#include "engine/armature/Armature.h"

namespace ivel {

GuideAni::GuideAni() : ArmatureSprite("A_guide1")
{
    init();
}

void GuideAni::init()
{
    setVisible(true);
    driveClock();
    armature().play("g1");
    armature().onComplete(lifetime(), [this] { destroy(); });
}

void GuideAni::destroy()
{
    leaveClock();
    armature().removeFromParent();
}

} // namespace ivel
