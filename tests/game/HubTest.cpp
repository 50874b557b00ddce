/*
 * Plays through the hub as a player would, by taps, typing and waits, and checks what shows, what
 * is saved and what is asked of the server. Most tests hand their server data to `reachSetup`,
 * enter with `start` and close the popups themselves; `comeBack` goes round through the setup
 * screen for another arrival. Tests that need no such data go straight to the hub. The
 * parameterised layout test repeats the tour for three languages and strip heights.
 */
#include "AtHub.h"
#include "desktop/standins/Surroundings.h"
#include "game/manager/ExtItemMgr.h"
#include "game/manager/LocalFile.h"
#include "game/manager/SaveMgr.h"
#include "game/screens/InCartoon.h"
#include "game/screens/InPhoto.h"
#include "game/screens/InSetup.h"
#include "game/screens/InStage.h"
#include "game/screens/hub/EventPost.h"
#include "game/screens/hub/WardrobeTabs.h"

namespace ivel::test {
namespace {

class Hub : public HubPlayer
{
protected:
    using HubPlayer::HubPlayer;

    // `gameInfo` is the data the game gets on leaving the title, such as notices, queens or the
    // star bonus. It has to be given here, before the hub is entered.
    void reachSetup(const Json& gameInfo = Json::object())
    {
        leaveTitle(gameInfo);
        phone.settle();
    }

    /// Arrives, and leaves open the popups that the hub has raised.
    void start()
    {
        // Needs the setup screen to be showing.
        phone.tap("selectStart");
        phone.wait(2.5s);
        // Closes the system's own panels one by one with the back key. The game's popups stay,
        // because the callers check which of them came.
        while (phone.surroundings().panels.hasModal()) {
            phone.back();
            phone.wait(0.6s);
        }
    }

    void comeBack()
    {
        // The name plate leads back to the setup screen. It must be tappable, so popups have to be
        // closed before this is called.
        phone.tap("nameBg");
        phone.settle();
        start();
    }

    static const std::string& nick() { return SaveMgr::getInstance().getNick(); }
};

TEST_F(Hub, ANewPlayerDressesUpLevelsUpAndFindsItAllAgain)
{
    phone.options().lang = Lang::ko;
    phone.goToTitle();
    phone.tap("intro0000");
    phone.waitFor("selectStart");
    phone.settle();
    // The Korean default nickname is the text to tap; the line break in the new one ends the edit.
    phone.tapText("패션이벨");
    phone.retype("꽃별이\n");
    phone.tap("selectMan2");
    phone.tap("selectStart");
    phone.settle();

    for (int tab = 0; tab < CATE_LEN; ++tab) {
        openTab(tab);
        const Category category = categoriesOfTab(tab).back();
        tapCell(category, 1);
        EXPECT_EQ(outfit().items[category], 1) << tab;
        // The colour swatches sit above the banner's strip, so the tap moves up with it: with a
        // strip of 64 it lands at y = 386. This swatch stands for colour 2 on each of these tabs,
        // as checked after the loop.
        if (tab <= CATE_LIPS)
            phone.tapAt({735, 450.f - Game::adMaskY()});
    }
    EXPECT_EQ(std::tuple(outfit().hairColor, outfit().eyesColor, outfit().lipsColor), std::tuple(2, 2, 2));

    // With luck, every cell holds stars.
    phone.chance().fix(0.035);
    // Trying on skins yields the stars, and collecting them raises the level. The limit of 30
    // rounds makes a hub that pays no stars fail the assertion below instead of looping for ever.
    for (int round = 0; round < 30 && board().getLevel() == 0; ++round) {
        openTab(CATE_SKIN);
        for (int skin = 0; skin < 6; ++skin)
            tapCell(CATE_SKIN, skin);
        collectStars();
    }
    ASSERT_TRUE(phone.shows("starPopBg"));
    // No more stars from here on, so the cells can be tapped without side effects.
    phone.chance().fix(ScriptedChance::NEVER);
    phone.settle();
    openTab(CATE_ONE);
    tapCell(CATE_ONE, 100);
    const Outfit worn = outfit();
    EXPECT_EQ(worn.items[CATE_ONE], 100);

    // What follows can only come from storage: nickname, number of dolls, outfit, level and the
    // marks on new items.
    phone.close();
    phone.goToHub();
    EXPECT_TRUE(phone.showsText("꽃별이"));
    EXPECT_EQ(dolls().activeNum(), 2);
    EXPECT_EQ(outfit(), worn);
    EXPECT_TRUE(phone.shows("starNum0001"));
    // The new-item marks count the level items from 0, so wearing item 100 clears mark 0 and
    // leaves mark 1.
    EXPECT_FALSE(ExtItemMgr::getInstance().isNewItem(CATE_ONE, 0));
    EXPECT_TRUE(ExtItemMgr::getInstance().isNewItem(CATE_ONE, 1));
}

TEST_F(Hub, TheNicknameHasTwelveCharactersAtMostAndIsNeverEmpty)
{
    phone.options().lang = Lang::ja;
    phone.goToTitle();
    reachSetup();
    EXPECT_FALSE(SaveMgr::getInstance().isSave());
    phone.tap("modifyBtn");
    // Opening the edit is enough to save, before anything has been typed.
    EXPECT_TRUE(phone.keyboardUp() && SaveMgr::getInstance().isSave());
    // Thirteen characters are typed and the thirteenth is cut off.
    phone.retype("あいうえおかきくけこさしす\n");
    EXPECT_EQ(nick(), "あいうえおかきくけこさし");

    phone.wait(0.4s);
    phone.tap("modifyBtn");
    phone.retype("");
    // The touch that ends the edit does not begin another.
    phone.tapAt(phone.boundsOf("modifyBtn").centre());
    EXPECT_FALSE(phone.keyboardUp());
    // An empty name falls back to the default of the current language.
    EXPECT_TRUE(phone.showsText("ンイベル"));

    phone.wait(0.4s);
    phone.tap("modifyBtn");
    phone.retype("Mina");
    // Leaves while the keyboard is still up and without a line break: entering the hub must close
    // the edit and keep what was typed.
    start();
    EXPECT_FALSE(phone.keyboardUp());
    phone.goToHub();
    EXPECT_TRUE(phone.showsText("Mina"));
}

TEST_F(Hub, TheSoundSwitchHoldsAcrossScreens)
{
    reachSetup();
    phone.tap("soundBtn0000");
    start();
    EXPECT_THAT(phone.audio().looping(), testing::IsEmpty());
    phone.closePopups();
    phone.tap("nameBg");
    phone.settle();
    // This button exists only in the off state, so finding it shows that the setting survived the
    // way to the hub and back.
    phone.tap("soundBtn0001");
    EXPECT_THAT(phone.audio().looping(), testing::ElementsAre("music0"));
}

TEST_F(Hub, EveryWayOutButTheNamePlateSavesFirst)
{
    const std::tuple<const char*, const std::type_info&, bool, const char*> ways[] = {
        {"nameBg", typeid(InSetup), false, "music0"},
        {"modifyBtn", typeid(InSetup), true, "music0"},
        {"cameraBtn", typeid(InPhoto), true, "music1"},
        {"stageBtn", typeid(InStage), true, "music1"},
        {"cartoonBtn", typeid(InCartoon), true, "music1"}};
    for (const auto& [button, target, saves, music] : ways) {
        SCOPED_TRACE(button);
        // Each way leads out of the hub, so every case needs a fresh arrival. The writes are
        // cleared afterwards, to count none that the arrival itself made.
        phone.goToHub();
        phone.storage().writes.clear();
        phone.tap(button);
        // Checked right after the tap, before the switch has had time to run. `saves` counts as 0
        // or 1, so a way that saves must write the outfit exactly once.
        EXPECT_EQ(std::ranges::count(phone.storage().writes, OUTFIT_FILE.name), saves);
        phone.wait(1s);
        // Through a reference, `typeid` gives the class of the screen that is really there, not
        // `Screen`.
        const Screen& arrived = *screen();
        EXPECT_EQ(typeid(arrived), target);
        EXPECT_THAT(phone.audio().looping(), testing::ElementsAre(music));
    }
}

TEST_F(Hub, NoticesForThisLanguageAndVersionComeOnceInTheirOrder)
{
    // Rows differ in their English words and in the range of versions they are meant for; the
    // Korean words are filled in throughout.
    const auto notice = [](const char* english, double least, double most) {
        return Json{
            {"type", "notice_new"}, {"desc_k", "공지"}, {"desc_e", english}, {"ver_min", least}, {"ver_max", most}};
    };
    // Two of the five may appear. One has no English words, one starts at version 98 and one ends
    // at 0.5.
    reachSetup({{"notice",
                 {notice("First news", 0, 99), notice("", 0, 99), notice("Too new", 98, 99), notice("Too old", 0, 0.5),
                  notice("Second news", 0, 99)}}});
    start();
    for (const char* words : {"First news", "Second news"}) {
        EXPECT_TRUE(phone.showsText(words));
        phone.tap("yesBtn");
        phone.wait(0.8s);
    }
    EXPECT_EQ(box().key(), "");
    phone.closePopups();
    // A second arrival in the same run must not bring the notices again.
    comeBack();
    EXPECT_EQ(box().key(), "");
}

TEST_F(Hub, OnlyANoticeWithAnActionAsksAQuestion)
{
    // The given members are kept and the common ones added, so a row can leave `data` out
    // altogether or set it to null.
    const auto notice = [](Json row) {
        row.update({{"type", "notice_new"}, {"desc_e", "News"}, {"ver_min", 0}, {"ver_max", 99}});
        return row;
    };
    reachSetup({{"notice",
                 {notice(Json::object()), notice({{"data", nullptr}}), notice({{"data", ""}}),
                  notice({{"data", "https://example.org/"}})}}});
    start();
    // Without `data`, or with null, there is a single button to close the notice. The "no" button
    // comes with those that carry an action.
    for (const bool asks : {false, false, true, true}) {
        EXPECT_EQ(phone.shows("noBtn"), asks);
        phone.tap("yesBtn");
        phone.wait(0.8s);
    }
    EXPECT_EQ(phone.urls(), Names{"https://example.org/"});
}

TEST_F(Hub, TheVoteBonusComesBeforeTheIntroductionAndHintsAfterIt)
{
    // Seven bonus stars bring the bonus popup on the first arrival, in place of the introduction.
    reachSetup({{"star_cnt", 7}});
    start();
    EXPECT_TRUE(phone.shows("descPopBg0001"));
    phone.closePopups();
    collectStars();
    EXPECT_EQ(board().getExp(), 7);

    // Only the introduction asks for held rewards when it closes.
    for (const auto& [draw, tip, requests] : {std::tuple{0.5, true, 1u}, {0.5, false, 1u}, {0.8, true, 1u}}) {
        phone.chance().fix(draw);
        comeBack();
        EXPECT_EQ(phone.shows("descPopBg0000"), tip);
        phone.closePopups();
        EXPECT_EQ(phone.http().requests("upstar").size(), requests);
    }
}

TEST_F(Hub, ThePostAnnouncesEachQueenOnceAndTheQueenWearsHerMark)
{
    // "device-one" is this phone's own id, so its player is the first queen and wears the mark;
    // the second queen is someone else.
    const Json queens = {{"queen", {{"idx", 11}, {"id", "device-one"}}}, {"caqueen", {{"idx", 22}, {"id", "other"}}}};
    reachSetup(queens);
    start();
    phone.closePopups();
    EXPECT_TRUE(phone.shows("winMarkS"));

    // The posts come one after the other. Tapping one stores its number under its own member, and
    // only then does the next appear.
    for (const auto& [member, idx] : {std::pair{"idx", 11}, {"caidx", 22}}) {
        ASSERT_TRUE(phone.find<EventPost>());
        phone.tap(*phone.find<EventPost>());
        EXPECT_EQ(QUEEN_FILE.read()[member].asInt(), idx);
        phone.settle();
    }
    EXPECT_FALSE(phone.find<EventPost>());

    phone.goToTitle();
    // Number 11 is already stored, so no post comes again, and with another id as queen the mark
    // is gone too.
    leaveTitle({{"queen", {{"idx", 11}, {"id", "other"}}}});
    phone.settle();
    EXPECT_FALSE(phone.find<EventPost>() || phone.shows("winMarkS"));
}

TEST_F(Hub, AnAppSwitchKeepsTheMusicDimmedUnderAQueen)
{
    reachSetup({{"queen", {{"idx", 11}, {"id", "other"}}}});
    start();
    phone.closePopups();
    const auto musicVolume = [&] { return phone.audio().last("music0")->volume; };
    phone.tap(*phone.find<EventPost>());
    phone.wait(0.5s);
    // The open queen lowers the music to 0.3. This is asserted first, since the check after the
    // app switch would mean nothing otherwise.
    ASSERT_FLOAT_EQ(musicVolume(), 0.3f);

    phone.deactivate();
    phone.activate();
    EXPECT_EQ(phone.audio().looping(), Names{"music0"});
    EXPECT_FLOAT_EQ(musicVolume(), 0.3f);

    phone.tap("xBtn0000");
    EXPECT_FLOAT_EQ(musicVolume(), 1);
}

/// A language, the height of the banner's strip, and a name for the screenshots.
class HubLayout : public Hub, public testing::WithParamInterface<std::tuple<Lang, int, std::string>>
{
};

TEST_P(HubLayout, ControlsNeitherOverlapNorHideUnderTheBanner)
{
    const auto& [lang, strip, name] = GetParam();
    phone.options().lang = lang;
    phone.options().screen = {1200, 720};
    phone.options().settings.adFlag = strip > 0;
    // The game derives the strip from the screen's dp: 400 gives 44 and 600 gives 64. Both this
    // answer and the ad setting must be in place before the title starts; the assertion on
    // `adMaskY` confirms the result.
    phone.native().answer("GetDp", strip == 44 ? 400 : 600);
    phone.goToTitle();
    reachSetup({{"queen", {{"idx", 1}, {"id", "device-one"}}}});
    phone.screenshot("setup-" + name);
    start();
    phone.closePopups();
    ASSERT_EQ(Game::adMaskY(), strip);

    // Raises the player to the start of level 1, so that the items 100 and 101 below can be worn.
    board().setExp(BoardMgr::startOf(1));
    for (const auto& [clothes, hair, skin, swatch] :
         {std::tuple{100, 1, 6, 617.f}, {101, 0, 3, 676.f}, {0, 1, 0, 735.f}}) {
        phone.tapAt({133, 150});
        phone.wait(0.5s);
        // Hair comes last on purpose: its tab is then open, and the swatch tapped after the loop
        // colours the hair.
        for (const auto& [category, item] :
             {std::pair{CATE_SHOES, clothes}, {CATE_ONE, clothes}, {CATE_SKIN, skin}, {CATE_HAIR, hair}}) {
            openTab(category);
            tapCell(category, item);
        }
        phone.tapAt({swatch, 450.f - static_cast<float>(strip)});
    }
    phone.wait(2s);
    phone.screenshot("hub-" + name);

    // Each control is compared with the post and with the controls before it in the list, then
    // joins them, so every pair is tested once.
    std::vector<Rect> taken{phone.find<EventPost>()->globalBounds()};
    for (const char* control : {"starBg0001", "gameListBtn", "nameBg", "lookBtn", "cameraBtn", "stageBtn", "cartoonBtn",
                                "randomBtn", "resetBtn", "cate00"}) {
        const Rect bounds = phone.boundsOf(control);
        EXPECT_TRUE(phone.canTap(control)) << control;
        // The lowest edge allowed is 416, 436 or 480 for strips of 64, 44 and 0.
        EXPECT_LE(bounds.bottom(), 480 - strip) << control;
        EXPECT_TRUE(std::ranges::none_of(taken, [&](Rect other) { return other.intersects(bounds); })) << control;
        taken.push_back(bounds);
    }
    // The stand-in banner is the phone's drawing, not the hub's.
    phone.engine().systemLayer().setVisible(false);
    phone.engine().render();
    EXPECT_LE(phone.engine().renderer().drawCalls(), 25);
    phone.engine().systemLayer().setVisible(true);

    openTab(CATE_EYES);
    phone.wait(0.5s);
    phone.screenshot("hub-zoom-" + name);

    openTab(CATE_GLASS);
    phone.wait(1s);
    // Opening this tab must bring "cate11" up far enough: with a strip of 64 its top may be at 480
    // - 64 - 70 = 346 at most.
    EXPECT_LE(phone.boundsOf("cate11").y + 70, 480 - strip);
    levelUpTo(2);
    phone.wait(1.6s);
    phone.screenshot("level-up-" + name);
    EXPECT_LE(phone.boundsOf("extHair0001").bottom(), 480 - strip);
    phone.closePopups();
    openTab(CATE_ONE);
    tapCell(CATE_ONE, 104);
    phone.wait(1s);
    phone.screenshot("hub-unlocked-" + name);
}

// Each language is paired with one strip height, so three runs cover all three languages and all
// three heights. The last member also names the test.
INSTANTIATE_TEST_SUITE_P(Languages, HubLayout,
                         testing::Values(std::tuple{Lang::ko, 64, "ko"}, std::tuple{Lang::ja, 44, "ja"},
                                         std::tuple{Lang::en, 0, "en"}),
                         [](const auto& each) { return std::get<2>(each.param); });

} // namespace
} // namespace ivel::test
