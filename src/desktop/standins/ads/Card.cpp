/*
 * Builds a sheet from rows stacked downwards and runs it as a modal panel. Rows must be added
 * before the card is finished, because the background takes its height from what has been filled
 * so far; opening a card finishes it.
 */
#include "desktop/standins/ads/Card.h"

#include "desktop/standins/PanelLayer.h"
#include "desktop/standins/PanelStyle.h"
#include "desktop/standins/ads/SampleGames.h"
#include "game/Assets.h"

namespace ivel::desktop {

namespace {

constexpr float RADIUS = 22;
constexpr float GAP = 12;
constexpr Point MARK_AT{62, 14};
constexpr float CLOSE_INSET = 10;
constexpr Seconds FADE_IN = 0.12s;

} // namespace

void Card::addRow(const std::shared_ptr<DisplayObject>& row)
{
    row->setPosition(MARGIN, _filled);
    _filled += row->height() + GAP;
    addChild(row);
}

void Card::addPoster(const SampleGame& game)
{
    addRow(std::make_shared<Poster>(game, innerWidth()));
}

std::shared_ptr<Button> Card::addListing(const SampleGame& game, const std::string& buttonLabel)
{
    const float buttonLeft = innerWidth() - BUTTON_SIZE.x;
    const auto row = listingOf(game, ICON_SIZE, buttonLeft);
    auto button = style::button(buttonLabel, BUTTON_SIZE, true);
    button->setPosition(buttonLeft, (ICON_SIZE - BUTTON_SIZE.y) / 2);
    row->addChild(button);
    addRow(row);
    return button;
}

void Card::finish()
{
    // Rows of 60 and 42 leave _filled at 16 + 60 + 12 + 42 + 12 = 142. Swapping the last gap for a
    // margin gives a height of 146.
    const Point size{_width, std::ceil(_filled - GAP + MARGIN)};
    addChildAt(std::make_shared<Image>(style::roundedBox(size, RADIUS, style::PAPER)), 0);
    const auto mark = style::sampleMark();
    mark->setPosition(MARK_AT);
    addChild(mark);
    setPivot(size * 0.5F);
}

void Card::open(PanelLayer& layer, std::function<void()> onClosed)
{
    _onClosed = std::move(onClosed);
    finish();
    const auto closeButton = addAt<Button>({_width - CLOSE_INSET, CLOSE_INSET}, Assets::getTexture("sampleClose"));
    closeButton->centrePivot();
    closeButton->onTriggered(lifetime(), [this] { close(); });

    setAlpha(0);
    lifetime().tween(*this, FADE_IN, {.alpha = 1});
    // The layer shares ownership of the card, so the card must already be held by a shared
    // pointer.
    layer.show(shared_from_this(), {.onBack = [this] { close(); }});
}

void Card::close()
{
    // Taking the listener out first means that a second close calls nothing. After the removal
    // only this local copy is used, since leaving the parent may release the card.
    const auto onClosed = std::exchange(_onClosed, nullptr);
    removeFromParent();
    if (onClosed)
        onClosed();
}

} // namespace ivel::desktop
