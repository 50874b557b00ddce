/*
 * Plays one logo animation chosen by language, at a slowed time scale.
 */
#include "game/objects/ani/TitleAni.h"

#include "engine/armature/Armature.h"
#include "game/Lang.h"

namespace ivel {
namespace {

constexpr float TIME_SCALE = 0.7F;
constexpr std::size_t LANGUAGES = 3;

} // namespace

TitleAni::TitleAni() : ArmatureSprite("A_title")
{
    armature().rig().setTimeScale(TIME_SCALE);
}

void TitleAni::init()
{
    driveClock();
}

void TitleAni::ani()
{
    setVisible(true);
    // With fewer than three animations there is no "a3" to play, so that language falls back to
    // "a2".
    const bool hasJapanese = armature().rig().animationCount() >= LANGUAGES;
    armature().play(byLang("a1", hasJapanese ? "a3" : "a2", "a2"));
}

void TitleAni::destroy()
{
    setVisible(false);
    leaveClock();
}

} // namespace ivel
