/*
 * Builds a card from top to bottom: title, picture, message, buttons. A running height, _filled,
 * marks where the next part goes; each part places itself there and moves it on, so the order of
 * the calls is the order on screen. Only when all are placed is the height known, and the
 * background is made then. The panel layer shows the finished card, which a button or the Back key
 * removes.
 */
#include "desktop/standins/Dialog.h"

#include "desktop/standins/PanelLayer.h"
#include "desktop/standins/PanelStyle.h"
#include "engine/text/TextField.h"

namespace ivel::desktop {

namespace {

constexpr float WIDTH = 440;
constexpr float RADIUS = 22;
constexpr float MARGIN = 24;
constexpr float GAP = 10;
// 440 less a margin of 24 on either side leaves 392 for the content.
constexpr float INNER_WIDTH = WIDTH - 2 * MARGIN;

constexpr float TITLE_SIZE = 22;
constexpr float MESSAGE_SIZE = 16;
constexpr float TALLEST_TITLE = 64;
constexpr float TALLEST_MESSAGE = 110;
constexpr float TALLEST_PICTURE = 160;

constexpr float BUTTON_HEIGHT = 44;
constexpr float WIDEST_BUTTON = 190;

constexpr Seconds FADE_IN = 0.12s;

} // namespace

void Dialog::open(PanelLayer& layer, DialogContent content)
{
    const auto dialog = std::make_shared<Dialog>(std::move(content));
    // The callback holds a plain pointer, so it does not itself keep the dialog alive.
    layer.show(dialog, {.onBack = [shown = dialog.get()] { shown->removeFromParent(); }});
}

Dialog::Dialog(DialogContent content) : _filled(MARGIN)
{
    addText(content.title, style::text(TITLE_SIZE, style::INK, true), TALLEST_TITLE);
    addPicture(std::move(content.picture));
    addText(content.message, style::text(MESSAGE_SIZE, style::SOFT_INK), TALLEST_MESSAGE);
    addButtons(std::move(content.buttons));

    const Point size{WIDTH, std::ceil(_filled + MARGIN)};
    // Added last because it needs the final height, but at index 0 so that it lies beneath the
    // content.
    addChildAt(std::make_shared<Image>(style::roundedBox(size, RADIUS, style::PAPER)), 0);
    if (content.sample) {
        const auto mark = style::sampleMark();
        mark->setPosition(WIDTH / 2, 0);
        addChild(mark);
    }
    // With the pivot in the middle, a position set on the dialog is that of its centre.
    setPivot(size * 0.5F);
    setAlpha(0);
    lifetime().tween(*this, FADE_IN, {.alpha = 1});
}

void Dialog::addText(const std::string& words, const TextFormat& format, float tallest)
{
    // An absent part leaves no gap either, since _filled stays as it was.
    if (words.empty())
        return;
    const float height = style::measure(words, format, {INNER_WIDTH, tallest}).y;
    addAt<TextField>({MARGIN, _filled}, INNER_WIDTH, height, words, format);
    _filled += height + GAP;
}

void Dialog::addPicture(Bitmap picture)
{
    if (picture.empty())
        return;
    const auto image = add<Image>(Texture::fromBitmap(std::move(picture), 1, true));
    // The smaller ratio fits both limits and keeps the shape: 784 by 160 gives 0.5 and 1, so it is
    // drawn at 392 by 80. A small picture is enlarged in the same way.
    image->setScale(std::min(INNER_WIDTH / image->width(), TALLEST_PICTURE / image->height()));
    // The width is read after scaling, so the scale has to be set before this.
    image->setPosition((WIDTH - image->width()) / 2, _filled);
    _filled += image->height() + GAP;
}

void Dialog::addButtons(std::vector<DialogButton> buttons)
{
    const auto count = static_cast<float>(buttons.size());
    // The pitch is a button plus its gap. Two buttons could have 201 but are held to 200, so each
    // is 190 wide and the row starts at 25; three get 134, are 124 wide and start at the margin,
    // 24.
    const float pitch = std::min((INNER_WIDTH + GAP) / count, WIDEST_BUTTON + GAP);
    Point position{(WIDTH - pitch * count + GAP) / 2, _filled + GAP / 2};
    for (DialogButton& described : buttons) {
        // The address comparison picks out the first button as the highlighted one.
        const auto button = style::button(described.label, {pitch - GAP, BUTTON_HEIGHT}, &described == &buttons[0]);
        button->setPosition(position);
        button->onTriggered(lifetime(), [this, action = std::move(described.action)] {
            removeFromParent();
            if (action)
                action();
        });
        addChild(button);
        position.x += pitch;
    }
    // Unlike the other parts this adds no gap below, so the constructor's margin follows the
    // buttons directly.
    _filled = position.y + BUTTON_HEIGHT;
}

} // namespace ivel::desktop
