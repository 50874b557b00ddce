/*
 * Turns the game's calls into JSON actions or picture uploads, sends them over one ServerLink, and
 * passes the replies on to the managers, the popups or a waiting Caller. The helpers at the top
 * add the identifying fields and choose between the contest server and the portal. setGame has to
 * come before getGameInfo and removeCaData, whose accepted replies use the pointers it stores. The
 * version check also brings the addresses that linkMarket and linkMoreGames open on iOS.
 */
#include "game/net/ConnectMgr.h"

#include "game/Game.h"
#include "game/Run.h"
#include "game/extensions/DavANE.h"
#include "game/manager/AdMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/HouseAdMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/net/Portal.h"
#include "game/screens/Intro.h"
#include "game/ui/PopMsg.h"

#include <nlohmann/json.hpp>

namespace ivel {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using platform::HttpField;
using platform::HttpRequest;
using Manner = ServerLink::Manner;
using Spinner = ServerLink::Spinner;

constexpr const char* ACT_URL = "/android/glivel/contest_action_v1.470.php";
constexpr const char* UPLOAD_URL = "/android/glivel/contest_upload.php";
constexpr const char* CARTOON_URL = "/android/glivel/cartoon_upload.php";
constexpr const char* VER_URL_ANDROID = "/minigame/game_action8.php";
constexpr const char* VER_URL_IOS = "/minigame/game_action_ios2.php";
constexpr const char* ADORU_URL = "/minigame/adoru_action.php";

constexpr Manner USUAL = {Spinner::UntilAnswered, "network_err_continue"};
constexpr Manner VITAL = {Spinner::UntilAnswered, "network_err_exit"};
constexpr Manner LEAVING_TITLE = {Spinner::UnlessAccepted, "network_err_continue"};
constexpr Manner FAILING_QUIETLY = {Spinner::UntilAnswered, ""};
constexpr Manner SEEN_ONLY_FAILING = {Spinner::None, "network_err_continue"};
constexpr Manner UNSEEN = {Spinner::None, ""};

constexpr auto AD_ID_POLL_INTERVAL = 0.1s;
// 30 polls at 0.1 seconds make a wait of about 3 seconds at the longest.
constexpr int AD_ID_POLLS = 30;

const std::string& deviceId()
{
    return Run::state().DEVICE_ID;
}
const std::string& seriesCode()
{
    return Run::settings().FASHION_ID;
}

/// Never the nickname of another player whose show is on.
const std::string& nickname()
{
    return SaveMgr::getInstance().getOwnNick();
}

/// A nickname from a damaged file may be no valid UTF-8, which must not stop the request.
std::string textOf(const Json& object)
{
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

HttpRequest contestAction(const Json& object)
{
    return ServerLink::action(Run::settings().contestUrl + ACT_URL, textOf(object));
}

HttpRequest portalAction(const char* path, const Json& object)
{
    return ServerLink::action(Run::settings().portalUrl + path, textOf(object));
}

// Shared by the two removals and the cartoon report, which name the device as well as the entry.
// voteData builds its own request, without the device id.
HttpRequest entryAction(const char* flag, int idx)
{
    return contestAction({{"flag", flag}, {"idx", idx}, {"id", deviceId()}});
}

HttpField jpegPart(std::string name, std::string fileName, platform::ByteView jpeg)
{
    // The bytes are copied into the field, so the caller's picture need not outlive the call.
    return {std::move(name), std::string(platform::asText(jpeg)), std::move(fileName), "image/jpeg"};
}

HttpRequest contestUpload(const char* path, std::vector<HttpField> content)
{
    // The four common fields go in front of the caller's, so a cartoon is sent as id, gcode,
    // fcode, nick, title, thm, img.
    content.insert(
        content.begin(),
        {{"id", deviceId()}, {"gcode", Run::settings().GAME_ID}, {"fcode", seriesCode()}, {"nick", nickname()}});
    return ServerLink::upload(Run::settings().contestUrl + path, std::move(content));
}

/// The maker's offerwall extension exists on Android, and the test build leaves it alone.
bool usesDav()
{
    return Run::isAndroid() && !Run::settings().debug;
}

void countUpload(std::string_view message)
{
    // Counted here at once, so the entries left are right without asking the server again. The
    // next game_info reply replaces the count.
    ++BoardMgr::getInstance().myUploadNum;
    PopMsg::getInstance().init(message);
}

void countVote(int idx)
{
    BoardMgr& board = BoardMgr::getInstance();
    const int votes = board.inputVote(idx);
    PopMsg::getInstance().init("contest_vote_succ");
    // Holds at the 5th, 10th, 15th vote and so on. With 2 entries used, incUploadNum answers 1 and
    // the bonus is announced; with none used it answers -1, and the player sees just the usual
    // vote message.
    if (votes % BoardMgr::VOTES_PER_ENTRY == 0 && board.incUploadNum() > -1)
        PopMsg::getInstance().reinit("contest_bonus_upload");
}

} // namespace

void ConnectMgr::setGame(Game& game, Intro& intro)
{
    _game = &game;
    _intro = &intro;
}

void ConnectMgr::chkVersion()
{
    awaitAdId(AD_ID_POLLS);
}

// Looks for the id first and waits only while it is missing, so an id that is already there costs
// no delay. When the polls run out, the check goes out with an empty adid rather than not at all.
// The timer is held by _adIdWait, a member, so it does not outlast this object.
void ConnectMgr::awaitAdId(int pollsLeft)
{
    PopMsg::getInstance().showLoading();
    if (Run::state().AD_ID.empty() && pollsLeft > 0)
        _adIdWait.after(AD_ID_POLL_INTERVAL, [this, pollsLeft] { awaitAdId(pollsLeft - 1); });
    else
        sendVersionCheck();
}

void ConnectMgr::sendVersionCheck()
{
    const Settings& settings = Run::settings();
    // The portal gets two objects: info says which game and platform is asking, value describes
    // this device and installation.
    const Json info = {
        {"gid", settings.GAME_ID}, {"flag", "verchk"}, {"pub", settings.GAME_PUB}, {"platform", platformName()}};
    Json value = {{"adid", Run::state().AD_ID},
                  {"fcode", seriesCode()},
                  {"lang", langCode()},
                  {"country", Run::phone().identity.locale().region},
                  {"ver", Run::state().GAME_VERSION},
                  {"iswifi", usesDav() ? DavANE::getInstance().isWifi() : ""}};
    // On Android the key is sent whatever the setting says; elsewhere the setting decides. When it
    // does not apply, the key is left out instead of being sent as "false".
    if (settings.ads.tarvel_active == "true" || Run::isAndroid())
        value["tarvel"] = "true";

    const char* path = Run::isIos() ? VER_URL_IOS : VER_URL_ANDROID;
    _link.send<VersionResult>(portalAction(path, {{"info", info}, {"value", value}}), VITAL,
                              [this](const auto& reply) { takeVersion(reply.result); });
}

void ConnectMgr::takeVersion(const VersionResult& result)
{
    // Stored before the version is compared, because a player with an outdated game needs the
    // market address too.
    _iosUrl = result.ios_url;
    _moreUrl = result.more_url;

    // An outdated game gets the message and no advertising set up by HouseAdMgr or AdMgr. The
    // debug build still sets up the house ads, but not AdMgr.
    if (Run::state().GAME_VERSION < result.version) {
        PopMsg::getInstance().init("ver_err");
    } else {
        HouseAdMgr::getInstance().init(result.housead_list, result.housead_path, result.housead_time,
                                       result.housealert_prob);
        if (!Run::settings().debug)
            AdMgr::getInstance().init(result);
    }

    if (usesDav() && result.adzel && Run::settings().ads.adzel_active == "true")
        DavANE::getInstance().startadzel();
}

void ConnectMgr::getGameInfo()
{
    const Json object = {
        {"flag", "game_info"}, {"id", deviceId()}, {"fcode", seriesCode()}, {"platform", platformName()}};
    // A refused reply changes nothing in BoardMgr and does not reach chkAndGoGame.
    _link.send<GameInfoResult>(contestAction(object), LEAVING_TITLE, [this](const auto& reply) {
        if (reply.accepted())
            takeGameInfo(reply.result);
    });
}

void ConnectMgr::takeGameInfo(const GameInfoResult& result)
{
    BoardMgr& board = BoardMgr::getInstance();
    // The server may leave its time out; the clock then goes on as it was.
    if (result.svrtime)
        board.setSvrTime(*result.svrtime);
    board.setDayUploadNum(result.cnt);
    board.setWeekQueen(result.queen, result.caqueen);
    board.setNewList(result.new_list);
    board.setLvList(result.lv_list);
    board.setBonusExp(result.star_cnt);
    board.chkUpdateLevel();
    // The reply can only switch ad-free on. A false value leaves an earlier true in place.
    if (result.adfree)
        AdMgr::getInstance().setAdfree(true);
    board.setNoticeData(result.notice);
    board.setMaxCartoonNum(result.max_cartoon_num);
    // Comes last, so that the time, counts, queens and lists are in place before the intro moves
    // on.
    _intro->chkAndGoGame();
}

void ConnectMgr::getListData(OrderType lType, int sidx, const BoardDataPtr& search)
{
    // The contest chosen at the time of the call decides the flag, while lType goes out as the
    // number of its enumerator: ORDER_SEARCH is 6.
    const bool photos = BoardMgr::getInstance().getDataType() == BoardMgr::DATA_FASHION;
    Json object = {{"flag", photos ? "list_fa" : "list_ca"},
                   {"lType", static_cast<int>(lType)},
                   {"id", deviceId()},
                   {"sidx", sidx}};
    // The id here is that of the entry's author, in contrast to "id" above, which is this
    // device's.
    if (search)
        object["search"] = search->id;
    _link.send<PageResult>(contestAction(object), USUAL,
                           [](const auto& reply) { BoardMgr::getInstance().setMoreList(reply.result); });
}

void ConnectMgr::uploadData(const std::string& fileName, platform::ByteView picture)
{
    // The entry is counted only once the server has accepted it, so a refused upload uses up none
    // of the day's entries.
    _link.send<NoResult>(contestUpload(UPLOAD_URL, {jpegPart("img", fileName, picture)}), USUAL, [](const auto& reply) {
        if (reply.accepted())
            countUpload("contest_upload_succ");
        else
            PopMsg::getInstance().init("contest_upload_fail");
    });
}

void ConnectMgr::uploadCartoon(const std::string& title, platform::ByteView thm, platform::ByteView img)
{
    auto request =
        contestUpload(CARTOON_URL, {{"title", title}, jpegPart("thm", "thm", thm), jpegPart("img", "img", img)});
    _link.send<NoResult>(std::move(request), USUAL, [](const auto& reply) {
        // E501 gets a message of its own; other refusals share the general one. Neither counts as
        // a used entry.
        if (reply.accepted())
            countUpload("contest_upload_cartoon_succ");
        else
            PopMsg::getInstance().init(reply.errcode == "E501" ? "contest_upload_report" : "contest_upload_fail");
    });
}

void ConnectMgr::voteData(int idx, Caller<bool> afterVote, std::string_view flag)
{
    _link.send<EntryResult>(contestAction({{"flag", flag}, {"idx", idx}}), USUAL, [afterVote](const auto& reply) {
        // Goes by the flag and idx in the reply, not by the arguments. An accepted "rand_vote"
        // therefore earns nothing towards a bonus entry, though its caller is still told true.
        if (reply.accepted() && (reply.flag == "vote" || reply.flag == "vote_cartoon"))
            countVote(reply.result.idx);
        // Told after countVote, so the caller already finds the new vote in BoardMgr.
        afterVote.tell(reply.accepted());
    });
}

void ConnectMgr::removeData(int idx)
{
    _link.send<EntryResult>(entryAction("remove", idx), USUAL, [](const auto& reply) {
        // The entry stays on the page until the server confirms, and a refusal leaves the list
        // untouched.
        if (reply.accepted())
            BoardMgr::getInstance().removeOneList(reply.result.idx);
    });
}

void ConnectMgr::removeCaData(int idx)
{
    _link.send<EntryResult>(entryAction("remove_ca", idx), USUAL, [this](const auto& reply) {
        if (!reply.accepted())
            return;
        BoardMgr::getInstance().removeOneList(reply.result.idx);
        // The popup is closed only after an accepted removal; after a refusal it stays open.
        _game->hideCartoonPopup(true);
    });
}

void ConnectMgr::reportCartoon(int idx)
{
    _link.send<NoResult>(entryAction("report_ca", idx), USUAL, [](const auto& reply) {
        // Acceptance, E401 and E402 each have a message. With another error code this handler
        // shows nothing.
        if (reply.accepted())
            PopMsg::getInstance().init("report_cartoon_ok");
        else if (reply.errcode == "E401")
            PopMsg::getInstance().init("report_cartoon_err1");
        else if (reply.errcode == "E402")
            PopMsg::getInstance().init("report_cartoon_err2");
    });
}

void ConnectMgr::saveData(const std::string& sdata)
{
    const Json object = {
        {"flag", "save"}, {"id", deviceId()}, {"fcode", seriesCode()}, {"nick", nickname()}, {"sdata", sdata}};
    // Sent with report, which takes no handler: nothing here acts on the outcome.
    _link.report(contestAction(object), UNSEEN);
}

void ConnectMgr::getRandData(Caller<> whenDone)
{
    const Json object = {{"flag", "randData"}, {"id", deviceId()}, {"fcode", seriesCode()}};
    // Given to send apart from the whenDone handler, since the two have different conditions: this
    // one needs players in the reply, the other runs at the request's end. A count of 0 leaves
    // BoardMgr's queue as it was.
    const auto queue = [](const auto& reply) {
        if (reply.result.cnt > 0)
            BoardMgr::getInstance().setRandUserData(reply.result.select);
    };
    _link.send<PlayersResult>(contestAction(object), USUAL, queue, [whenDone] { whenDone.tell(); });
}

void ConnectMgr::getRandSelectData(Caller<const std::vector<BoardDataPtr>&> initData)
{
    const Json object = {{"flag", "select_rand"}, {"id", deviceId()}};
    _link.send<PairResult>(contestAction(object), USUAL, [initData](const auto& reply) {
        // Both the stated count and the rows received must reach 2, because the caller may use two
        // entries. A count of 2 with a single row brings the message, and initData is not told.
        if (reply.result.cnt >= 2 && reply.result.select.size() >= 2)
            initData.tell(reply.result.select);
        else
            PopMsg::getInstance().init("select_no_data");
    });
}

void ConnectMgr::saveLvData()
{
    const Json object = {{"flag", "save_lv"},
                         {"id", deviceId()},
                         {"fcode", seriesCode()},
                         {"nick", nickname()},
                         {"lv", BoardMgr::getInstance().getLevel()}};
    // The level is read when the request is built, so it has to be up to date in BoardMgr before
    // this call.
    _link.report(contestAction(object), UNSEEN);
}

void ConnectMgr::getUpStar()
{
    const Json object = {{"flag", "upstar"}, {"id", deviceId()}, {"fcode", seriesCode()}};
    _link.send<RewardResult>(contestAction(object), FAILING_QUIETLY, [](const auto& reply) {
        // The two rewards are independent, and one reply may bring both. With upstar 3 and remad
        // 0, three stars are passed on and the ad setting stays as it is.
        if (reply.result.upstar > 0)
            OfferwallMgr::getInstance().makeStar(reply.result.upstar);
        if (reply.result.remad > 0)
            AdMgr::getInstance().setAdfree(true);
    });
}

void ConnectMgr::connAdOru(std::string_view flag, const std::string& rewardApp, int rewardType, int rewardCode)
{
    const Json info = {{"flag", flag},
                       {"uid", deviceId()},
                       {"appid", Run::settings().APP_ID},
                       {"adid", Run::state().AD_ID},
                       {"gcode", Run::settings().GAME_ID},
                       {"fcode", seriesCode()},
                       {"reward_type", rewardType},
                       {"reward_code", rewardCode},
                       {"reward_app", rewardApp},
                       {"version", AdMgr::VERSION}};
    // Here "version" is AdMgr's own, not the game version that the version check sends.
    _link.report(portalAction(ADORU_URL, {{"info", info}}), SEEN_ONLY_FAILING);
}

void ConnectMgr::linkMoreGames() const
{
    // On iOS the address comes from the version reply and is empty until then. Elsewhere it is
    // built from the settings and the language, and needs no reply.
    Run::phone().application.openUrl(Run::isIos() ? _moreUrl : Run::settings().portalUrl + "/?LANG=" + langCode());
}

void ConnectMgr::linkMarket() const
{
    // The same split: iOS depends on takeVersion, other platforms on the app id alone.
    Run::phone().application.openUrl(Run::isIos() ? _iosUrl : marketLink(Run::settings().APP_ID));
}

} // namespace ivel
