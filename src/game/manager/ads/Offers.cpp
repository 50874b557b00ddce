/*
 * Picks at most one offer, puts it behind the event button and pays for it later. Call setList and
 * build before choose, which walks the rows and fills one of the popups that build made. A touch
 * on the button opens the popup, the popup sets a flag in _awaited, and settle turns that flag
 * into the ad-free state, with stars for an install. Apart from this, Badge works out the button's
 * place from the requests that screens and popups hold through their scopes.
 */
#include "game/manager/ads/Offers.h"

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/extensions/ContactMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Effect.h"

#include <algorithm>

namespace ivel {

namespace {

constexpr Point SPARKLE_EMITTER{0, 40};
constexpr Seconds BURST_TIME = 1s;
// Longer than BURST_TIME, so that particles still in flight when the burst ends are not cut off.
constexpr Seconds BURST_GONE = 5s;

bool suitsLanguage(const OfferRow& row)
{
    // Korean players are offered every row, others only the rows marked for English.
    return lang() == Lang::ko || row.enActiveYN;
}

bool isInstalled(const OfferRow& row)
{
    return ContactMgr::getInstance().isInstalledApp(row.package_name);
}

std::string pictureOf(const std::string& korean, const std::string& english)
{
    // An offer without an English picture shows its Korean one in either language.
    return byLang(korean, english.empty() ? korean : english);
}

} // namespace

/// Where the event button stands: in its corner, unless a screen or popup has asked for another place, and back in its
/// corner while a popup lies over that place.
struct Offers::Badge
{
    // One asker's wish for the button, owned by the asker's scope. Destroying it withdraws the
    // wish. The weak pointer lets a scope outlive the badge, in which case there is nothing left
    // to withdraw.
    struct Request : Registration
    {
        Request(std::weak_ptr<Badge> badge, Placing placing) : badge(std::move(badge)), placing(placing) {}
        ~Request() override
        {
            if (const auto held = badge.lock())
                held->release(this);
        }
        // The badge knows a request by its address, so a copy would be one that the list has never
        // seen.
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;

        std::weak_ptr<Badge> badge;
        Placing placing;
    };

    void release(const Request* request)
    {
        // This runs from the request's destructor, so the pointer has to leave the list before
        // apply walks it.
        std::erase(requests, request);
        apply();
    }

    /// Every request that still holds has its say, whatever the order in which they came and go: the latest place
    /// wins, and an area to keep off sends the button from that place back to its corner.
    void apply()
    {
        std::optional<Point> place = home;
        float scale = 1;
        // The list is in order of arrival, so a later Stand overwrites both place and scale of an
        // earlier one. A tucked button is a Stand without a place.
        for (const Request* request : requests) {
            if (const auto* at = std::get_if<Stand>(&request->placing)) {
                place = at->place;
                scale = at->scale;
            }
        }
        if (place) {
            // The face is measured at scale 1 from the badge's origin. With the place at x 100, a
            // face from -20 to 20 and scale 2, the button covers 60 to 140.
            const Rect shown{place->x + face.x * scale, place->y + face.y * scale, face.width * scale,
                             face.height * scale};
            const auto liesOnIt = [&shown](const Request* request) {
                const auto* area = std::get_if<Rect>(&request->placing);
                return area && area->intersects(shown);
            };
            // One overlapping area is enough, however old its request. A tucked button never gets
            // here, so an area cannot bring it back into sight.
            if (std::ranges::any_of(requests, liesOnIt)) {
                place = home;
                scale = 1;
            }
        }
        sprite->setVisible(place.has_value());
        // The sprite's position counts from its holder, which stands at home, so home is taken off
        // the stage place. The corner itself is therefore zero.
        sprite->setPosition(place.value_or(home) - home);
        sprite->setScale(scale);
    }

    std::shared_ptr<Sprite> sprite;
    /// The holder's place on the stage.
    Point home;
    /// The button's bounds in the badge.
    Rect face;
    // Not owned: each request removes itself in its destructor, which keeps these pointers valid.
    std::vector<const Request*> requests;
};

void Offers::setList(std::vector<OfferRow> rows, bool installClicked)
{
    _rows = std::move(rows);
    _installClicked = installClicked;
}

void Offers::build(Sprite& holder)
{
    const TextureAtlas& atlas = Assets::getAdfree();
    _badge = std::make_shared<Badge>(
        Badge{.sprite = holder.add<Sprite>(), .home = holder.position(), .face = {}, .requests = {}});
    _button = _badge->sprite->add<Button>(atlas.getTexture("evtBtn0000"));
    _button->centrePivot();
    // Measured after the pivot is centred, because moving the pivot shifts the bounds that apply
    // relies on.
    _badge->face = _button->boundsIn(*_badge->sprite);
    _buttonSparkle = _badge->sprite->add<Effect>("AdfreeeConfig1", atlas.getTexture("evtPs0000"), SPARKLE_EMITTER);
    // Needs the button and the sparkle to exist. Both stay hidden until choose finds an offer.
    hideButton();

    // Both popups write to the same _awaited, which settle reads. Their place is the stage's
    // centre as seen from the holder.
    for (auto* popup : {&_installPopup, &_runPopup}) {
        *popup = holder.addAt<AdOruImage>(STAGE_CENTRE - holder.position(), _awaited, atlas.getTexture("xBtnA0000"),
                                          PicturePopup::Sounds{SOUND_POP_OPEN, SOUND_POP_CLOSE});
    }

    _burst = holder.add<Effect>("AdfreeeConfig", atlas.getTexture("adfreeParticle0000"));
    _burst->setVisible(false);
}

void Offers::choose()
{
    // With ads gone and the top level reached, neither reward is worth anything. This return
    // leaves _choiceMade unset, so a later call can still choose.
    const bool nothingToGain = _adFree && BoardMgr::getInstance().getLevel() >= BoardMgr::MAX_LEVEL;
    if (_choiceMade || nothingToGain)
        return;
    // Set before the search, so a search that finds nothing is not repeated either.
    _choiceMade = true;
    if (!chooseInstall())
        chooseRun();
}

bool Offers::chooseInstall()
{
    for (const OfferRow& row : _rows) {
        if (!row.install_reward || !suitsLanguage(row))
            continue;
        // The first suitable row that is not installed becomes the offer. The copy in _toInstall
        // is what settle later checks and pays by.
        if (!isInstalled(row)) {
            _toInstall = row;
            _installPopup->initData(pictureOf(row.img_glivel, row.img_glivel_en), row.package_name, OfferType::Install,
                                    row.install_link);
            showButton(*_installPopup);
            return true;
        }
        // With an earlier tap on record, an installed row is paid at once, and the choice ends
        // without showing the button.
        if (_installClicked) {
            payEarlierInstall(row);
            return true;
        }
    }
    return false;
}

bool Offers::chooseRun()
{
    for (const OfferRow& row : _rows) {
        if (!row.run_reward || !suitsLanguage(row) || !isInstalled(row))
            continue;
        if (_installClicked) {
            payEarlierInstall(row);
            return true;
        }
        // An application that is running already is passed over, and the search goes on with the
        // next row.
        if (!ContactMgr::getInstance().isRunningApp(row.package_name)) {
            _runPopup->initData(pictureOf(row.img_run_kx, row.img_run_kx_en), row.package_name, OfferType::Run,
                                row.run_link);
            showButton(*_runPopup);
            return true;
        }
    }
    return false;
}

// Sets up the same state as a fresh touch on an install offer and lets settle do the paying. The
// tap is used up first, so it cannot pay twice. The callers have just found the row installed,
// which settle asks again.
void Offers::payEarlierInstall(const OfferRow& row)
{
    _toInstall = row;
    _installClicked = false;
    _awaited.adOruChkInstallFlag = true;
    settle();
}

void Offers::showButton(AdOruImage& popup)
{
    _button->setVisible(true);
    // The listener lives in _buttonShown, which hideButton clears, so one button can serve either
    // popup and opens its offer once.
    _button->onTriggered(_buttonShown, [this, &popup] {
        hideButton();
        popup.init();
    });
    _buttonSparkle->setVisible(true);
    _buttonSparkle->start();
}

void Offers::moveButton(Point place, Scope& scope, float scale)
{
    request(Stand{place, scale}, scope);
}

void Offers::tuckButton(Scope& scope)
{
    request(Stand{std::nullopt, 1}, scope);
}

void Offers::keepButtonOff(const Rect& area, Scope& scope)
{
    request(area, scope);
}

void Offers::request(Placing placing, Scope& scope)
{
    // A request made before build is dropped, not kept for later.
    if (!_badge)
        return;
    auto request = std::make_shared<Badge::Request>(_badge, placing);
    _badge->requests.push_back(request.get());
    _badge->apply();
    // The scope becomes the owner, and clearing it runs the destructor that takes the request off
    // the badge.
    scope.adopt(std::move(request));
}

void Offers::hideButton()
{
    _buttonShown.clear();
    _button->setVisible(false);
    _buttonSparkle->stop(true);
    _buttonSparkle->setVisible(false);
}

void Offers::settle()
{
    // While the application is not installed the flag stays set, so a later call can still pay.
    if (_awaited.adOruChkInstallFlag && isInstalled(_toInstall)) {
        _awaited.adOruChkInstallFlag = false;
        _installPopup->hide();
        AdOruImage::report("install_reward", _toInstall.package_name, OfferType::Install);
        grant();
        OfferwallMgr::getInstance().makeStar(_toInstall.install_reward_f1);
    }
    // Reads and clears the flag in one step, so a run is paid once. It earns the ad-free state but
    // no stars.
    if (std::exchange(_awaited.readyAdFreeFlag, false))
        grant();
}

void Offers::grant(Point burstAt)
{
    _adFree = true;
    // Without build there is no burst, yet the state, the sounds and the message still take
    // effect.
    if (_burst) {
        _burst->setEmitter(burstAt);
        _burst->setVisible(true);
        _burst->start(BURST_TIME);
        // Drops the timer of an earlier grant, which would otherwise hide this burst before its
        // time.
        _bursting.clear();
        _bursting.after(BURST_GONE, [this] { _burst->setVisible(false); });
    }
    for (const EffectSound sound : {SOUND_BUY0, SOUND_BUY1, SOUND_BUY2})
        SoundMgr::getInstance().playSound(sound);
    OfferwallMgr::getInstance().showToast(
        byLang("지금부터 중간 광고가 제거됩니다.", "Interstitial ads will be removed from now on."));
}

} // namespace ivel
