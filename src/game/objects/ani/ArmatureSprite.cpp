/*
 * Wraps an armature from the shared factory and joins it to the one clock of AniMgr. An advance
 * reaches everything on that clock, so two sprites driving it at once would advance it twice a
 * frame.
 */
#include "game/objects/ani/ArmatureSprite.h"

#include "engine/armature/Armature.h"
#include "game/manager/AniMgr.h"

namespace ivel {

ArmatureSprite::ArmatureSprite(std::string_view name, float scale)
    : _armature(AniMgr::getInstance().getFactory().buildArmature(name))
{
    _armature->setScale(scale);
    addChild(_armature);
    setVisible(false);
}

void ArmatureSprite::joinClock()
{
    AniMgr::getInstance().clock().add(_armature);
}

void ArmatureSprite::driveClock()
{
    joinClock();
    _driving.clear();
    onFrame(_driving, [] { AniMgr::getInstance().clock().advance(); });
}

void ArmatureSprite::leaveClock()
{
    _driving.clear();
    AniMgr::getInstance().clock().remove(*_armature);
}

} // namespace ivel
