/*
 * Checks the promotions the game shows: the exit popup with its icons, the house banner and alert,
 * image notices, the list of new games and the awards list. A test builds a phone from portal
 * answers, usually fullPortal() with some members replaced, goes to the title or the hub and taps
 * its way on. The popups at the hub come one after another, so closePanel() and taps on xBtn must
 * follow in that order to reach a later one. Results are read from the opened store addresses, the
 * logged web requests, the native calls and the picture cache on the card.
 */
#include "AdsFixture.h"

#include "engine/picture/Codecs.h"
#include "game/manager/HouseAdMgr.h"
#include "game/net/Portal.h"
#include "game/objects/AwardObj.h"
#include "game/objects/NewGameObj.h"
#include "game/ui/PopImgNotice.h"
#include "game/util/PictureCache.h"

namespace ivel::test {
namespace {

// Parent of one directory for each purpose: com.oru.housead holds the banners, com.oru.gv the
// pictures of games.
const std::string SHARED_CACHE = "/sdcard/.orustudio_cache";
const std::string STORE = "market://details?id=";
constexpr Point HOUSE_BANNER{50, 60};
constexpr Point CENTRE{400, 240};

// Nests the members under the name of their portal answer, the shape in which tests hand
// replacements to fullPortal().
Json versionCheck(const Json& members)
{
    return {{"versionCheck", members}};
}

Json gameInfo(const Json& members)
{
    return {{"gameInfo", members}};
}

/// The queries of the click logs, without their random numbers.
Names clicksOf(TestPhone& phone)
{
    Names clicks;
    for (const auto& request : phone.http().requests("house_icon_log.php")) {
        std::string query = request.url.substr(request.url.find('?') + 1);
        // Cuts from "&ran=0" up to the next '&', so "gid=1&ran=0.3&c_type=icon" becomes
        // "gid=1&c_type=icon". If the number comes last, the second find() returns npos and
        // erase() runs to the end. A query without the number makes erase() throw, which fails the
        // test.
        const std::size_t ran = query.find("&ran=0");
        clicks.push_back(query.erase(ran, query.find('&', ran + 1) - ran));
    }
    return clicks;
}

// Encoded as PNG and returned as a string, so that it can serve directly as the body of a scripted
// reply.
std::string plainPicture(int width, int height)
{
    return std::string(platform::asText(encodePng(Bitmap(width, height, Pixel::of(WHITE)))));
}

TEST(ExitPopup, BackOpensAndClosesItAndOkEndsTheRun)
{
    TestPhone phone(fullPortal());
    phone.goToHub();
    // The first round closes the popup with a second back, the other with its cancel button; both
    // must give the hub its buttons back.
    for (const bool byCancel : {false, true}) {
        phone.back();
        EXPECT_TRUE(phone.shows("exitBg0006") && phone.shows("sampleScene"));
        EXPECT_FALSE(phone.canTap("gameListBtn"));
        byCancel ? phone.tap("exitCancel") : phone.back();
        EXPECT_FALSE(phone.shows("exitBg") || phone.shows("sampleScene"));
        EXPECT_TRUE(phone.canTap("gameListBtn"));
    }

    phone.back();
    phone.resize({640, 480});
    EXPECT_EQ(phone.boundsOf("exitCancel").right(), 640);
    phone.resize({1080, 1920});
    // The button lies 150 units left of and 280 below the window's centre (540, 960). At a scale
    // of 2.25 that is (202.5, 1590).
    EXPECT_EQ(phone.boundsOf("exitOk").centre(), (Point{540 - 150 * 2.25f, 960 + 280 * 2.25f}));
    EXPECT_FALSE(phone.exited());
    phone.tap("exitOk");
    EXPECT_TRUE(phone.exited());
}

TEST(ExitPopup, LoadsEightIconsWithRetriesAndLogsATap)
{
    // Twelve equal rows, of which only the one at index 7 points to a picture that cannot be had.
    // The code contains characters with a meaning in a query, to test their escaping.
    Json rows(12, {{"thumbnail", "/upload/icon/petsalon.png"}, {"code", "a&b=c #"}, {"url", "https://example.org/"}});
    rows[7]["thumbnail"] = "/upload/icon/lost.png";
    TestPhone phone(fullPortal(versionCheck({{"admob_exit_house", rows}})));
    phone.chance().fix(ScriptedChance::NEVER);
    phone.goToTitle();
    phone.wait(30s);
    // Only eight of the twelve rows are loaded: seven fetch the good icon once each, and the lost
    // one is asked for six times, the first try and five more. The 30 seconds leave room for all
    // of them.
    EXPECT_EQ(phone.http().requests("/upload/icon/petsalon").size(), 7u);
    EXPECT_EQ(phone.http().requests("/upload/icon/lost").size(), 6u);

    phone.back();
    // The places begin at x 197 and lie 106 apart, and each tap goes 40 into its place. The fifth
    // would be hit at 661, the fourth is hit at 555.
    phone.tapAt({400 - 203 + 4 * 106 + 40, 425});
    EXPECT_TRUE(phone.urls().empty()) << "there is no fifth place";
    phone.tapAt({400 - 203 + 3 * 106 + 40, 425});
    EXPECT_EQ(phone.urls(), Names{"https://example.org/"});
    // Unescaped, the '&' in the code would begin a new parameter and the '#' would end the query.
    EXPECT_EQ(clicksOf(phone), Names{"gid=a%26b%3Dc%20%23&c_type=icon"});
    EXPECT_TRUE(phone.canTap("exitOk"));
}

TEST(HouseBanner, ShowsForItsTimeAndComesFromTheCacheInTheNextRun)
{
    TestPhone phone(fullPortal());
    phone.chance().fix(0.3);
    for (int run = 0; run < 2; ++run) {
        phone.goToTitle();
        // The banner can still be tapped after 9 seconds and is gone after 11.
        phone.wait(9s);
        phone.tapAt(HOUSE_BANNER);
        EXPECT_EQ(phone.urls(), Names{STORE + CAKE_ATELIER});
        phone.wait(2s);
        EXPECT_EQ(phone.find<HouseAdMgr>(), nullptr);
    }
    // The web log spans both runs, so it holds two clicks, whereas the opened addresses above are
    // compared with a single entry in each run.
    EXPECT_EQ(clicksOf(phone), Names(2, "gid=G9001&c_type=banner&platform=android"));
    // One download for two runs: the second banner came from the cache.
    EXPECT_EQ(phone.http().requests("/upload/housead/").size(), 1u);
    EXPECT_TRUE(phone.storage().exists(SHARED_CACHE + "/com.oru.housead/.img/cakeatelier.png"));
}

TEST(HouseBanner, TakenDownBeforeItsPictureCameStillKeepsItForTheNextRun)
{
    TestPhone phone(fullPortal());
    phone.chance().fix(0.3);
    // The delay outlasts the way to the hub, so the banner is taken down while its picture is
    // still under way.
    phone.http().script({.match = "/upload/housead/", .delay = 10s});
    arriveAtHub(phone);
    // Stops the test if the picture is already there, since the rest would then prove nothing
    // about a late arrival.
    ASSERT_FALSE(phone.storage().exists(SHARED_CACHE + "/com.oru.housead/.img/cakeatelier.png"));
    phone.wait(10s);
    EXPECT_TRUE(phone.storage().exists(SHARED_CACHE + "/com.oru.housead/.img/cakeatelier.png"));
    // The late picture is stored but must not bring the banner back.
    EXPECT_EQ(phone.find<HouseAdMgr>(), nullptr);

    // Clears the request log, so that the last check sees only the second visit to the title.
    phone.http().forget();
    phone.goToTitle();
    phone.wait(1s);
    EXPECT_NE(phone.find<HouseAdMgr>(), nullptr);
    EXPECT_TRUE(phone.http().requests("/upload/housead/").empty());
}

TEST(HouseBanner, IsDrawnByWeightAmongTheOtherGames)
{
    TestPhone phone;
    phone.goToTitle();
    // Puts up a banner drawn from three weighted rows, taps it and returns the address opened
    // last. The row in front carries the game code G0001 and the largest score, 99, but must not
    // be drawn.
    const auto shownAt = [&](double draw, std::array<double, 3> scores) {
        std::vector<HouseAdRow> rows{{.code = "G0001", .url = "https://own.example/", .img = "own", .score = 99}};
        // The size is read before the row is added. With the first row already there, "a" takes
        // scores[0], "b" scores[1] and "c" scores[2].
        for (const char* name : {"a", "b", "c"})
            rows.push_back({.url = std::string("https://example.org/") + name, .score = scores.at(rows.size() - 1)});
        phone.chance().fix(draw); // which also leaves the list unshuffled
        phone.http().reply("banners", plainPicture(100, 100));
        HouseAdMgr::getInstance().init(rows, "http://127.0.0.1/banners/");
        phone.frames(5);
        phone.tapAt(HOUSE_BANNER);
        return phone.urls().back();
    };
    // The weights add up to 10 without the row of 99. A draw of 0.5 gives 5, which still belongs
    // to "a"; 0.6 gives 6, within the range of "b" up to 8; 0.95 gives 9.5 and falls to "c".
    EXPECT_EQ(shownAt(0.5, {5, 3, 2}), "https://example.org/a?LANG=en");
    EXPECT_EQ(shownAt(0.6, {5, 3, 2}), "https://example.org/b?LANG=en");
    EXPECT_EQ(shownAt(0.95, {5, 3, 2}), "https://example.org/c?LANG=en");
    // With no weight at all the first of the other games is taken.
    EXPECT_EQ(shownAt(0.95, {0, 0, 0}), "https://example.org/a?LANG=en");
    // The rows a, b and c have no code, and a tap on them is not logged.
    EXPECT_TRUE(clicksOf(phone).empty());
}

TEST(HouseBanner, OnlyTheAlertsYesInstalls)
{
    const std::tuple<Lang, const char*, bool> cases[] = {
        {Lang::ko, "네", true}, {Lang::ko, "아니오", false}, {Lang::ja, "YES", true}, {Lang::en, "NO", false}};
    for (const auto& [lang, label, installs] : cases) {
        // A housealert_prob of 1 brings up the alert even with the draws fixed at NEVER.
        TestPhone phone(fullPortal(versionCheck({{"housealert_prob", 1}}), lang));
        phone.chance().fix(ScriptedChance::NEVER);
        phone.goToTitle();
        phone.tapText(label);
        phone.frames(2);
        // The flag serves as a count: true gives a list of one entry, false an empty one.
        EXPECT_EQ(phone.urls(), Names(installs, STORE + CAKE_ATELIER));
        EXPECT_EQ(clicksOf(phone), Names(installs, "gid=G9001&c_type=alert"));
    }
}

TEST(PictureCache, NoServerNameReachesAnotherFileOrHost)
{
    TestPhone phone(onIos({}));
    phone.goToTitle();
    // Drops what was written on the way to the title, so that only the loads below count.
    phone.storage().writes.clear();
    Scope scope;
    int shown = 0;
    // Loads one picture through the given cache and runs a few frames, in which the answer can
    // arrive and raise the counter.
    const auto load = [&](const PictureCache& cache, const std::string& name, const std::string& url) {
        cache.load(scope, name, url, [&](const Bitmap&) { ++shown; });
        phone.frames(5);
    };
    // An absolute path, steps to a parent directory, a backslash, a NUL and an empty name. The
    // explicit length 3 keeps the NUL and the letter after it, which a plain literal would cut
    // off.
    const Names hostile = {"/sdcard/FASHION_IVEL/1.png", "../x.png", "a/../../x.png", "a\\b.png", {"a\0b", 3}, ""};
    for (const std::string& name : hostile)
        load(PictureCache::gameCells(), name, portalAddress("/upload/icon/ivel.png"));
    // A refused name costs only the caching: each picture is still shown, but no file is written.
    EXPECT_EQ(shown, std::ssize(hostile));
    EXPECT_EQ(phone.storage().writes, Names{});

    // The counterpart with a plain name, which shows that this cache does write when the name
    // permits.
    load(PictureCache::gameCells(), "F0001.png", portalAddress("/upload/icon/ivel.png"));
    EXPECT_EQ(phone.storage().writes, Names{"F0001.png"});
    shown = 0;
    // The address points into the phone's own storage instead of a server, and no picture may come
    // of it.
    load(PictureCache::houseBanners(), "photo.png", phone.storage().urlOf("F0001.png"));
    EXPECT_EQ(shown, 0);
    // The slash goes in before the '@'. Without it, the server's name would be read as user
    // information and example.org as the host.
    EXPECT_EQ(portalAddress("@example.org/a b"), phone.serverUrl() + "/@example.org/a%20b");
}

TEST(ImageNotices, FollowEachOtherAndCarryOutTheirActions)
{
    TestPhone phone(fullPortal());
    arriveAtHub(phone);
    closePanel(phone);
    phone.tap("xBtn");

    // A tap on the first notice opens the ad list, which has to be closed before the second notice
    // can be tapped.
    phone.tapAt(CENTRE);
    EXPECT_EQ(phone.native().calls("dav_showAdList").at(0).text(), "Get free stars");
    closePanel(phone);
    phone.wait(0.2s);
    phone.tapAt(CENTRE);
    EXPECT_EQ(phone.urls(), Names{STORE + "org.example.ivel.stargarden"});
    EXPECT_EQ(phone.find<PopImgNotice>(), nullptr);

    phone.http().forget();
    phone.goToHub();
    // The log was cleared before this second arrival, which must not ask for any notice picture.
    EXPECT_TRUE(phone.http().requests("/upload/notice/").empty());
}

TEST(ImageNotices, ALatePictureDoesNotPassForTheNextNotice)
{
    TestPhone phone(fullPortal(
        {{"gameInfo", {{"new_list", Json::array()}}}, {"versionCheck", {{"install_applist", Json::array()}}}}));
    // The first notice's picture comes after 5 seconds and the second's after 10, so the first
    // arrives while the second notice is already waiting.
    phone.http().script({.match = "notice/stars", .reply = plainPicture(100, 100), .delay = 5s});
    phone.http().script({.match = "notice/stargarden", .reply = plainPicture(2000, 2000), .delay = 10s});
    arriveAtHub(phone);
    closePanel(phone);
    // With new_list empty no list of new games stands in between, so this tap already closes the
    // first notice.
    phone.tap("xBtn");
    // By now the first picture has arrived but the second has not. The tap must not set off the
    // first notice's action, and the first picture must not be stored under the second's name.
    phone.wait(6s);
    phone.tapAt(CENTRE);
    EXPECT_FALSE(hasPanel(phone));
    EXPECT_FALSE(phone.storage().exists("com.oru.notice.stargarden-en.png"));

    phone.wait(5s);
    EXPECT_EQ(pictureSize(phone.storage().read("com.oru.notice.stargarden-en.png").value())->width, 2000);
    phone.tap("xBtn"); // still in reach on a picture larger than the stage
    EXPECT_EQ(phone.find<PopImgNotice>(), nullptr);
}

TEST(ImageNotices, WithoutAnActionOnlyClose)
{
    // Completes a row with the fields both notices share. The version range from 0 to 99 is wide
    // enough to let them appear, and the rows differ only in their data.
    const auto notice = [](const char* picture, Json row) {
        row.update({{"type", "notice_img"}, {"desc_e", picture}, {"ver_min", 0}, {"ver_max", 99}});
        return row;
    };
    // One row has empty data and the other has none; both must count as having no action.
    TestPhone phone(fullPortal(
        gameInfo({{"notice", {notice("stars-en.png", {{"data", ""}}), notice("stargarden-en.png", Json::object())}}})));
    arriveAtHub(phone);
    closePanel(phone);
    phone.tap("xBtn");
    for (int shown = 0; shown < 2; ++shown) {
        phone.wait(0.2s);
        phone.tapAt(CENTRE);
    }
    EXPECT_EQ(phone.find<PopImgNotice>(), nullptr);
    EXPECT_EQ(phone.urls(), Names{});
    EXPECT_TRUE(phone.native().calls("dav_showAdList").empty());
}

TEST(ImageNotices, KeepTheirWayOutClearOfTheEventButtonWithOrWithoutTheirPictures)
{
    const std::pair<Lang, std::string> languages[] = {{Lang::ko, "ko"}, {Lang::en, "en"}, {Lang::ja, "ja"}};
    for (const auto& [lang, code] : languages) {
        TestPhone phone(fullPortal(Json::object(), lang));
        // The first notice loses its picture while the second keeps its own, so one pass covers
        // both layouts, in the order of the loop below.
        phone.http().fail("/upload/notice/stars");
        arriveAtHub(phone);
        closePanel(phone);
        phone.tap("xBtn");
        for (const char* shot : {"notice-without-picture-", "notice-with-picture-"}) {
            phone.wait(1s);
            phone.screenshot(shot + code);
            // Checked for each language, because the pictures differ between them. The event
            // button must also stay within reach while a notice is open.
            EXPECT_FALSE(phone.boundsOf("xBtn").intersects(phone.boundsOf("evtBtn"))) << shot << code;
            EXPECT_TRUE(phone.canTap("evtBtn"));
            phone.tap("xBtn");
        }
        phone.wait(0.2s);
        EXPECT_EQ(phone.find<PopImgNotice>(), nullptr);
    }
}

TEST(NewGames, ScrollAndLeadToTheStore)
{
    TestPhone phone(fullPortal(Json::object(), Lang::ja));
    arriveAtHub(phone);
    closePanel(phone);
    EXPECT_EQ(phone.count("bannerNewMark"), 1);
    // A drag scrolls the list and must not count as a tap on the row where it began.
    phone.drag({400, 350}, {400, 100}, 0.3s, 0.3s);
    EXPECT_TRUE(phone.urls().empty());
    phone.tapAt({400, 150});
    EXPECT_EQ(phone.urls(), Names{STORE + "org.example.ivel.petsalon"});

    const auto kept = phone.storage().read(SHARED_CACHE + "/com.oru.gv/.img/com.oru.newgame.petsalon-ja.png");
    EXPECT_TRUE(platform::asText(kept.value()).starts_with("\xFF\xD8")) << "a JPEG, whatever its name";
}

TEST(NewGames, OnIosAreSortedAndNeverCached)
{
    const auto game = [](const char* id, int score, const char* code) {
        return Json{
            {"app_id", id}, {"new_score", score}, {"fcode", code}, {"imgYN", "Y"}, {"img_e", "petsalon-en.png"}};
    };
    // Neither sorted by score nor free of this game, whose id is written as $APP_ID. The tap below
    // must land on F2, not on F1, which has the same score and stands before it here.
    const Json games = {game("https://example.org/low", 1, "F9"), game("https://example.org/old", 5, "F1"),
                        game("https://example.org/new", 5, "F2"), game("$APP_ID", 9, "F0")};
    TestPhone phone(onIos(fullPortal(gameInfo({{"new_list", games}}), Lang::ja)));
    arriveAtHub(phone);
    EXPECT_FALSE(phone.shows("bannerNewMark")) << "the first row is this game";
    phone.tapAt({400, 150});
    EXPECT_EQ(phone.urls(), Names{"https://example.org/new"});
    EXPECT_EQ(phone.http().requests("/minigame/glivel/").size(), 3u);
    // The pictures were requested from the portal, yet the cache directory stays empty on iOS.
    EXPECT_TRUE(phone.storage().list(SHARED_CACHE + "/com.oru.gv/.img").empty());
}

/// How many of the cell's five stars are golden.
int starsOf(const Bitmap& screen, const AwardObj& cell)
{
    // Samples the red channel at the centre of each star, 19.5 units apart in the cell, and counts
    // values above 220. The global point is used directly as a pixel of the screenshot, so the
    // window must be as large as the stage.
    int stars = 0;
    for (const float x : {24.f, 43.5f, 63.f, 82.5f, 102.f}) {
        const Point centre = cell.localToGlobal({x, 136});
        stars += screen.at(static_cast<int>(centre.x), static_cast<int>(centre.y)).r > 220;
    }
    return stars;
}

TEST(Awards, ShowEachGamesLevelAndLeadOnlyToTheUnplayed)
{
    // Both levels lie outside the range of five stars: 77 has to show as five and -4 as none.
    const Json levels = {{{"fcode", "F9002"}, {"lv", 77}}, {{"fcode", "F9003"}, {"lv", -4}}};
    TestPhone phone(fullPortal(gameInfo({{"lv_list", levels}})));
    phone.goToHub();
    for (const int level : {0, 2}) {
        // Sets the player's experience to the start of the level, which the last cell then has to
        // show.
        BoardMgr::getInstance().setExp(BoardMgr::startOf(level));
        phone.tap("gameListBtn");
        phone.wait(1s);
        const Bitmap screen = phone.screenshot();
        std::vector<int> stars;
        for (const AwardObj* cell : phone.findAll<AwardObj>()) {
            stars.push_back(starsOf(screen, *cell));
            phone.tap(*cell);
            // Some cells open a panel when tapped. It is closed at once, or it would cover the
            // cells still to be tapped.
            if (hasPanel(phone))
                closePanel(phone);
        }
        EXPECT_EQ(stars, (std::vector{0, 5, 0, 0, level}));
        phone.closePopups();
    }
    const std::string cake = STORE + CAKE_ATELIER;
    const std::string garden = STORE + "org.example.ivel.stargarden";
    // Each pass taps all five cells, but only two of them lead to the store, the same two both
    // times.
    EXPECT_EQ(phone.urls(), (Names{cake, garden, cake, garden}));
    for (const char* name : {"F9001G.png", "F9002.png", "F0001.png", "title.F9001E.png"})
        EXPECT_TRUE(phone.storage().exists(SHARED_CACHE + "/com.oru.gv/.img/" + name)) << name;
}

TEST(Awards, AHugeListIsCutShortAndLaidOutFiveToARow)
{
    TestPhone phone(fullPortal(gameInfo({{"new_list", Json(20'000, Json{{"fcode", "F7"}})}})));
    phone.goToHub();
    EXPECT_LE(BoardMgr::getInstance().getNewList().size(), 200u);
    // Eleven entries make rows of five, five and one. The last row is outside the view, so its
    // cell is not found below.
    BoardMgr::getInstance().getNewList().resize(11);
    phone.tap("gameListBtn");
    phone.wait(1s);
    const auto cells = phone.findAll<AwardObj>();
    ASSERT_EQ(cells.size(), 10u) << "the third row lies outside the view";
    // Index 6 is column 1 of row 1, counted from 0, so the position shows a column width of 130
    // and a row height of 160.
    EXPECT_EQ(cells[6]->position(), (Point{130, 160}));
}

TEST(Promotions, EveryPictureOfThePortalArrivesInEveryLanguage)
{
    const std::pair<Lang, std::string> languages[] = {{Lang::ko, "ko"}, {Lang::en, "en"}, {Lang::ja, "ja"}};
    for (const auto& [lang, code] : languages) {
        PhoneOptions options = fullPortal(Json::object(), lang);
        options.screen = {1200, 720};
        TestPhone phone(options);
        // Waits 0.6 seconds for the screen to settle, then stores a screenshot named after the
        // step and the language.
        const auto shoot = [&, suffix = "-" + code](const std::string& name) {
            phone.wait(0.6s);
            phone.screenshot("ads-" + name + suffix);
        };
        // From here on it is one continuous session in which each step relies on the one before: a
        // popup must be closed or tapped before the next can be photographed.
        phone.goToTitle();
        shoot("house-banner");
        arriveAtHub(phone);
        shoot("interstitial");
        closePanel(phone);
        shoot("new-games");
        phone.tap("xBtn");
        shoot("notice");
        phone.tapAt(CENTRE);
        shoot("offerwall");
        closePanel(phone);
        shoot("second-notice");
        phone.closePopups();
        shoot("hub");
        phone.back();
        shoot("exit");
        phone.back();
        phone.tap("gameListBtn");
        shoot("awards");
        phone.closePopups();
        ads().showVideoAd("rand_star");
        phone.wait(2s);
        shoot("video");
        phone.closePopups();
        phone.tap("evtBtn");
        shoot("offer");
        phone.tapAt(CENTRE);
        shoot("store");

        // Fetches each requested picture once more, so one the portal cannot answer is reported
        // with its address.
        for (const auto& request : phone.http().requests(".png"))
            EXPECT_TRUE(phone.http().fetch(request)) << request.url;
    }
}

} // namespace
} // namespace ivel::test
