/*
 * Stacks panels in the engine's system layer, ordered by depth and, within one depth, by age. Each
 * panel sits in a holder that scales it to the screen and, for a modal one, dims what lies below.
 * A panel closes by leaving its holder, which counts as closed from then on and is swept out on a
 * later frame.
 */
#include "desktop/standins/PanelLayer.h"

#include "desktop/standins/PanelStyle.h"
#include "engine/Engine.h"

namespace ivel::desktop {

namespace {

constexpr Point UNITS_ON_SCREEN{800, 480};
constexpr float VEIL_ALPHA = 0.55F;

} // namespace

/// Keeps one panel at its anchor, above its veil.
class PanelLayer::Holder : public Sprite
{
public:
    Holder(std::shared_ptr<DisplayObject> panel, PanelPlace where) : place(std::move(where))
    {
        _veil->setAlpha(VEIL_ALPHA);
        _veil->setVisible(place.depth == PanelPlace::Depth::Modal);
        _anchor->addChild(std::move(panel));
    }

    bool open() const { return _anchor->numChildren() > 0; }

    void fit(PixelSize screen)
    {
        const Point size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
        _veil->setSize(size.x, size.y);
        _anchor->setPosition(size.x * place.anchor.x, size.y * place.anchor.y);
        // On a 1600 x 1200 screen the stretches are 2 and 2.5. A panel that keeps its shape takes
        // the smaller, so its 800 x 480 units cover 1600 x 960.
        const Point stretch{size.x / UNITS_ON_SCREEN.x, size.y / UNITS_ON_SCREEN.y};
        const float even = std::min(stretch.x, stretch.y);
        _anchor->setScaleX(place.stretched ? stretch.x : even);
        _anchor->setScaleY(place.stretched ? stretch.y : even);
    }

    const PanelPlace place;

private:
    std::shared_ptr<Quad> _veil = add<Quad>(0, 0, style::INK);
    std::shared_ptr<Sprite> _anchor = add<Sprite>();
};

void PanelLayer::attach(Engine& engine)
{
    engine.systemLayer().addChild(_root);
    engine.onResize(_attachment, [this, &engine] { fit(engine.screenSize()); });
    _root->onFrame(_attachment, [this] { dropClosed(); });
    // Panels shown before this were fitted to the initial 1 x 1 screen and get their real size
    // here.
    fit(engine.screenSize());
}

void PanelLayer::show(std::shared_ptr<DisplayObject> panel, PanelPlace place)
{
    const auto holder = std::make_shared<Holder>(std::move(panel), std::move(place));
    holder->fit(_screen);
    // A new modal goes above older modals but below toasts. The index found serves both the list
    // and the children of _root, so the two must stay in step.
    const auto above =
        std::ranges::find_if(_holders, [&](const auto& other) { return other->place.depth > holder->place.depth; });
    _root->addChildAt(holder, static_cast<int>(above - _holders.begin()));
    _holders.insert(above, holder);
}

bool PanelLayer::back()
{
    const Holder* modal = topModal();
    // A modal without onBack still takes the key. The handler may close the panel, so afterwards
    // the pointer is only compared with null.
    if (modal && modal->place.onBack)
        modal->place.onBack();
    return modal != nullptr;
}

PanelLayer::Holder* PanelLayer::topModal() const
{
    const auto found = std::find_if(_holders.rbegin(), _holders.rend(), [](const auto& holder) {
        return holder->open() && holder->place.depth == PanelPlace::Depth::Modal;
    });
    return found == _holders.rend() ? nullptr : found->get();
}

void PanelLayer::fit(PixelSize screen)
{
    _screen = screen;
    for (const auto& holder : _holders)
        holder->fit(screen);
}

void PanelLayer::dropClosed()
{
    for (const auto& holder : _holders) {
        if (!holder->open())
            holder->removeFromParent();
    }
    std::erase_if(_holders, [](const auto& holder) { return !holder->open(); });
}

} // namespace ivel::desktop
