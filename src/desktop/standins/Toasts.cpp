#include "desktop/standins/Toasts.h"

#include "desktop/standins/PanelLayer.h"
#include "desktop/standins/PanelStyle.h"
#include "engine/text/TextField.h"

namespace ivel::desktop {

namespace {

/// Low enough to clear the share chooser, which opens together with a toast.
constexpr Point ANCHOR{0.5F, 0.985F};
constexpr Point PADDING{18, 7};
constexpr Point LARGEST_TEXT{620, 120};
constexpr float TEXT_SIZE = 16;
constexpr float RADIUS = 19;
constexpr float OPACITY = 0.94F;
constexpr Seconds FADE = 0.2s;
constexpr Seconds STAY = 2.6s;

std::shared_ptr<Sprite> makeToast(const std::string& words)
{
    const TextFormat format = style::text(TEXT_SIZE, WHITE);
    const Point size = style::measure(words, format, LARGEST_TEXT);
    const Point box = size + PADDING * 2;

    auto toast = std::make_shared<Sprite>();
    toast->add<Image>(style::roundedBox(box, RADIUS, style::INK));
    toast->addAt<TextField>(PADDING, size.x, size.y, words, format);
    toast->setPivot(box.x / 2, box.y);
    toast->setTouchable(false);
    toast->setAlpha(0);
    return toast;
}

} // namespace

void Toasts::show(std::string text)
{
    // A button tapped ten times should not be followed by half a minute of the same words.
    if (text.empty() || (!_texts.empty() && _texts.back() == text))
        return;
    _texts.push_back(std::move(text));
    if (_texts.size() == 1)
        showFirst();
}

void Toasts::showFirst()
{
    const auto toast = makeToast(_texts.front());
    _layer.show(toast, {.depth = PanelPlace::Depth::Toast, .anchor = ANCHOR});
    _showing.tween(*toast, FADE, {.alpha = OPACITY});
    _showing.tween(*toast, FADE, {.alpha = 0, .delay = STAY});
    _showing.after(STAY + FADE, [this, toast] {
        toast->removeFromParent();
        _texts.pop_front();
        if (!_texts.empty())
            showFirst();
    });
}

} // namespace ivel::desktop
