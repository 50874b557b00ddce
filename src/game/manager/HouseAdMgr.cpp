/*
 * Picks one advertisement by weight, loads its picture and shows it for a limited time. init
 * prepares the entries and calls show, which draws an entry and starts the load. present puts the
 * picture up, starts the timer that calls hide, and passes a touch on to follow. _loading is kept
 * apart from _showing, so that hide can drop the touch handler and the timer without dropping the
 * load.
 */
#include "game/manager/HouseAdMgr.h"

#include "engine/display/Image.h"
#include "game/Run.h"
#include "game/net/Portal.h"
#include "game/util/OruUtil.h"
#include "game/util/PictureCache.h"

namespace ivel {

void HouseAdMgr::init(const std::vector<HouseAdRow>& rows, const std::string& path, int seconds, double alertProb)
{
    _entries = rows;
    // This game's own row goes before the total is taken, so that the remaining scores still add
    // up to 1.
    std::erase_if(_entries, [](const HouseAdRow& row) { return row.code == Run::settings().GAME_ID; });
    double total = 0;
    for (const HouseAdRow& entry : _entries)
        total += entry.score;
    // Scores of 3 and 1 become 0.75 and 0.25. A total of 0 makes each score NaN, which fails the
    // comparison in drawEntry, so that the first entry of the shuffled list is taken.
    for (HouseAdRow& entry : _entries)
        entry.score = total == 0 ? std::nan("") : entry.score / total;
    OruUtil::shuffle(_entries);
    OruUtil::shuffle(_entries);
    _path = path;
    _displayTime = Seconds(seconds);

    show();
    if (!Run::settings().debug && !_entries.empty() && Run::chance(alertProb))
        askToInstall(_entries.front());
}

void HouseAdMgr::show()
{
    if (_entries.empty() || !Run::settings().adFlag)
        return;
    hide();
    const HouseAdRow& entry = drawEntry();
    // Drops the load of an earlier show, whose picture could otherwise be presented beside the new
    // one.
    _loading.clear();
    PictureCache::houseBanners().load(_loading, entry.img, _path + entry.img, [this, entry](Bitmap picture) {
        if (visible())
            present(entry, std::move(picture));
    });
    setVisible(true);
}

void HouseAdMgr::hide()
{
    _showing.clear();
    removeChildren();
    setVisible(false);
}

// Walks the running sum of the scores: with 0.75 and 0.25, a draw of 0.8 passes the first entry
// and stops at the second. The list must not be empty, which show checks. The fallback also covers
// a sum that rounding leaves just below the draw.
const HouseAdRow& HouseAdMgr::drawEntry() const
{
    const double draw = Run::draw();
    double sum = 0;
    for (const HouseAdRow& entry : _entries) {
        sum += entry.score;
        if (sum >= draw)
            return entry;
    }
    return _entries.front();
}

void HouseAdMgr::present(const HouseAdRow& entry, Bitmap picture)
{
    add<Image>(Texture::fromBitmap(std::move(picture)));
    onTouch(_showing, [this, entry](const TouchEvent& event) {
        if (event.getTouch(*this, TouchPhase::Began))
            follow(entry);
    });
    _showing.after(_displayTime, [this] { hide(); });
}

void HouseAdMgr::follow(const HouseAdRow& entry)
{
    const bool toStore = entry.url.find("market") != std::string::npos;
    if (toStore)
        logClick(lifetime(), entry.code, ClickType::Banner);
    Run::phone().application.openUrl(toStore ? entry.url : entry.url + "?LANG=" + langCode());
}

void HouseAdMgr::askToInstall(const HouseAdRow& entry)
{
    platform::Alert alert{.title = byLang(entry.title, entry.title_e),
                          .message = byLang("새로운 무료게임을 설치해 볼까요?", "New free game ready. try it now?"),
                          .buttons = {byLang("네", "NO"), byLang("아니오", "YES")}};
    // The buttons trade places by language: yes is button 0 in Korean and button 1 otherwise, so
    // this has to change together with the texts above.
    const std::size_t yes = byLang(0, 1);
    lifetime().hold(Run::phone().alerts.show(std::move(alert), [this, entry, yes](std::size_t button) {
        if (button != yes)
            return;
        logClick(lifetime(), entry.code, ClickType::Alert);
        Run::phone().application.openUrl(entry.url);
    }));
}

} // namespace ivel
