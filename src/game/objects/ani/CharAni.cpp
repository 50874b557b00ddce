/*
 * Puts a character together from a glow, a body armature, a Dresser working on the body's rig, and
 * sparkles. ani plays a pose on the armature, whose start event sets the limbs through the Dresser
 * and whose frame events go to followCues, which changes single limbs or emits the end signal.
 * Clothes and colours go through the Dresser, which holds the outfit, while the hosts supply the
 * wardrobe's colours and hear of gestures.
 */
#include "game/objects/ani/CharAni.h"

#include "engine/armature/Armature.h"
#include "engine/display/Image.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/manager/AniMgr.h"
#include "game/objects/ani/Gestures.h"
#include "game/objects/ani/Poses.h"
#include "game/util/Effect.h"

#include <charconv>
#include <ranges>

namespace ivel {
namespace {

constexpr Point SOLES{0, 160};
constexpr Point WAIST{0, 10};
constexpr Point SHAKE_PLACE{-85, -18};
constexpr Point TOUCH_SIZE{196, 326};

constexpr float GLOW_FLATTENING = 0.57F;
constexpr Seconds GLOW_FADE = 0.3s;
constexpr Seconds RANDOM_SPARKLE_TIME = 0.2s;

constexpr float UNPOSED_TIME_SCALE = 0.5F;
/// Each character's eyes run a little differently, so that the three never blink in step.
constexpr double SLOWEST_EYES = 0.9;

constexpr int FIRST_REPEATED_IDLE = 3;
constexpr int LAST_IDLE = 8;

bool isCartoon(std::string_view label)
{
    return label.starts_with('c');
}

/// The cartoon maker does not run the clock, so there a fade would never get anywhere.
Transition transitionTo(std::string_view label)
{
    return isCartoon(label) ? Transition::Cut : Transition::Fade;
}

std::shared_ptr<Armature> buildOnClock(std::string_view name, std::string_view animationSource = {})
{
    AniMgr& aniMgr = AniMgr::getInstance();
    auto armature = aniMgr.getFactory().buildArmature(name, animationSource);
    armature->setPosition(SOLES);
    aniMgr.clock().add(armature);
    return armature;
}

} // namespace

// _dresser is built from the body's rig, so _armature has to stay declared before it.
CharAni::CharAni(const CharHosts& hosts, int idx)
    : _hosts(hosts), _idx(idx), _glow(buildOnClock("A_Star")), _armature(buildOnClock("A_ivel", "ivelCommon")),
      _dresser(_armature->rig())
{
    _glow->setScaleY(GLOW_FLATTENING);
    _glow->setAlpha(0);
    _glow->setBlendMode(BlendMode::Screen);
    _glow->play("a1");
    addChild(_glow);

    _armature->rig().setTimeScale(UNPOSED_TIME_SCALE);
    _armature->onStart(lifetime(), [this](std::string_view label) { setLimbsForPose(_dresser, label); });
    _armature->onFrameEvent(lifetime(), [this](std::string_view label) { followCues(label); });
    addChild(_armature);

    _shake = addAt<Image>(SHAKE_PLACE, Assets::getCartoonView().getTexture("charshake0000"));
    _shake->setTouchable(false);
    _shake->setVisible(false);

    const auto touchArea = add<Quad>(TOUCH_SIZE.x, TOUCH_SIZE.y);
    touchArea->centrePivot();
    touchArea->setAlpha(0);

    const Texture& star = Assets::getPopup().getTexture("starPS0000");
    _selectSparkle = add<Effect>("ParticleConfigSelect", star, SOLES);
    _randomSparkle = add<Effect>("ParticleConfigRandom", star, WAIST);

    eyeAni("e1");
    changeResetFashion();
}

void CharAni::changeOneFashion(Category category, int id, FashionChange how)
{
    // The colours are compared before the new one is set below; afterwards they would match, and a
    // tap that only changes the colour would flip the hair as well.
    if (category == CATE_HAIR && how.wardrobeTap && nowHairColor() == wardrobeColor(category))
        _dresser.flipHair();
    if (!how.ownColor)
        _dresser.setColor(category, wardrobeColor(category));
    _dresser.change(category, id, how.cascade);
}

int CharAni::wardrobeColor(Category category) const
{
    if (category == CATE_HAIR)
        return _hosts.hub.nowHairColor();
    // Any category other than hair and eyes ends up with the lips colour.
    return category == CATE_EYES ? _hosts.hub.nowEyesColor() : _hosts.hub.nowLipsColor();
}

void CharAni::changeResetFashion()
{
    wear({.active = active()});
}

void CharAni::changeRandomFashion()
{
    Outfit drawn = Outfit::random(Run::phone().chance);
    // wear takes over the flag of the outfit it is given, so without this line the draw would
    // replace her own.
    drawn.active = active();
    wear(drawn);
    _randomSparkle->start(RANDOM_SPARKLE_TIME);
}

void CharAni::ani(std::string_view label)
{
    _aniType = label;
    // Ends the half speed that the constructor set for the time before her first pose.
    _armature->rig().setTimeScale(1);
    _armature->play(label, transitionTo(label));
    if (isCartoon(label)) {
        eyeAni(label);
        // With the clock standing still in the cartoon maker, this one step brings the new pose
        // and eyes into effect. It also moves everything else on the shared clock by a step.
        AniMgr::getInstance().clock().advance();
    }
    _shake->setVisible(label == "c15" || label == "c16");
}

void CharAni::nextAni()
{
    int number = 0;
    // The letter is skipped and the number read: a1 leads to a2 and so on up to a8, which leads
    // back to a3, so the first two are not repeated. A label without a number leaves 0 and leads
    // to a1, and c15 leads to a3.
    std::from_chars(_aniType.data() + 1, _aniType.data() + _aniType.size(), number);
    ani('a' + std::to_string(number < LAST_IDLE ? number + 1 : FIRST_REPEATED_IDLE));
}

void CharAni::eyeAni(std::string_view label)
{
    Rig& eyes = _armature->rig().child("Eyes");
    // A draw of 0.5 gives a speed of 0.95.
    eyes.setTimeScale(static_cast<float>(std::lerp(SLOWEST_EYES, 1.0, Run::draw())));
    eyes.play(label, transitionTo(label));
}

void CharAni::followCues(std::string_view cues)
{
    // One frame label can carry several cues, joined by underscores and handled from left to
    // right: "x_end" passes x to the limbs, then emits the end signal.
    for (const auto piece : std::views::split(cues, '_')) {
        const std::string_view cue(piece.begin(), piece.end());
        if (cue == "end")
            _ended.emit();
        else
            setLimbForCue(_dresser, cue);
    }
}

void CharAni::setSelect(bool select)
{
    _select = select;
    // With _selectAni off the selection is still recorded, but the glow fades to nothing and the
    // sparkle stops. A later change of _selectAni shows only at the next call.
    const bool glowing = select && _selectAni;
    lifetime().tween(*_glow, GLOW_FADE, {.alpha = glowing ? 1.F : 0.F});
    if (glowing)
        _selectSparkle->start();
    else
        _selectSparkle->stop();
}

void CharAni::initOnTouch()
{
    // Sparkles from the hub stand still while she is off the stage, and would turn up in a panel's picture.
    _selectSparkle->stop(true);
    _randomSparkle->stop(true);

    // Clearing first keeps a single listener however often this is called; with two, each touch
    // would be applied twice.
    _gestures.clear();
    onTouch(_gestures, [this](const TouchEvent& event) {
        followFingers(*this, event);
        // Called after the gesture has been handled, so that the host finds her where the fingers
        // have left her.
        _hosts.cartoon.updateCharPos();
    });
}

} // namespace ivel
