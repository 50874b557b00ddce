/*
 * Shows the picture of one offer and answers a touch on it with a report, a way out of the game
 * and a flag in the shared AwaitedRewards. Call initData before init, since the report and the
 * touch read the fields it sets. Nothing is paid here: Offers::settle reads the flags later.
 */
#include "game/manager/ads/AdOruImage.h"

#include "game/Run.h"
#include "game/extensions/ContactMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Portal.h"
#include "game/util/PictureCache.h"

namespace ivel {

AdOruImage::AdOruImage(AwaitedRewards& awaited, const Texture& closeButton, Sounds sounds)
    : PicturePopup(closeButton, sounds), _awaited(awaited)
{}

void AdOruImage::initData(const std::string& picture, const std::string& package, OfferType type,
                          const std::string& link)
{
    // _fname holds no value before the first call, so the first picture is loaded whatever its
    // name.
    if (_fname == picture)
        return;
    _fname = picture;
    _package = package;
    _type = type;
    _link = link;

    // Gives up the load of the previous picture, which could otherwise arrive late and replace the
    // new one.
    _loading.clear();
    PictureCache::offers().load(_loading, picture, portalAddress("/upload/ad_oru/" + picture),
                                [this](Bitmap arrived) { setPicture(std::move(arrived)); });
}

void AdOruImage::init()
{
    popIn();
    beginOpening([this] { hide(); });
    onPictureTouched([this] { _type == OfferType::Install ? install() : run(); });
    report("adoru_view", _package, _type);
}

void AdOruImage::report(std::string_view flag, const std::string& package, OfferType type)
{
    const int code = static_cast<int>(type);
    ConnectMgr::getInstance().connAdOru(flag, package, code, code);
}

void AdOruImage::install()
{
    report("install_click", _package, _type);
    Run::phone().application.openUrl(_link.empty() ? marketLink(_package) : _link);
    // This only notes the touch. The reward still depends on settle finding the application
    // installed.
    _awaited.adOruChkInstallFlag = true;
}

void AdOruImage::run()
{
    hide();
    // The order of the tests matters: startApp is tried only when no run reward waits already and
    // there is no link. If it answers false, nothing is reported and no reward is noted.
    if (_awaited.readyAdFreeFlag || (_link.empty() && !ContactMgr::getInstance().startApp(_package)))
        return;
    report("run_reward", _package, _type);
    _awaited.readyAdFreeFlag = true;
    if (!_link.empty())
        Run::phone().application.openUrl(_link);
}

} // namespace ivel
