/*
 * Runs the question whether to leave the game, with an ad and a row of icons that lead to other
 * games. init() toggles between show() and hide(); while the popup is open the game takes no
 * touches. The sheet with the question and buttons is built anew by layOut() at each opening and
 * each resize, whereas the icons are loaded once by loadIcon() and only reordered and moved.
 */
#include "game/ui/PopExit.h"

#include "engine/Engine.h"
#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Portal.h"
#include "game/util/OruUtil.h"
#include "game/util/PictureLoads.h"

#include <ranges>

namespace ivel {

namespace {

// Places are in the popup's own units, measured from the centre of the screen.
struct Layout
{
    std::string_view background;
    Point question;
    Point ok;
    Point cancel;
    Point firstIcon;
};

constexpr Layout PORTRAIT{"exitBg0005", {0, 190}, {-150, 280}, {150, 280}, {-204, -313}};
constexpr Layout LANDSCAPE{"exitBg0006", {0, 118}, {-320, 0}, {320, 0}, {-203, 143}};

/// So many of the popup's units span the screen's shorter side.
constexpr float SHORTER_SIDE = 480;
constexpr Point VEIL_SIZE{3000, 2000};
constexpr float VEIL_ALPHA = 0.7f;

constexpr std::size_t MOST_ICONS = 8;
constexpr std::size_t SHOWN_ICONS = 4;
constexpr float ICON_PITCH = 106;
constexpr float ICON_SCALE = 0.9f;
constexpr int ICON_RETRIES = 5;
constexpr Seconds RETRY_DELAY = 3s;

template <class Object>
std::shared_ptr<Object> addCentredAt(Sprite& parent, Point centre, std::string_view picture)
{
    auto object = parent.addAt<Object>(centre, Assets::getTexture(picture));
    object->centrePivot();
    return object;
}

} // namespace

/// One of the maker's games. Until its picture has arrived there is nothing to see or to touch.
class PopExit::Icon : public Sprite
{
public:
    // The touch listener and the loads are tied to the icon's lifetime, so they end with it when
    // loadIcon() replaces the icons.
    explicit Icon(ExitIconRow row) : _row(std::move(row))
    {
        setScale(ICON_SCALE);
        setVisible(false);
        onTouch(lifetime(), [this](const TouchEvent& event) {
            const Touch* touch = event.getTouch(*this, TouchPhase::Ended);
            if (touch && !touch->cancelled)
                follow();
        });
        load(ICON_RETRIES);
    }

private:
    // Each failure starts another attempt three seconds later with one retry less. From 5 retries
    // that makes six attempts at most, after which the icon stays empty.
    void load(int retriesLeft)
    {
        const auto arrive = [this, retriesLeft](std::optional<Bitmap> picture) {
            if (picture)
                add<Image>(Texture::fromBitmap(std::move(*picture)));
            else if (retriesLeft > 0)
                lifetime().after(RETRY_DELAY, [this, retriesLeft] { load(retriesLeft - 1); });
        };
        PictureLoads::getInstance().load(lifetime(), portalAddress(_row.thumbnail), arrive);
    }

    // The click is logged before the address is opened, since opening it may take the player out
    // of the game.
    void follow()
    {
        logClick(lifetime(), _row.code, ClickType::Icon);
        Run::phone().application.openUrl(_row.url);
    }

    ExitIconRow _row;
};

PopExit::PopExit(Main& main) : _main(main)
{
    // The corner lies at minus half the size, (-1500, -1000), which centres the veil on the
    // popup's origin.
    addAt<Quad>(VEIL_SIZE * -0.5f, VEIL_SIZE.x, VEIL_SIZE.y, BLACK)->setAlpha(VEIL_ALPHA);
    _sheet = add<Sprite>();
}

void PopExit::init()
{
    if (visible())
        hide();
    else
        show();
}

void PopExit::loadIcon(const std::vector<ExitIconRow>& rows)
{
    // The old icons are taken out of the list before they leave the display. New ones stay hidden
    // until the next layOut() gives them a place.
    for (const auto& icon : std::exchange(_icons, {}))
        icon->removeFromParent();
    for (const ExitIconRow& row : rows | std::views::take(MOST_ICONS))
        _icons.push_back(add<Icon>(row));
}

void PopExit::exitFunc()
{
    Run::phone().application.exit();
}

void PopExit::show()
{
    open();
    AdMgr::getInstance().showMediumAd(true);
    // The shuffle must come before layOut(), which shows the first four of the list. A resize does
    // not shuffle, so the same four stay on show.
    OruUtil::shuffle(_icons);
    layOut();
    // Unlike a phone's screen, a window can change its size under the popup.
    Run::engine().onResize(_opening, [this] { layOut(); });
    _main.touchableGame(false);
    SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
}

void PopExit::hide()
{
    // Everything show() switched is switched back here: the ad goes and the game takes touches
    // again. The icons are not on the sheet, so they outlast its emptying.
    close();
    _sheet->removeChildren();
    AdMgr::getInstance().showMediumAd(false);
    _main.touchableGame(true);
}

void PopExit::layOut()
{
    const PixelSize screen = Run::engine().screenSize();
    const Layout& layout = screen.width < screen.height ? PORTRAIT : LANDSCAPE;
    // A screen of 1080 by 1920 gives a scale of 2.25. This must precede the clamping of the
    // buttons below, which divides by the scale.
    setScale(static_cast<float>(std::min(screen.width, screen.height)) / SHORTER_SIDE);

    _sheet->removeChildren();
    addCentredAt<Image>(*_sheet, {}, layout.background);
    addCentredAt<Image>(*_sheet, layout.question, langFrame("exitAsk"));
    const auto ok = addCentredAt<Button>(*_sheet, layout.ok, byLang("exitOk0001", "exitOk0003", "exitOk0002"));
    const auto cancel =
        addCentredAt<Button>(*_sheet, layout.cancel, byLang("exitCancel0001", "exitCancel0003", "exitCancel0002"));
    // On a screen as narrow as 4:3 half of each button would lie beyond the edge.
    const float reach = (static_cast<float>(screen.width) / scaleX() - ok->width()) / 2;
    // On 1024 by 768 the scale is 1.6 and the screen 640 units wide. A button 100 wide then has a
    // reach of 270, so OK moves from -320 to -270 and Cancel from 320 to 270.
    ok->setX(std::max(ok->x(), -reach));
    cancel->setX(std::min(cancel->x(), reach));
    ok->onTriggered(_opening, [this] { exitFunc(); });
    cancel->onTriggered(_opening, [this] {
        SoundMgr::getInstance().playCSound(SoundMgr::C_CLICK);
        hide();
    });

    for (std::size_t place = 0; place < _icons.size(); ++place) {
        // Icons past the fourth are hidden but still placed. In portrait the four shown stand at x
        // -204, -98, 8 and 114.
        _icons[place]->setVisible(place < SHOWN_ICONS);
        _icons[place]->setPosition(layout.firstIcon + Point{ICON_PITCH * static_cast<float>(place), 0});
    }
}

} // namespace ivel
