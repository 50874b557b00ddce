/*
 * Stacks two backdrops, the characters and the glitter in one layer, and does camera work by
 * scaling and moving that whole layer. Every view goes through cut, which first ends the running
 * camera move. The camera walk is a chain: each shot cuts, moves a little and books the next. The
 * backdrop's lights run in a scope of their own, so camera changes do not disturb them.
 */
#include "game/screens/stage/StageScene.h"

#include "game/StageSize.h"
#include "game/objects/ani/CharSp.h"
#include "game/util/Effect.h"

#include <array>

namespace ivel {

namespace {

constexpr float PICTURE_SCALE = 1.23f;
constexpr float SPARKLE_SCALE = 1.77f;
constexpr Seconds LIGHT_FRAME = 0.25s;
constexpr Point CHARS_PLACE{440, 160};
constexpr Point RESTING_PLACE{367, 258};
constexpr float WIDE_SCALE = 0.59f;

/// A cut, and the move that the camera may make until just before the next one.
struct Shot
{
    float scale;
    Point place;
    Seconds hold;
    // A target left empty keeps the value that the cut has set.
    std::optional<float> toX;
    std::optional<float> toY;
    std::optional<float> toScale;
};

// Must stay shorter than the shortest hold, 0.5 seconds, as it is subtracted from each.
constexpr Seconds STILL_BEFORE_CUT = 0.05s;

// One round of the 17 shots takes 19.5 seconds.
constexpr std::array SHOTS = std::to_array<Shot>({
    {.scale = 0.89f, .place = {400, 260}, .hold = 1.5s},
    {.scale = 1.5f, .place = {460, 325}, .hold = 1s, .toX = 400},
    {.scale = 2.2f, .place = {169, 418}, .hold = 0.5s},
    {.scale = 2.2f, .place = {639, 418}, .hold = 0.5s},
    {.scale = 0.59f, .place = {400, 240}, .hold = 1.5s, .toScale = 0.62f},
    {.scale = 0.9f, .place = {400, 263}, .hold = 1s, .toScale = 1},
    {.scale = 2.2f, .place = {400, 358}, .hold = 0.5s},
    {.scale = 1.5f, .place = {373, 326}, .hold = 0.8s, .toX = 411},
    {.scale = 2.2f, .place = {400, 338}, .hold = 0.7s, .toY = 358},
    {.scale = 0.9f, .place = {400, 263}, .hold = 2s},
    {.scale = 0.68f, .place = {436, 240}, .hold = 2.5s, .toX = 389},
    {.scale = 1.78f, .place = {400, 348}, .hold = 1s},
    {.scale = 0.93f, .place = {415, 263}, .hold = 2s, .toScale = 0.78f},
    {.scale = 0.59f, .place = {400, 240}, .hold = 1.5s},
    {.scale = 2.2f, .place = {400, 358}, .hold = 0.8s, .toY = 338},
    {.scale = 0.62f, .place = {400, 240}, .hold = 1s, .toScale = 0.68f},
    {.scale = 1.5f, .place = {390, 326}, .hold = 0.7s},
});

} // namespace

StageScene::StageScene()
{
    const TextureAtlas& atlas = Assets::getStage();
    _bg = add<Clip>(atlas.getTextures("stageBg"));
    _bg->setScale(PICTURE_SCALE);
    _bg->setBlendMode(BlendMode::None);
    // Done while the concert picture is the only child; the placements below are measured from
    // this pivot.
    centrePivot();

    // In the resting view, at scale 1, this offset puts the room's top left corner on the parent's
    // origin. Changing RESTING_PLACE moves both together.
    _danceRoomBg = addAt<Image>(pivot() - RESTING_PLACE, atlas.getTexture("danceRoomBg0000"));
    _danceRoomBg->setBlendMode(BlendMode::None);
    _sparkles = addAt<Effect>(pivot(), "ParticleConfigStage", atlas.getTexture("stagePS0000"));
    _sparkles->setScale(SPARKLE_SCALE);
    setConcert(false);
    showRestingView();
}

void StageScene::seat(const std::shared_ptr<CharSp>& chars)
{
    // The characters take the glitter's index and push it up by one, so they stand before both
    // backdrops and behind the glitter.
    addChildAt(chars, getChildIndex(*_sparkles));
    chars->setPosition(CHARS_PLACE);
}

void StageScene::setConcert(bool concert)
{
    _bg->setVisible(concert);
    _danceRoomBg->setVisible(!concert);
    // Without this a second call for the concert would add a second timer and double the speed of
    // the lights.
    _lights.clear();
    if (concert)
        _lights.every(LIGHT_FRAME, [this] { _bg->setCurrentFrame((_bg->currentFrame() + 1) % _bg->numFrames()); });
}

void StageScene::showRestingView()
{
    cut(1, RESTING_PLACE);
}

void StageScene::showWideView()
{
    cut(WIDE_SCALE, STAGE_CENTRE);
}

void StageScene::cut(float scale, Point place)
{
    stopCamera();
    setScale(scale);
    setPosition(place);
}

void StageScene::cameraWalk(std::size_t step)
{
    const Shot& shot = SHOTS[step];
    cut(shot.scale, shot.place);
    // The second shot cuts to x 460, glides to 400 in 0.95 seconds and rests for 0.05 before the
    // next cut.
    _camera.tween(*this, shot.hold - STILL_BEFORE_CUT, {.x = shot.toX, .y = shot.toY, .scale = shot.toScale});
    // After the last shot, step 16, the remainder of 17 by 17 leads back to 0.
    _camera.after(shot.hold, [this, step] { cameraWalk((step + 1) % SHOTS.size()); });
}

} // namespace ivel
