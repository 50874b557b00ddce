/*
 * Greets the player at the hub in two halves that share _firstPopFlag. openPopups reads the flag
 * to decide on the once-a-run popups, and startAds clears it, so startAds has to come second or
 * those popups are lost. Notices are filtered by version and language before they are handed on to
 * the popups.
 */
#include "game/screens/hub/EntryFlow.h"

#include "game/Game.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/manager/AdMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/ui/PopMsg.h"

namespace ivel {
namespace {

constexpr Words AD_FREE_TOAST{"지금부터 중간 광고가 제거됩니다.", "中間広告除去.",
                              "Interstitial ads will be removed from now on."};

std::string wordsOf(const NoticeData& notice)
{
    return byLang(notice.desc_k, notice.desc_e);
}

/// Takes all notices of a type out of the store, and answers those for this player's language and version.
std::vector<NoticeData> takeNotices(std::string_view type)
{
    auto notices = BoardMgr::getInstance().getNoticeData(type, true);
    std::erase_if(notices, [version = Run::state().GAME_VERSION](const NoticeData& notice) {
        // Both ends count: with limits 3 and 5, versions 3, 4 and 5 all pass.
        const bool forThisVersion = notice.ver_min <= version && version <= notice.ver_max;
        return !forThisVersion || wordsOf(notice).empty();
    });
    return notices;
}

} // namespace

void EntryFlow::openPopups()
{
    if (_firstPopFlag) {
        _game.showCustomPopup("newgame");
        showNotices();
    }
    showTip();
}

void EntryFlow::startAds()
{
    AdMgr& ads = AdMgr::getInstance();
    ads.isAdoru();
    if (!std::exchange(_firstPopFlag, false))
        return;
    if (ads.getAdFreeFlag())
        OfferwallMgr::getInstance().showToast(AD_FREE_TOAST.str());
    _game.onAdMask();
    ads.visibleAd(true);
}

void EntryFlow::showNotices()
{
    for (const NoticeData& notice : takeNotices("notice_new"))
        PopMsg::getInstance().reinit("notice", wordsOf(notice), notice.data);
    for (const NoticeData& notice : takeNotices("notice_img"))
        _game.showCustomPopup("notice_img_data", wordsOf(notice), notice.data.value_or(""));
    _game.showCustomPopup("notice_img");
}

void EntryFlow::showTip()
{
    // The bonus tip leaves _tipFlag unset, so "game" still gets its one turn on a later arrival
    // without a bonus. From then on it is "tipGame".
    if (!_tipFlag && BoardMgr::getInstance().getBonusExp() > 0)
        _game.showCustomPopup("tip", "bonusExp");
    else
        _game.showCustomPopup("tip", std::exchange(_tipFlag, true) ? "tipGame" : "game");
}

} // namespace ivel
