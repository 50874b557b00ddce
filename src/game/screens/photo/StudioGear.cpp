/*
 * Draws the studio's decoration and runs its two animations. The lamps flash on a frame counter
 * that runs for as long as the object lives. The aim mark runs on its own scope, _aiming, in which
 * each blink step schedules the next, so clearing that scope stops the whole chain.
 */
#include "game/screens/photo/StudioGear.h"

#include "engine/display/Image.h"
#include "game/StageSize.h"
#include "game/util/Effect.h"

#include <array>
#include <numbers>

namespace ivel {

namespace {

/// Clockwise from the top left.
constexpr std::array VIEWFINDER{Point{160, 47}, Point{540, 47}, Point{540, 363}, Point{160, 363}};
constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;

constexpr int FLASH_CYCLE = 200;
constexpr int FLASH_FRAMES = 2;
// Two short flashes in each cycle: frames 30 and 31, then 34 and 35.
constexpr std::array FLASH_STARTS{30, 34};

constexpr Seconds BLINK = 0.2s;
constexpr int LAST_BLINK_STEP = 4;

void addPair(Sprite& parent, const Texture& texture, Point left, float rightX)
{
    parent.addAt<Image>(left, texture);
    // The right one is mirrored about its left edge, so rightX is where its outer edge lies.
    parent.addAt<Image>({rightX, left.y}, texture)->setScaleX(-1);
}

} // namespace

StudioGear::StudioGear()
{
    const TextureAtlas& atlas = Assets::getPhoto();
    setTouchable(false);
    _flashLights = add<Sprite>();
    _flashLights->setAlpha(0);
    addPair(*_flashLights, atlas.getTexture("flashLight0000"), {88, 182}, 593);
    addPair(*this, atlas.getTexture("lightStand0000"), {-24, 213}, 707);

    _aimMark = add<Image>(atlas.getTexture("cameraAngleA0000"));
    _aimMark->centrePivot();
    _aimMark->setAlpha(0);
    float turn = 0;
    for (const Point corner : VIEWFINDER) {
        addAt<Image>(corner, atlas.getTexture("cameraAngleB0000"))->setRotation(turn);
        turn += QUARTER_TURN;
    }
    add<Effect>("ParticleConfigPhoto", atlas.getTexture("flashPS0000"), STAGE_CENTRE)->start();
    onFrame(lifetime(), [this] { flash(); });
}

void StudioGear::cameraAniStart(Point place)
{
    // Corners 0 and 2 are opposite each other, which is enough to bound the rectangle. Points on
    // its edge count as inside.
    const Point first = VIEWFINDER[0];
    const Point last = VIEWFINDER[2];
    if (place.x < first.x || place.x > last.x || place.y < first.y || place.y > last.y)
        return;
    // Drops what is left of an earlier aim, whose blinks would otherwise go on fading the new
    // mark.
    _aiming.clear();
    _aimMark->setPosition(place);
    _aimMark->setScale(1.5f);
    _aimMark->setAlpha(1);
    _aiming.tween(*_aimMark, BLINK, {.scale = 1, .ease = Ease::QuadIn});
    // Longer than the shrinking, which takes 0.2 s, so the mark rests for a moment before it
    // blinks.
    _aiming.after(0.3s, [this] { cameraAni(0); });
}

void StudioGear::flash()
{
    _flashIdx = (_flashIdx + 1) % FLASH_CYCLE;
    const auto isLit = [this](int start) { return _flashIdx >= start && _flashIdx < start + FLASH_FRAMES; };
    _flashLights->setAlpha(std::ranges::any_of(FLASH_STARTS, isLit) ? 1 : 0);
}

void StudioGear::cameraAni(int step)
{
    // Even steps fade out and odd ones fade in. Steps 0 to 4 give out, in, out, in, out, so the
    // mark ends up unseen.
    _aiming.tween(*_aimMark, BLINK, {.alpha = step % 2});
    if (step < LAST_BLINK_STEP)
        _aiming.after(BLINK, [this, step] { cameraAni(step + 1); });
}

} // namespace ivel
