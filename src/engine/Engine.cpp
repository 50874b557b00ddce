/*
 * Runs the three display trees through input, time and drawing. Touches wait until `tick` delivers
 * them; `tick` then moves time on and sends frame events, and `record` turns the trees into
 * batches that `render` and `screenshot` hand to the renderer. The stage is fitted to the screen
 * again whenever either size is set.
 */
#include "engine/Engine.h"

#include "engine/render/StatsPanel.h"

namespace ivel {

namespace {

constexpr Pixel STAGE_COLOR = Pixel::of(WHITE);

} // namespace

Engine::Engine(platform::Keyboard& keyboard, PixelSize screenSize)
    : _textFocus(keyboard), _touches([this](Point pixel) {
          _textFocus.touchBegan(hitTest(pixel));
          return landingAt(pixel);
      })
{
    resize(screenSize);
}

Engine::~Engine() = default;

void Engine::resize(PixelSize screenSize)
{
    // At least one pixel each way, or the stage would get a scale of 0, which has no inverse.
    _screenSize = {std::max(screenSize.width, 1), std::max(screenSize.height, 1)};
    fitStage();
    _resized.emit();
}

void Engine::setStageSize(float width, float height, float top)
{
    _stageSize = {width, height};
    _stageTop = top;
    fitStage();
}

void Engine::stop()
{
    _running = false;
    _touches.cancelAll();
}

void Engine::setShowStats(bool show)
{
    if (_stats)
        _stats->removeFromParent();
    _stats = show ? _overlay->add<StatsPanel>(_renderer) : nullptr;
}

void Engine::tick()
{
    _touches.deliver();
    _scheduler.advance();
    if (_running)
        _stage->enterFrame();
    _overlay->enterFrame();
    _systemLayer->enterFrame();
    _textFocus.dropIfGone();
}

void Engine::render()
{
    _renderer.drawToScreen(record(), _screenSize, STAGE_COLOR);
    _painter.reset();
}

std::span<const Batch> Engine::record()
{
    _painter.reset();
    for (const Stage* tree : {_stage.get(), _overlay.get(), _systemLayer.get()})
        tree->render(_painter, PaintState::onto(_screenSize, tree->toScreen()));
    return _painter.batches();
}

Bitmap Engine::screenshot()
{
    Bitmap picture = _renderer.drawToBitmap(record(), _screenSize, STAGE_COLOR);
    _painter.reset();
    return picture;
}

Bitmap Engine::captureStage(const PixelRect& area)
{
    const PixelSize size{area.width, area.height};
    // The area counts from the top of the view, so with a top of 20 an area at y 50 draws the
    // stage at -30.
    const Point origin{static_cast<float>(-area.x), _stageTop - static_cast<float>(area.y)};
    Painter painter;
    _stage->render(painter, PaintState::onto(size, Matrix::translation(origin)));
    return _renderer.drawToBitmap(painter.batches(), size, STAGE_COLOR);
}

TouchRouter::Landing Engine::landingAt(Point pixel)
{
    // The reverse of the drawing order, so the uppermost tree that is hit wins.
    for (Stage* tree : {_systemLayer.get(), _overlay.get(), _running ? _stage.get() : nullptr})
        if (DisplayObject* target = tree ? tree->hitTest(tree->fromScreen(pixel)) : nullptr)
            return {tree, target};
    return {};
}

void Engine::fitStage()
{
    const float scaleX = static_cast<float>(_screenSize.width) / _stageSize.x;
    const float scaleY = static_cast<float>(_screenSize.height) / _stageSize.y;
    _stageOverlay->setScaleX(scaleX);
    _stageOverlay->setScaleY(scaleY);
    // The overlay is in pixels, so the shift is scaled too: with 480 units on 960 pixels, a top of
    // 10 becomes 20.
    _stageOverlay->setY(_stageTop * scaleY);
    _stage->setToScreen(_stageOverlay->matrix());
}

} // namespace ivel
