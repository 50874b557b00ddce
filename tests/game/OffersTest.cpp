/*
 * Plays the promotion of another app through a simulated phone: the event button at the hub, the
 * panel it opens, the reward for an install or a run, and the reports sent over HTTP. The first
 * tests follow the reward and the choice of the offer. The later ones measure where the button
 * stands, since popups and screens claim areas through Scope objects and the button must move off,
 * shrink back or hide as claims come and go. The parameterised fixture repeats its layout checks
 * for each language and banner height, and its helpers compare the button's bounds with everything
 * else on show.
 */
#include "AdsFixture.h"
#include "DollCover.h"
#include "game/Game.h"
#include "game/StageSize.h"
#include "game/manager/AniMgr.h"
#include "game/manager/StarMgr.h"
#include "game/objects/CateObj.h"
#include "game/objects/ColorObj.h"
#include "game/objects/StarObj.h"
#include "game/objects/ThumbObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharSp.h"
#include "game/screens/hub/EventPost.h"
#include "game/ui/PopCartoonDeco.h"
#include "game/ui/PopDeco.h"
#include "game/ui/PopImgNotice.h"
#include "support/Pixels.h"

namespace ivel::test {
namespace {

// Compared word for word with the toasts, so a new wording of the message has to be carried over
// here.
const std::string AD_FREE_TOAST = "Interstitial ads will be removed from now on.";

/// Each as "flag type application".
Names reportsOf(TestPhone& phone)
{
    // The reward type is dumped as JSON, so a number reads as a bare 1 while a string would come
    // out in quotes. The expected texts below therefore pin the type of the field as well as its
    // value.
    Names reports;
    for (const auto& request : phone.http().requests("adoru_action")) {
        const Json info = objectOf(request)["info"];
        reports.push_back(info["flag"].get<std::string>() + " " + info["reward_type"].dump() + " " +
                          info["reward_app"].get<std::string>());
    }
    return reports;
}

// Leaves the phone just after the tap in the middle of the 800 by 480 stage, with the offer's
// panel open. The half second lets the panel appear, as the second tap would otherwise go to the
// hub beneath it.
void takeOffer(TestPhone& phone)
{
    phone.tap("evtBtn");
    phone.wait(0.5s);
    phone.tapAt({400, 240});
}

// The offer is taken twice, first backed out of and then carried through. Hence two install_click
// reports are expected, but one view and one reward, and the ad-free state must still be off after
// the first attempt.
TEST(Offers, AnInstallEndsInTheAdFreeStateAndItsStars)
{
    TestPhone phone(fullPortal());
    phone.chance().fix(ScriptedChance::NEVER);
    phone.goToHub();
    // Read after the arrival, so that the difference of 50 below holds nothing the way to the hub
    // may have granted.
    const int before = BoardMgr::getInstance().getExp();
    takeOffer(phone);
    closePanel(phone);
    EXPECT_FALSE(ads().getAdFreeFlag()) << "back without installing";

    phone.tapAt({400, 240});
    phone.tapText("Install");
    phone.wait(15s);
    EXPECT_TRUE(ads().getAdFreeFlag());
    EXPECT_FALSE(phone.shows("xBtnA") || phone.shows("evtBtn"));
    EXPECT_EQ(BoardMgr::getInstance().getExp() - before, 50);
    EXPECT_EQ(toastsOf(phone), (Names{AD_FREE_TOAST, "Received 50 free stars!"}));
    EXPECT_EQ(reportsOf(phone), (Names{"adoru_view 1 " + CAKE_ATELIER, "install_click 1 " + CAKE_ATELIER,
                                       "install_click 1 " + CAKE_ATELIER, "install_reward 1 " + CAKE_ATELIER}));
    EXPECT_TRUE(phone.storage().exists("com.oru.adoru.cakeatelier-install-en.png"));

    // Leaving and returning is when a finished install or run could be noticed again. The toast
    // count has to stay at the two from the first payment.
    phone.deactivate();
    phone.activate();
    EXPECT_EQ(toastsOf(phone).size(), 2u) << "paid once";
}

TEST(Offers, AnInstallBetweenTwoRunsIsPaidOnArrival)
{
    TestPhone phone(fullPortal());
    phone.goToHub();
    takeOffer(phone);
    // Puts the app on the phone directly, without the panel's Install button, so the reward is
    // still owed when the next arrival looks for it.
    phone.surroundings().apps.install(CAKE_ATELIER);
    phone.frames(2);
    // Drops the first run's view and click reports. The list checked at the end then holds only
    // what the second arrival sends.
    phone.http().forget();

    phone.goToHub();
    EXPECT_TRUE(ads().getAdFreeFlag());
    EXPECT_FALSE(phone.shows("evtBtn"));
    EXPECT_EQ(reportsOf(phone), Names{"install_reward 1 " + CAKE_ATELIER});
}

// The app is on the phone before the hub chooses its offer, so it is offered as a run, type 2 in
// the reports, where an install is type 1. Payment comes on "Go back", not on the tap that starts
// the app, and brings the ad-free toast alone.
TEST(Offers, ARunIsPaidOnTheReturnWithoutStars)
{
    TestPhone phone(fullPortal());
    phone.launch();
    phone.surroundings().apps.install(CAKE_ATELIER);
    phone.goToHub();
    takeOffer(phone);
    EXPECT_FALSE(ads().getAdFreeFlag());
    phone.tapText("Go back");
    phone.frames(2);
    EXPECT_TRUE(ads().getAdFreeFlag());
    EXPECT_EQ(toastsOf(phone), Names{AD_FREE_TOAST});
    EXPECT_EQ(reportsOf(phone), (Names{"adoru_view 2 " + CAKE_ATELIER, "run_reward 2 " + CAKE_ATELIER}));
}

// An install goes before a run, whatever the order of the rows. In the first case a is installed
// and could be run, yet b, which can still be installed, gives "get-b". In Japanese b is passed
// over for its "N" abroad, which leaves "get-c". In the fifth case nothing is left to install, a
// is running already and b pays no run, so "run-c" remains.
TEST(Offers, AreChosenByLanguageAndByWhatThePhoneHas)
{
    const auto row = [](const std::string& app, const char* install, const char* run, const char* abroad) {
        // The English run picture has the same name in each row, so "run-en" proves that the
        // English picture was loaded but not for which app.
        return Json{{"package_name", app},      {"install_reward", install},  {"run_reward", run},
                    {"enActiveYN", abroad},     {"img_glivel", "get-" + app}, {"img_run_kx", "run-" + app},
                    {"img_run_kx_en", "run-en"}};
    };
    const Json rows = {row("a", "N", "Y", "Y"), row("b", "Y", "N", "N"), row("c", "Y", "Y", "Y")};
    struct Case
    {
        Lang lang;
        Names installed;
        Names running;
        // Below zero the player still sees ads. Otherwise the player is ad-free with the stars at
        // which that level starts: level 4 still gets an offer, level 5 none.
        int adFreeAtLevel;
        std::string picture;
    };
    const Case cases[] = {{Lang::ko, {"a"}, {}, -1, "get-b"},
                          {Lang::ja, {"a"}, {}, 4, "get-c"},
                          {Lang::ja, {"a"}, {}, 5, ""},
                          {Lang::en, {"a", "c"}, {}, -1, "run-en"},
                          {Lang::ko, {"a", "b", "c"}, {"a"}, -1, "run-c"},
                          {Lang::en, {"c"}, {"c"}, -1, ""}};
    for (const Case& some : cases) {
        TestPhone phone(fullPortal({{"versionCheck", {{"install_applist", rows}}}}, some.lang));
        phone.goToTitle();
        for (const auto& app : some.installed)
            phone.surroundings().apps.install(app);
        for (const auto& app : some.running)
            phone.surroundings().apps.start(app);
        ads().setAdfree(some.adFreeAtLevel >= 0);
        BoardMgr::getInstance().setExp(BoardMgr::startOf(some.adFreeAtLevel));

        // Asks for the offer directly, because the phone has gone no further than the title and
        // the stars, the flag and the apps had to be set first.
        ads().isAdoru();
        const auto loads = phone.http().requests("/upload/ad_oru/");
        EXPECT_EQ(loads.empty() ? "" : loads[0].url.substr(loads[0].url.rfind('/') + 1), some.picture);
        EXPECT_EQ(phone.shows("evtBtn"), !some.picture.empty());
        // Taking the button away must not make room for another offer, so the second request has
        // to leave the place empty.
        ads().removeAdFreeBtn();
        ads().isAdoru();
        EXPECT_FALSE(phone.shows("evtBtn")) << "one offer a run";
    }
}

/// Two popups over the event button's place and one that tucks it away, opened and closed in every order.
TEST(Offers, TheEventButtonKeepsOffThePopupsOverItsPlaceInAnyOrder)
{
    TestPhone phone(fullPortal());
    phone.goToHub();
    const Point place = phone.boundsOf("evtBtn").centre();
    // A ten by ten area around the button's middle, so the button cannot clear it without moving.
    const Rect over{place.x - 5, place.y - 5, 10, 10};

    enum Held
    {
        FIRST_OVER,
        SECOND_OVER,
        TUCKED,
    };
    // Both arrays start in ascending order because next_permutation stops at the last one in that
    // order. This way each of the 6 opening orders meets each of the 6 closing orders, 36 in all.
    std::array<Held, 3> opening{FIRST_OVER, SECOND_OVER, TUCKED};
    do {
        std::array<Held, 3> closing{FIRST_OVER, SECOND_OVER, TUCKED};
        do {
            std::array<Scope, 3> scopes;
            std::array<bool, 3> open{};
            // Tucking outranks the two areas: while it is held the button is hidden, whatever else
            // is open. With only areas open it must show clear of them, and with nothing open it
            // must be back at exactly its first place.
            const auto expectWhere = [&] {
                if (open[TUCKED]) {
                    EXPECT_FALSE(phone.shows("evtBtn"));
                    return;
                }
                // An ASSERT returns from this lambda alone, so the loops go on with the next step
                // after a failure.
                ASSERT_TRUE(phone.shows("evtBtn"));
                const Point at = phone.boundsOf("evtBtn").centre();
                if (open[FIRST_OVER] || open[SECOND_OVER])
                    EXPECT_FALSE(phone.boundsOf("evtBtn").intersects(over)) << at.x << ", " << at.y;
                else
                    EXPECT_EQ(at, place);
            };
            for (const Held held : opening) {
                open[held] = true;
                if (held == TUCKED)
                    ads().tuckAdfreeBtn(scopes[held]);
                else
                    ads().keepAdfreeBtnOff(over, scopes[held]);
                expectWhere();
            }
            for (const Held held : closing) {
                open[held] = false;
                // Clearing the scope is what ends its claim, and the other two stay in force.
                scopes[held].clear();
                expectWhere();
            }
        } while (std::ranges::next_permutation(closing).found);
    } while (std::ranges::next_permutation(opening).found);
}

/// The hub draws the button smaller than in its corner. What lies over it is reckoned from what shows, every area that
/// is open counts, and in its corner it is whole again.
TEST(Offers, TheEventButtonIsKeptOffByWhatLiesOnItAsItShows)
{
    TestPhone phone(fullPortal());
    phone.goToHub();
    const Rect shown = phone.boundsOf("evtBtn");
    // The corner is recognised by the button's centre and by its full size, about 96 by 98, so a
    // button that moved there but stayed small fails too.
    const auto expectInTheCorner = [&phone](const std::string& why) {
        const Rect corner = phone.boundsOf("evtBtn");
        EXPECT_EQ(corner.centre(), (Point{745, 55})) << why;
        EXPECT_NEAR(corner.width, 96, 1) << why;
        EXPECT_NEAR(corner.height, 98, 1) << why;
    };
    // The checks below need the hub's button to be clearly smaller than the whole one. Otherwise
    // the area beside it would not tell the visible bounds from the full ones.
    ASSERT_LT(shown.width, 90);

    Scope beside;
    // Starts 4 to the right of the visible edge, which is outside what shows but inside the button
    // at full size. Were the full size used, the button would leave its place here.
    ads().keepAdfreeBtnOff({shown.x + shown.width + 4, shown.y, 10, shown.height}, beside);
    EXPECT_EQ(phone.boundsOf("evtBtn"), shown) << "beside what shows, though over the whole button";

    Scope over;
    Scope elsewhere;
    ads().keepAdfreeBtnOff({shown.centre().x - 5, shown.centre().y - 5, 10, 10}, over);
    expectInTheCorner("under a popup");
    // Does not touch the button at all. If the newest area replaced the earlier ones, the button
    // would return to its hub place while the first popup still lies over it.
    ads().keepAdfreeBtnOff({300, 300, 10, 10}, elsewhere);
    expectInTheCorner("under a popup, with another one elsewhere above it");
    over.clear();
    EXPECT_EQ(phone.boundsOf("evtBtn"), shown) << "only the one elsewhere left";

    // The setup screen asks for no place of its own.
    phone.tap("nameBg");
    phone.settle();
    ASSERT_TRUE(phone.shows("selectStart"));
    expectInTheCorner("on the setup screen");
    phone.tap("selectStart");
    phone.settle();
    EXPECT_EQ(phone.boundsOf("evtBtn"), shown) << "back at the hub";
}

/// A language, and the height of the banner's strip. The contest's samples crown two queens, so the hub's post
/// stands with them.
class EventButtonLayout : public testing::TestWithParam<std::tuple<Lang, int>>
{
protected:
    EventButtonLayout()
    {
        // The screen, the answer to GetDp and the stored file have to be there before goToHub. An
        // answer of 400 goes with the strip of 44 and 600 with that of 64, which the first test
        // checks against Game::adMaskY().
        phone.options().screen = {1200, 720};
        phone.native().answer("GetDp", strip() == 44 ? 400 : 600);
        phone.storage().write("com.oru.glivel.guide1", {});
        phone.goToHub();
        phone.chance().fix(ScriptedChance::NEVER);
    }

    static Lang language() { return std::get<0>(GetParam()); }
    static int strip() { return std::get<1>(GetParam()); }

    // Static, as it is called while the phone member is being built. It may use the test's
    // parameter but none of the fixture's members.
    static PhoneOptions options()
    {
        PhoneOptions options = fullPortal(Json::object(), language());
        options.samples = true;
        return options;
    }

    /// Neither covers the control, nor keeps a finger from it.
    void expectClear(std::string_view control, int index = 0)
    {
        ASSERT_TRUE(phone.shows("evtBtn"));
        EXPECT_FALSE(phone.boundsOf("evtBtn").intersects(phone.boundsOf(control, index))) << control;
        EXPECT_TRUE(phone.canTap(control)) << control;
    }

    /// The event button, which waits out of sight while the dolls are zoomed, and the post while it stands, in full
    /// sight, neither over the other nor over a control of the hub, and each within a finger's reach.
    void expectHubClear(bool zoomed = false)
    {
        ASSERT_EQ(phone.shows("evtBtn"), !zoomed);
        // Takes in only what stands at the moment, so a missing post passes unnoticed here. Tests
        // that count on the post look for it themselves.
        std::vector<std::pair<std::string, Rect>> shown;
        if (!zoomed) {
            shown.emplace_back("event button", phone.boundsOf("evtBtn"));
            EXPECT_TRUE(phone.canTap("evtBtn"));
        }
        if (const EventPost* post = phone.find<EventPost>()) {
            shown.emplace_back("post", post->globalBounds());
            EXPECT_TRUE(phone.canTap(*post));
        }
        // The stage without the banner: with a strip of 44 it ends at 436, with 64 at 416.
        // Something lies wholly inside when its overlap with this area is as large as itself.
        const Rect free{0, 0, 800, 480.f - static_cast<float>(strip())};
        const auto area = [](const Rect& some) { return some.width * some.height; };
        for (const auto& [name, bounds] : shown)
            EXPECT_NEAR(area(bounds.intersection(free)), area(bounds), 0.01F)
                << "the " << name << " lies off the screen or on the banner";

        std::vector<std::pair<std::string, Rect>> controls;
        for (const char* control : {"starBg0001", "gameListBtn", "nameBg", "modifyBtn", "lookBtn", "cameraBtn",
                                    "stageBtn", "cartoonBtn", "randomBtn", "resetBtn", "freeStarBtn"}) {
            EXPECT_TRUE(phone.canTap(control)) << control;
            controls.emplace_back(control, phone.boundsOf(control));
        }
        // The tabs' new marks are measured by what they show.
        for (const CateObj* tab : phone.findAll<CateObj>())
            controls.emplace_back("tab", tab->children().front()->globalBounds());
        for (const ThumbObj* cell : phone.findAll<ThumbObj>())
            controls.emplace_back("cell", cell->globalBounds());
        for (const ColorObj* colours : phone.findAll<ColorObj>())
            controls.emplace_back("colour strip", colours->globalBounds());
        // Each pair of shown things is compared once, then each of them with all the controls
        // gathered above.
        for (std::size_t one = 0; one < shown.size(); ++one) {
            const auto& [name, bounds] = shown[one];
            for (std::size_t other = one + 1; other < shown.size(); ++other)
                EXPECT_FALSE(bounds.intersects(shown[other].second)) << "the " << name << " covers the other";
            for (const auto& [control, under] : controls)
                EXPECT_FALSE(bounds.intersects(under)) << "the " << name << " covers the " << control;
        }
    }

    /// Through every moment of the dolls' eight idle poses, the event button hides no more than a toe's worth of them.
    void expectDollsClear()
    {
        // One area goes in, so its result is the first. The share is a fraction, and 0.01 allows
        // one hundredth of the dolls to be hidden.
        const DollCover::Worst worst = cover.worstInIdlePoses({phone.boundsOf("evtBtn")})[0];
        EXPECT_LE(worst.share, 0.01) << "in pose a" << worst.pose;
    }

    /// How many pixels of the top tab's new mark, while it shows, lie under the event button's picture.
    int markUnderTheButton()
    {
        // Counts real pixels instead of comparing bounds, as the two pictures' rectangles may
        // overlap where both are transparent. The mark is the tab's last child only while it is
        // switched on, so it is drawn before being switched off again.
        CateObj& top = *phone.findAll<CateObj>().front();
        top.setNewMark(true);
        const Bitmap mark = drawnAlone(phone, *top.children().back());
        top.setNewMark(false);
        const Bitmap button = drawnAlone(phone, *Sight(phone.engine()).shown(Sight::picture("evtBtn")).at(0));
        return shownInBoth(mark, button);
    }

    // The language and strip height go into the name, so that the six runs of a test do not
    // overwrite each other's pictures.
    void shoot(const std::string& name)
    {
        phone.screenshot("event-button-" + name + "-" + byLang("ko", "ja", "en") + "-" + std::to_string(strip()));
    }

    // Must stay declared before cover, which is built from it, since members are initialised in
    // the order of their declaration.
    TestPhone phone{options()};
    DollCover cover{phone};
};

TEST_P(EventButtonLayout, LeavesThePostTheDollsAndTheHubsControlsInSightNormalAndZoomed)
{
    ASSERT_EQ(Game::adMaskY(), strip());
    ASSERT_TRUE(phone.find<EventPost>());
    EXPECT_EQ(BoardMgr::getInstance().getEvtDataNum(), 2) << "the samples' two queens";
    // Each round zooms in and out again, so the next number of dolls starts from the normal view.
    // The button is expected in the normal view and hidden in the zoomed one.
    for (const int dolls : {3, 2, 1}) {
        SCOPED_TRACE(std::to_string(dolls) + " dolls");
        cover.choose(dolls);
        ASSERT_EQ(AniMgr::getInstance().getCharSp()->activeNum(), dolls);
        shoot("hub-" + std::to_string(dolls));
        expectHubClear();
        expectDollsClear();
        EXPECT_EQ(markUnderTheButton(), 0);
        phone.tap("lookBtn");
        phone.wait(1s);
        shoot("hub-zoomed-" + std::to_string(dolls));
        expectHubClear(true);
        phone.tap("lookBtn");
        phone.wait(1s);
    }
    // Zooms in once more, so the two announcements are opened from the zoomed view, where the post
    // still has to answer a tap.
    phone.tap("lookBtn");
    phone.wait(1s);

    // The post hands out its announcements one at a time, and closing one leaves the next waiting.
    // After the second the post itself must be gone.
    for (const std::string heading : {"winBgF", "caQueenMark"}) {
        phone.tap(*phone.find<EventPost>());
        phone.wait(1s);
        EXPECT_TRUE(phone.shows(heading));
        EXPECT_FALSE(phone.shows("evtBtn")) << "the announcement covers the whole screen";
        shoot("hub-" + heading);
        phone.tap("xBtn");
        phone.wait(0.5s);
        shoot("hub-zoomed-waiting-" + std::to_string(BoardMgr::getInstance().getEvtDataNum()));
    }
    EXPECT_FALSE(phone.find<EventPost>());
    // Leaves the zoom, because expectHubClear without an argument expects the button in sight.
    phone.tap("lookBtn");
    phone.wait(1s);
    shoot("hub-waiting-0");
    expectHubClear();

    // It stands above the hub's own popups, clear of their frames, and comes back when they close.
    const Point atItsPlace = phone.boundsOf("evtBtn").centre();
    // How to open a popup, the name of its picture, the parts the button must keep off, and the
    // control that closes it.
    struct Over
    {
        std::function<void()> open;
        std::string shot;
        std::vector<std::string_view> clear;
        std::string_view close;
    };
    const Over popups[] = {
        {[this] { phone.tap("freeStarBtn"); }, "hub-video-question", {"popBgS", "yesBtn", "noBtn"}, "noBtn"},
        {[this] { phone.find<Game>()->showCustomPopup("tip", "game"); }, "hub-tip", {"descPopBg", "yesBtn"}, "yesBtn"},
    };
    for (const auto& [open, shot, clear, close] : popups) {
        open();
        phone.wait(0.5s);
        shoot(shot);
        for (const std::string_view control : clear)
            expectClear(control);
        phone.tap(close);
        phone.wait(0.5s);
        EXPECT_EQ(phone.boundsOf("evtBtn").centre(), atItsPlace) << shot;
    }

    phone.tap("evtBtn");
    EXPECT_TRUE(phone.shows("xBtnA"));
}

/// Stars leap from where the player earns them and land on the floor, where a tap collects them.
TEST_P(EventButtonLayout, TakesNoTapAimedAtALandedStar)
{
    // Lifts the fixed value set by the fixture, under which every draw would come out the same and
    // the stars would not scatter.
    phone.chance().fix(std::nullopt);
    BoardMgr::getInstance().setExp(BoardMgr::startOf(4));
    const Rect button = phone.boundsOf("evtBtn");
    // The second entry is the random button, the launch at which the one picture is taken. The
    // cells and dolls follow, each by its centre.
    std::vector<Point> launches{{400, 240}, phone.boundsOf("randomBtn").centre()};
    for (const ThumbObj* cell : phone.findAll<ThumbObj>())
        launches.push_back(cell->globalBounds().centre());
    for (const CharAni* doll : phone.findAll<CharAni>())
        launches.push_back(doll->globalBounds().centre());

    int landed = 0;
    for (int round = 0; round < 3; ++round) {
        for (const Point from : launches) {
            StarMgr::getInstance().makeStar(from.x, from.y, 10);
            phone.wait(2.5s);
            if (round == 0 && from == launches[1])
                shoot("stars");
            // The uppermost first, since stars land on one another.
            for (std::vector<StarObj*> stars = phone.findAll<StarObj>(); !stars.empty(); stars.pop_back()) {
                // The star is read again after the tap, so the list may be worked through only as
                // long as a tapped star still exists. Those no longer on the floor are passed
                // over.
                StarObj& star = *stars.back();
                if (!star.onFloor())
                    continue;
                ++landed;
                const Rect bounds = star.globalBounds();
                EXPECT_FALSE(bounds.intersects(button))
                    << "a star at " << bounds.centre().x << ", " << bounds.centre().y;
                phone.tapAt(bounds.centre());
                EXPECT_FALSE(star.onFloor());
            }
            // Had one of the taps reached the event button, the offer's panel with its own closing
            // button would be open now.
            EXPECT_FALSE(phone.shows("xBtnA"));
            phone.wait(1s);
        }
    }
    // Guards against a run in which too few stars land, where the checks inside the loop would
    // prove little or nothing.
    EXPECT_GE(landed, 300);
}

/// The first arrival of a run stacks the new games, the notices and the tip, and the player closes them from the top.
TEST_P(EventButtonLayout, StaysOffThePopupsOfAFirstArrivalAsTheyClose)
{
    const Point atItsPlace = phone.boundsOf("evtBtn").centre();
    // The fixture has already been to the hub with its popups out of the way, so the phone is
    // closed and the arrival repeated with the popups left standing.
    phone.close();
    arriveAtHub(phone);
    int closed = 0;
    for (;; ++closed) {
        // Ends the otherwise endless loop should a popup refuse to close.
        ASSERT_LT(closed, 10);
        shoot("first-arrival-" + std::to_string(closed));
        const Rect button = phone.boundsOf("evtBtn");
        std::vector<Rect> frames;
        for (const char* frame : {"descPopBg", "popBgS", "xBtn"})
            for (int index = 0; index < phone.count(frame); ++index)
                frames.push_back(phone.boundsOf(frame, index));
        if (const PopImgNotice* notice = phone.find<PopImgNotice>())
            frames.push_back(notice->picture().globalBounds());
        // Under the new games, which lie above it, it takes no touch.
        if (phone.canTap("evtBtn")) {
            for (const Rect& frame : frames)
                EXPECT_FALSE(button.intersects(frame)) << "after " << closed << " closed";
        }
        // Goes from the top down: an open panel is closed by the back key, then a popup with a
        // cross, then one with only a yes button. When none of them can be tapped the hub is free
        // and the loop ends.
        if (hasPanel(phone))
            phone.back();
        else if (phone.canTap("xBtn"))
            phone.tap("xBtn");
        else if (phone.canTap("yesBtn"))
            phone.tap("yesBtn");
        else
            break;
        phone.wait(0.6s);
    }
    EXPECT_GE(closed, 4) << "the new games, an image notice, a text notice and the tip";
    EXPECT_EQ(phone.boundsOf("evtBtn").centre(), atItsPlace);
    expectHubClear();
}

// Walks from the hub to the studio, the photo, its stickers and the contest board, then back. The
// button's place in the studio is the measure throughout, because the photo popup must leave it
// there and the returns must restore it.
TEST_P(EventButtonLayout, StepsAsideForThePhotoAndTheBoard)
{
    phone.tap("cameraBtn");
    phone.settle();
    shoot("studio");
    const char* const studioControls[] = {"backBtn", "boardBtn", "photoStartBtn"};
    for (const char* control : studioControls)
        expectClear(control);
    const Rect inTheStudio = phone.boundsOf("evtBtn");
    phone.tap("photoStartBtn");
    phone.wait(2s);
    shoot("photo");
    EXPECT_EQ(phone.boundsOf("evtBtn"), inTheStudio) << "where the result popup keeps it";
    for (const char* control : {"xBtn", "uploadBtn", "decoBtn", "saveBtn", "shareBtn"})
        expectClear(control);
    // Under the popup's veil the studio's own buttons take no taps, but they show.
    for (const char* control : studioControls)
        EXPECT_FALSE(inTheStudio.intersects(phone.boundsOf(control))) << control;

    phone.tap("decoBtn");
    phone.wait(1s);
    shoot("stickers");
    EXPECT_FALSE(phone.shows("evtBtn")) << "the panel's column has no room for it";
    for (const char* control : {"extIcon0000", "resetBtnS", "doneBtnS"})
        EXPECT_TRUE(phone.canTap(control)) << control;
    phone.tap("extIcon0000");
    EXPECT_EQ(phone.find<PopDeco>()->getDecoList().size(), 1U);
    phone.tap("doneBtnS");
    phone.wait(0.5s);
    EXPECT_EQ(phone.boundsOf("evtBtn"), inTheStudio) << "back with the panel closed";

    phone.tap("uploadBtn");
    phone.waitFor("yesBtn");
    phone.tap("yesBtn");
    phone.settle();
    shoot("board");
    expectClear("orderMainBtn");
    // The open menu hides the button, and choosing an entry closes the menu and brings it back.
    // The entries are tried without being chosen first, since a choice would end the menu.
    phone.tap("orderMainBtn");
    EXPECT_FALSE(phone.shows("evtBtn")) << "the open menu lies over it";
    shoot("board-menu");
    for (int number = 4; number >= 0; --number)
        EXPECT_TRUE(phone.canTap("orderBtn" + std::to_string(number))) << number;
    phone.tap("orderBtn1");
    phone.wait(0.5s);
    expectClear("orderMainBtn");

    phone.tap("backBtn");
    phone.settle();
    EXPECT_EQ(phone.boundsOf("evtBtn"), inTheStudio) << "back in the studio";
    phone.tap("evtBtn");
    EXPECT_TRUE(phone.shows("xBtnA"));
}

// The places form one journey, so their order matters: each step starts where the tap at the end
// of the round before has left the phone. The closing cross ends the level and vote popups, while
// the stage and the maker first go back from the screen before.
TEST_P(EventButtonLayout, LeavesEveryControlUnderItsCornerWithinReach)
{
    struct Place
    {
        std::string name;
        std::function<void()> goThere;
        /// Each lay under the corner; the first is tapped.
        std::vector<std::string_view> controls;
        // When set, the button has to be hidden instead of standing clear of the listed controls.
        bool tucked = false;
    };
    // The door is captured as a view and read only when the step runs, so it must name text that
    // lives that long, as the literals below do.
    const auto open = [this](std::string_view door) {
        return [this, door] {
            phone.tap(door);
            phone.settle();
            phone.wait(2s);
        };
    };
    const auto back = [this] {
        phone.tap("backBtn");
        phone.settle();
    };
    const Place places[] = {
        {"level",
         [this] {
             phone.tap("starBg");
             phone.wait(0.5s);
         },
         {"xBtn"},
         true},
        {"vote",
         [this] {
             phone.find<Game>()->showCustomPopup("randvote");
             phone.wait(1s);
         },
         {"xBtn"},
         true},
        {"studio", open("cameraBtn"), {"frameThumb0000"}},
        {"stage",
         [&] {
             back();
             open("stageBtn")();
         },
         {"danceThumb0000"}},
        {"maker",
         [&] {
             back();
             open("cartoonBtn")();
         },
         {"caThumb0000"}},
        {"viewer",
         [this] {
             phone.tap("caSartBtn");
             phone.wait(1s);
         },
         {"caSaveBtn", "caUploadBtn", "caDecoBtn", "shareBtn", "xBtn"}},
        {"strip-stickers",
         [this] {
             phone.tap("caDecoBtn");
             phone.wait(1s);
         },
         {"thumbBg0000", "resetBtnS", "doneBtnS"},
         true},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        place.goThere();
        shoot(place.name);
        if (place.tucked)
            EXPECT_FALSE(phone.shows("evtBtn")) << "a popup of its own lies over the corner";
        else
            for (const std::string_view control : place.controls)
                expectClear(control);
        EXPECT_TRUE(phone.canTap(place.controls.front()));
        // At its middle, where a player aims.
        phone.tapAt(phone.boundsOf(place.controls.front()).centre());
        phone.wait(1s);
    }
    // The last round's tap went to the first sticker cell. One sticker on the strip shows that the
    // tap really reached it.
    EXPECT_EQ(phone.find<PopCartoonDeco>()->getDecoList(0, 0, 10000).size(), 1U);
}

/// As "ko_44".
std::string nameOf(const testing::TestParamInfo<std::tuple<Lang, int>>& each)
{
    // The suite's names may hold only letters, digits and underscores and must differ, which
    // language and strip height together ensure.
    const Lang lang = std::get<0>(each.param);
    return std::string(lang == Lang::ko   ? "ko"
                       : lang == Lang::ja ? "ja"
                                          : "en") +
           "_" + std::to_string(std::get<1>(each.param));
}

// Three languages times two strip heights make six runs of each test of the fixture.
INSTANTIATE_TEST_SUITE_P(, EventButtonLayout,
                         testing::Combine(testing::Values(Lang::ko, Lang::ja, Lang::en), testing::Values(44, 64)),
                         nameOf);

} // namespace
} // namespace ivel::test
