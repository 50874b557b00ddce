#pragma once

#include "engine/Scope.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchRouter.h"
#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextFocus.h"
#include "engine/time/Scheduler.h"

#include <memory>

namespace ivel {

/// The display trees with everything that drives them. The host makes a GL context current, and then feeds the engine
/// the screen's size, fingers and typed text, calls `tick` sixty times a second, and `render` when it wants a picture.
///
/// There are three trees, from the bottom up: the stage, in stage units; the overlay, in screen pixels; and the system
/// layer, also in pixels, for what the phone itself shows above the application.
class Engine
{
public:
    Engine(platform::Keyboard& keyboard, PixelSize screenSize);
    ~Engine();

    Stage& stage() { return *_stage; }
    Stage& overlay() { return *_overlay; }
    Stage& systemLayer() { return *_systemLayer; }
    /// The lowest part of the overlay. It is measured in stage units, for text inputs that lie over the stage.
    Sprite& stageOverlay() { return *_stageOverlay; }

    Renderer& renderer() { return _renderer; }
    Fonts& fonts() { return _fonts; }
    TextFocus& textFocus() { return _textFocus; }
    const std::string& driverInfo() { return _renderer.context().driver; }

    PixelSize screenSize() const { return _screenSize; }
    void resize(PixelSize screenSize);
    void onResize(Scope& scope, std::function<void()> listener) { _resized.connect(scope, std::move(listener)); }

    /// Stretches a stage of this size over the screen, and moves it down by `top` units.
    void setStageSize(float width, float height, float top = 0);

    /// While stopped, the stage gets no frames and no touches. Delayed calls, tweens and the upper trees go on.
    /// An engine starts out running.
    void start() { _running = true; }
    void stop();
    bool running() const { return _running; }

    void setShowStats(bool show);

    /// A finger at a pixel of the screen. It is delivered with the next tick.
    void touch(int id, TouchPhase phase, Point pixel) { _touches.report(id, phase, pixel); }
    /// The object that a finger at this pixel would land on, or null.
    DisplayObject* hitTest(Point pixel) { return landingAt(pixel).target; }

    /// One frame of 1/60 s: touches, then tweens and delayed calls, then frame events.
    void tick();
    /// The time that the ticks so far stand for.
    Seconds now() const { return _scheduler.now(); }

    /// Draws all trees into the window.
    void render();
    /// The work of `render` before GL is called. The batches are valid until the next use of the engine.
    std::span<const Batch> record();

    /// What `render` would show.
    Bitmap screenshot();
    /// An opaque picture of a part of the view, at one pixel a stage unit whatever the window's size. It holds the
    /// stage alone, without the upper trees.
    Bitmap captureStage(const PixelRect& area);

private:
    TouchRouter::Landing landingAt(Point pixel);
    void fitStage();

    Scheduler _scheduler;
    Fonts _fonts;
    Renderer _renderer;
    Painter _painter;
    TextFocus _textFocus;
    TouchRouter _touches;
    PixelSize _screenSize;
    Point _stageSize{800, 480};
    float _stageTop = 0;
    bool _running = true;
    Signal<> _resized;
    std::shared_ptr<Stage> _stage = std::make_shared<Stage>();
    std::shared_ptr<Stage> _overlay = std::make_shared<Stage>();
    std::shared_ptr<Stage> _systemLayer = std::make_shared<Stage>();
    std::shared_ptr<Sprite> _stageOverlay = _overlay->add<Sprite>();
    std::shared_ptr<DisplayObject> _stats;
};

} // namespace ivel
