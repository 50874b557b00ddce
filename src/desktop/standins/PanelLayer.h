#pragma once

#include "engine/display/Sprite.h"
#include "engine/picture/Bitmap.h"

#include <functional>

namespace ivel {
class Engine;
}

namespace ivel::desktop {

/// Where a panel goes.
struct PanelPlace
{
    /// From the bottom up.
    enum class Depth
    {
        Banner,
        /// Dims and blocks everything below, and takes the Back key.
        Modal,
        Toast,
    };

    Depth depth = Depth::Modal;
    /// The point of the screen at which the panel's origin lies, from (0, 0) at the top left to (1, 1).
    Point anchor{0.5F, 0.5F};
    /// Stretches the panel with the screen, as the stage is, so that it can fill a part of the stage.
    bool stretched = false;
    /// What the Back key does while this is the topmost modal panel.
    std::function<void()> onBack;
};

/// What the phone itself shows above the application. Panels are drawn in units of which 800 x 480 always fit the
/// screen, and unlike the stage they keep their shape. A panel closes by leaving its parent.
class PanelLayer
{
public:
    /// Panels may be shown before this. The engine of a run is attached once.
    void attach(Engine& engine);

    void show(std::shared_ptr<DisplayObject> panel, PanelPlace place = {});

    bool hasModal() const { return topModal() != nullptr; }

    /// Answers true when a modal panel has taken the key.
    bool back();

private:
    class Holder;

    Holder* topModal() const;
    void fit(PixelSize screen);
    void dropClosed();

    std::shared_ptr<Sprite> _root = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Holder>> _holders;
    PixelSize _screen{1, 1};
    Scope _attachment;
};

} // namespace ivel::desktop
