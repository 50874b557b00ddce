/*
 * Builds banner, rectangle, full-screen and video ads from a rotating list of sample games and
 * hands them to the panel layer. The layer owns what is on show, while this class keeps only weak
 * references to the banner and the rectangle, which decide whether a banner exists and whether it
 * is visible. Listeners are wrapped so that they run from the outbox and not from inside a tap or
 * a timer.
 */
#include "desktop/standins/ads/SampleAds.h"

#include "desktop/standins/PanelStyle.h"
#include "desktop/standins/Surroundings.h"
#include "desktop/standins/ads/Card.h"
#include "desktop/standins/ads/SampleGames.h"
#include "desktop/standins/ads/Store.h"
#include "engine/text/TextField.h"
#include "game/Game.h"
#include "game/StageSize.h"
#include "game/util/Tap.h"

namespace ivel::desktop {

namespace {

constexpr Seconds BANNER_TURN = 30s;
constexpr float BANNER_ICON = 36;
constexpr float BANNER_LISTING_LEFT = 220;
constexpr Point BANNER_BUTTON{104, 30};
constexpr float BANNER_BUTTON_LEFT = 500;
constexpr float BANNER_MARK_X = 54;

constexpr float RECTANGLE_WIDTH = 400;
constexpr float RECTANGLE_TOP = 8;

constexpr float FULL_AD_WIDTH = 640;

constexpr float VIDEO_WIDTH = 600;
constexpr Seconds VIDEO_LENGTH = 5s;
constexpr float BAR_HEIGHT = 8;
constexpr float CAPTION_HEIGHT = 28;
constexpr float CAPTION_SIZE = 15;

std::string viewLabel()
{
    return byLang("보러 가기", "見てみる", "View");
}

void takeDown(const std::weak_ptr<Sprite>& ad)
{
    if (const auto shown = ad.lock())
        shown->removeFromParent();
}

/// A bar that fills as the video plays, above a line that says what is still to do.
std::shared_ptr<Sprite> videoProgress(float width, std::function<void()> onCompleted)
{
    auto progress = std::make_shared<Sprite>();
    const auto addBar = [&](Rgb color) {
        return progress->add<Image>(style::roundedBox({width, BAR_HEIGHT}, BAR_HEIGHT / 2, color));
    };
    addBar(style::PALE_ACCENT);
    const auto played = addBar(style::ACCENT);
    // Starts empty and grows through its horizontal scale, over the pale bar of the same size.
    played->setScaleX(0);
    const auto caption = progress->addAt<TextField>(
        {0, BAR_HEIGHT + 2}, width, CAPTION_HEIGHT,
        byLang("끝까지 보면 보상을 받아요", "最後まで見ると報酬がもらえます", "Watch to the end for your reward"),
        style::text(CAPTION_SIZE, style::ACCENT, true));

    // Both timers belong to the bar's own lifetime, so a card that is closed and released early
    // never reports completion.
    progress->lifetime().tween(*played, VIDEO_LENGTH, {.scaleX = 1, .ease = Ease::Linear});
    progress->lifetime().after(VIDEO_LENGTH, [caption, onCompleted = std::move(onCompleted)] {
        caption->setText(byLang("보상 획득! 이제 닫아도 돼요", "報酬を獲得！閉じてください",
                                "Reward earned! You can close this now"));
        onCompleted();
    });
    return progress;
}

} // namespace

void SampleAds::showBanner()
{
    if (!_banner.expired())
        return;
    const auto banner = std::make_shared<Sprite>();
    // Set before the next two calls, since both reach the banner through this reference.
    _banner = banner;
    fillBanner();
    placeBanner();
    banner->lifetime().every(BANNER_TURN, [this] { fillBanner(); });
    _phone.panels.show(banner, {.depth = PanelPlace::Depth::Banner, .anchor = {0, 1}, .stretched = true});
}

void SampleAds::fillBanner()
{
    // Needs a living banner, as the reference is used unchecked. The calls come from showBanner,
    // which holds one, and from the banner's own timer.
    const auto banner = _banner.lock();
    const SampleGame& game = nextGame();
    const auto height = static_cast<float>(Game::adMaskY());
    banner->removeChildren();

    // The panel is anchored at the bottom left of the screen, so the strip is raised by its height
    // to end at the lower edge.
    const auto strip = banner->addAt<Sprite>({0, -height});
    const auto addCentred = [&](const std::shared_ptr<Sprite>& piece, float left, float pieceHeight) {
        // In a strip 50 high, the icon of 36 starts at 7 and the button of 30 at 10. The tag
        // passes a height of 0 because its origin is its centre, which puts it at 25.
        piece->setPosition(left, (height - pieceHeight) / 2);
        strip->addChild(piece);
    };
    strip->add<Quad>(STAGE_WIDTH, height, game.tint);
    strip->add<Quad>(STAGE_WIDTH, 1, WHITE);
    addCentred(style::sampleMark(), BANNER_MARK_X, 0);
    addCentred(listingOf(game, BANNER_ICON, BANNER_BUTTON_LEFT - BANNER_LISTING_LEFT), BANNER_LISTING_LEFT,
               BANNER_ICON);
    addCentred(style::button(viewLabel(), BANNER_BUTTON, true), BANNER_BUTTON_LEFT, BANNER_BUTTON.y);
    // Bound to the strip and not to the banner, so that each turn drops the old game's tap handler
    // together with its strip.
    leadToStore(*strip, game);
}

void SampleAds::placeBanner()
{
    if (const auto banner = _banner.lock())
        banner->setVisible(_rectangle.expired());
}

void SampleAds::hideBanner()
{
    // The reference is cleared as well, so a following showBanner builds a new banner even if
    // something still holds the old sprite.
    takeDown(std::exchange(_banner, {}));
}

void SampleAds::showRectangle()
{
    hideRectangle();
    const SampleGame& game = nextGame();
    const auto card = std::make_shared<Card>(RECTANGLE_WIDTH);
    card->addPoster(game);
    card->addRow(listingOf(game, Card::ICON_SIZE, card->innerWidth()));
    card->addRow(style::button(viewLabel(), {card->innerWidth(), BANNER_BUTTON.y}, true));
    card->finish();
    // Replaces the centred pivot that finish() has set. With the anchor at the top centre, a pivot
    // of (200, -8) leaves 8 units between the screen's edge and the card.
    card->setPivot(RECTANGLE_WIDTH / 2, -RECTANGLE_TOP);
    leadToStore(*card, game);
    // Must come before placeBanner, which hides the banner only while this reference is alive.
    _rectangle = card;
    placeBanner();
    _phone.panels.show(card, {.depth = PanelPlace::Depth::Banner, .anchor = {0.5F, 0}});
}

void SampleAds::hideRectangle()
{
    takeDown(std::exchange(_rectangle, {}));
    placeBanner();
}

void SampleAds::showInterstitial(std::function<void()> onClosed)
{
    const SampleGame& game = nextGame();
    const auto card = std::make_shared<Card>(FULL_AD_WIDTH);
    card->addPoster(game);
    // The game may be captured by reference because it is an element of SAMPLE_GAMES and not a
    // local copy.
    card->addListing(game, viewLabel())->onTriggered(card->lifetime(), [this, &game] {
        openStorePage(_phone, std::string(game.id));
    });
    // A tap on the ad closes it too. The pointer is raw because a shared one, kept by the card's
    // own handler, would keep the card alive.
    onTap(*card, card->lifetime(), TapAxis::Both, [shown = card.get()](const Touch&) { shown->close(); });
    card->open(_phone.panels, betweenFrames(std::move(onClosed)));
}

void SampleAds::showVideo(std::function<void()> onCompleted, std::function<void()> onClosed)
{
    const SampleGame& game = nextGame();
    const auto card = std::make_shared<Card>(VIDEO_WIDTH);
    card->addPoster(game);
    card->addRow(listingOf(game, Card::ICON_SIZE, card->innerWidth()));
    // Completion is posted when the bar is full and closing when the card goes, so a video watched
    // to the end reports them in that order.
    card->addRow(videoProgress(card->innerWidth(), betweenFrames(std::move(onCompleted))));
    card->open(_phone.panels, betweenFrames(std::move(onClosed)));
}

const SampleGame& SampleAds::nextGame()
{
    // The counter is shared by all kinds of ads, and each turn of the banner advances it too. With
    // three games the picks would be 0, 1, 2 and 0 again.
    return SAMPLE_GAMES[_adsShown++ % SAMPLE_GAMES.size()];
}

void SampleAds::leadToStore(DisplayObject& ad, const SampleGame& game)
{
    onTap(ad, ad.lifetime(), TapAxis::Both,
          [this, &game](const Touch&) { openStorePage(_phone, std::string(game.id)); });
}

std::function<void()> SampleAds::betweenFrames(std::function<void()> listener)
{
    // Calling the result only queues the listener. It reaches the outbox through this object,
    // which must therefore outlive the ads it has opened.
    return [this, listener = std::move(listener)] { _phone.outbox.post(listener); };
}

} // namespace ivel::desktop
