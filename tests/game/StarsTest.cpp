/*
 * Follows stars from their making to the experience they bring, and on to the level popup and the
 * items each level marks as new. The hub tests make stars or set the experience through the
 * managers, let simulated time pass and compare the total, often after a restart to prove that it
 * was stored. The title tests go through the item tables of several series and the file that keeps
 * the marks. The managers are singletons shared by the whole application, so a test with several
 * cases resets or restarts them in between.
 */
#include "AtHub.h"
#include "engine/display/Image.h"
#include "game/Run.h"
#include "game/manager/ExtItemMgr.h"
#include "game/manager/LocalFile.h"
#include "game/objects/NumObj.h"
#include "game/objects/StarBtn.h"
#include "game/objects/StarMark.h"
#include "game/objects/ani/StarAni.h"

namespace ivel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Stars : public AtHub
{
protected:
    using AtHub::AtHub;

    static StarMgr& stars() { return StarMgr::getInstance(); }
    static ExtItemMgr& items() { return ExtItemMgr::getInstance(); }

    std::vector<int> numbers()
    {
        std::vector<int> shown;
        for (const NumObj* number : phone.findAll<NumObj>())
            shown.push_back(number->num());
        return shown;
    }

    /// Where the first picture of that name comes among those on show, in drawing order.
    long drawnAt(std::string_view picture)
    {
        const auto images = phone.findAll<Image>();
        const auto found = std::ranges::find_if(images, [&](const Image* image) {
            return image->texture() && image->texture().name().starts_with(picture);
        });
        // A missing picture fails here but does not end the test; the value returned is then the
        // number of images, which is past every real place.
        EXPECT_NE(found, images.end()) << picture;
        return std::distance(images.begin(), found);
    }

    // Starts over at the title, so only experience that was stored comes back. Stars still in
    // flight have to be credited by the time the old run ends.
    int expAfterRestart()
    {
        phone.goToTitle();
        return board().getExp();
    }
};

TEST_F(Stars, AStarFallsWaitsFourHundredFramesAndCountsOnArrival)
{
    stars().makeStar(700, 100, 1);
    // The reference is good only while the star is on show, so nothing below touches it after it
    // has flown off.
    StarObj& star = *phone.find<StarObj>();
    EXPECT_FALSE(star.takesTouches());
    while (!star.onFloor())
        phone.frames();
    EXPECT_GT(star.y(), 360);
    EXPECT_NEAR(star.x(), 380, 60);

    // The frame that ended the loop counts as the first on the floor. With 398 more the star is in
    // its 399th and still lies there; the 400th sends it off.
    phone.frames(398);
    EXPECT_TRUE(star.onFloor());
    phone.frames();
    EXPECT_FALSE(star.onFloor());
    // The flight takes between 0.65 and 0.75 s, and the experience must not change before the star
    // arrives.
    phone.wait(0.65s);
    EXPECT_EQ(board().getExp(), 0);
    phone.wait(0.1s);
    EXPECT_THAT(phone.audio().played(),
                ElementsAre("SOUND_STAR_MAKE", "SOUND_ROTATE", "SOUND_STAR_CLICK", "SOUND_STAR_MAKE"));
    EXPECT_EQ(expAfterRestart(), 1);
}

TEST_F(Stars, ChanceAndBonusDecideHowManyFly)
{
    struct Case
    {
        int count;
        double prob;
        int expEach;
        double draw;
        int earned;
    };
    // A draw equal to the probability still brings stars, while 0.51 against 0.5 brings none. A
    // draw below 0.03 adds half as many again, rounded up: 3 become 5 and 10 become 15. At exactly
    // 0.03 there is no bonus, and neither a single star nor a group of 11 gets one.
    const Case cases[] = {{3, 0.5, 1, 0.51, 0}, {3, 0.5, 1, 0.5, 3}, {3, 1, 1, 0.029, 5}, {3, 1, 1, 0.03, 3},
                          {10, 1, 1, 0, 15},    {11, 1, 1, 0, 11},   {1, 1, 7, 0, 7}};
    for (const Case& each : cases) {
        // The cases share one hub, so the total goes back to zero before each.
        board().setExp(0);
        phone.chance().fix(each.draw);
        stars().makeStar(400, 240, each.count, each.prob, each.expEach);
        collectStars();
        EXPECT_EQ(board().getExp(), each.earned) << each.count << " at " << each.draw;
    }
}

TEST_F(Stars, ARewardBeyondNineteenBringsOneBigStar)
{
    stars().makeReward(24);
    phone.wait(3.5s);
    const auto flying = phone.findAll<StarObj>();
    // A reward of 24 flies as 19 plain stars and a big one that stands for the remaining 5.
    EXPECT_EQ(flying.size(), 20u);
    EXPECT_EQ(std::ranges::count(flying, 1.5f, &StarObj::scaleX), 1);
    collectStars();
    EXPECT_EQ(board().getExp(), 24);
}

TEST_F(Stars, LeavingCreditsEveryStarOnceAndCelebratesNothing)
{
    board().setExp(290);
    stars().makeStar(300, 350, 19);
    phone.waitUntil([this] { return phone.find<StarObj>()->onFloor(); });
    // One star is tapped and already on its way when the hub is left, the others are not. Both
    // kinds must be credited exactly once: 290 + 19 = 309, written in a single go.
    phone.tapAt(phone.find<StarObj>()->position());
    phone.tap("nameBg");
    phone.wait(10s);
    EXPECT_EQ(board().getExp(), 309);
    EXPECT_EQ(writesOf(EXPERIENCE_FILE.name), 1);
    // The total has passed 300, a level bound, but away from the hub neither the popup nor the
    // new-item marks may appear.
    EXPECT_FALSE(phone.shows("starPopBg"));
    EXPECT_FALSE(items().isNewCate(CATE_HAIR));

    // The setup screen has no star button, so there is no draw either.
    phone.tapAt({264, 227});
    // The 309 from before plus the 3 earned on the setup screen.
    EXPECT_EQ(expAfterRestart(), 312);
}

// Covers two ways out, closing the phone and the application's own exit. The second run adds its 5
// to the stored 30.
TEST_F(Stars, EndingTheApplicationCreditsTheStarsInFlight)
{
    stars().makeReward(30);
    phone.close();
    EXPECT_EQ(expAfterRestart(), 30);

    phone.goToHub();
    stars().makeReward(5);
    ivel::Run::phone().application.exit();
    EXPECT_EQ(expAfterRestart(), 35);
}

TEST_F(Stars, AStarThatCrossesTwoLevelsMarksBothAndCelebratesOnce)
{
    // A single star worth 900 passes both level bounds at one stroke, so marks for both levels
    // must come from one arrival, with one popup and one request.
    stars().makeStar(300, 300, 1, 1, 900);
    collectStars();
    phone.wait(2s);
    EXPECT_TRUE(items().isNewItem(CATE_HAIR, 0) && items().isNewItem(CATE_HAIR, 1));
    EXPECT_FALSE(items().isNewItem(CATE_HAIR, 2));

    EXPECT_TRUE(phone.shows("starMark0001") && phone.shows("lightBgEff") && phone.shows("extHair0001"));
    // The light shines over the free-star panel, and behind the frame.
    for (const char* panel : {"freeChargeBtn", "freeChargeTxt", "freeSubBtn"})
        EXPECT_LT(drawnAt(panel), drawnAt("lightBgEff")) << panel;
    EXPECT_LT(drawnAt("lightBgEff"), drawnAt("starPopBg"));
    EXPECT_EQ(phone.find<StarAni>()->position(), (Point{-77, -111}));
    EXPECT_THAT(numbers(), ElementsAre(600, 600));
    EXPECT_EQ(phone.audio().count("SOUND_STAR_GET"), 1);
    // Stops here if nothing was sent, because front() below needs at least one request.
    ASSERT_EQ(phone.http().requests("save_lv").size(), 1u);
    EXPECT_EQ(objectOf(phone.http().requests("save_lv").front())["lv"], 2);
}

TEST_F(Stars, AtTheTopLevelNothingFliesAndThePopupIsComplete)
{
    StarMark mark(StarMgr::PHOTO_SAVE);
    phone.chance().script({ScriptedChance::ALWAYS});
    mark.redraw();
    levelUpTo(5);
    phone.settle();
    mark.redrawBelowTop();
    // The mark is still visible at the top level, so the silence checked below comes from the
    // level and not from a hidden mark.
    EXPECT_TRUE(mark.visible());
    // Forgets the sounds of levelling up, which would otherwise hide whether pay() made any.
    phone.audio().forget();
    mark.pay({300, 300});
    EXPECT_THAT(phone.audio().played(), IsEmpty());
    EXPECT_TRUE(phone.shows("starNum0004"));

    phone.tap("starBg");
    phone.wait(1s);
    EXPECT_TRUE(phone.shows("starMark0005") && phone.shows("extHair0006") && phone.showsText("Congratulations"));
    EXPECT_FALSE(phone.find<StarAni>() || phone.shows("lightBgEff"));
    EXPECT_THAT(numbers(), ElementsAre(1500, 1500));
}

TEST_F(Stars, ThePopupShowsProgressAndClosingItCollectsHeldRewards)
{
    board().setExp(450);
    phone.tap("starBg");
    // Taps the close button straight after opening. The popup must ignore that, as its numbers are
    // still read a second later.
    phone.tapAt(phone.boundsOf("xBtn").centre());
    phone.wait(1s);
    EXPECT_THAT(numbers(), ElementsAre(150, 600));
    EXPECT_TRUE(phone.shows("starMark0001") && phone.shows("extCap0016"));

    const Rect bar = phone.boundsOf("bar");
    const Bitmap picture = phone.screenshot();
    const auto redAt = [&](float share) { return picture.at(int(bar.x + bar.width * share), int(bar.centre().y)).r; };
    // 150 of 600 fills a quarter of the bar, so a point at 23 percent is red and one at 27 percent
    // no longer is.
    EXPECT_GT(redAt(0.23f), 245);
    EXPECT_LT(redAt(0.27f), 220);

    // The reply has to be in place before the popup closes, because closing is what fetches the
    // held reward: 450 + 4 = 454.
    phone.http().reply("upstar", replyOf({{"upstar", 4}}));
    phone.tap("xBtn");
    collectStars();
    EXPECT_FALSE(phone.shows("starPopBg"));
    EXPECT_EQ(board().getExp(), 454);
}

TEST_F(Stars, OpeningThePopupWhileItClosesKeepsItOpen)
{
    phone.tap("starBg");
    phone.wait(1s);
    phone.tap("xBtn");
    // Asks for the popup again while the first one is still on its way out; the late end of that
    // closing must not take the new one with it.
    game().showCustomPopup("star");
    phone.wait(1s);
    EXPECT_TRUE(phone.canTap("xBtn"));
    EXPECT_FLOAT_EQ(phone.boundsOf("starPopBg").centre().x, 470);
}

TEST_F(Stars, OnIosThePopupStandsInTheCentreWithoutOfferwalls)
{
    // The platform is set before the hub is entered again, so that the screen is built for it.
    phone.options().settings.PLATFORM = Platform::IOS;
    phone.goToHub();
    phone.tap("starBg");
    phone.wait(1s);
    EXPECT_FLOAT_EQ(phone.boundsOf("starPopBg").centre().x, 400);
    EXPECT_FALSE(phone.shows("freeSubBtn0"));
}

TEST_F(Stars, TheHubTakesItsButtonBackFromABorrower)
{
    Sprite borrower;
    // Adding the button to another sprite takes it away from the hub. The borrower lives only
    // until the test ends, so the hub must have its button back by then.
    borrower.addChild(game().getStarBtn());
    game().reinitStarBtn();
    EXPECT_EQ(game().getStarBtn()->parent(), screen<InGame>());
}

using LevelItems = AtTitle;

TEST_F(LevelItems, TheSeriesCodePicksTheTable)
{
    struct Case
    {
        const char* series;
        Category category;
        std::vector<std::vector<int>> byLevel;
    };
    // Each inner list belongs to one level, starting with level 1, and an empty one means that the
    // level brings nothing in that category. The order within a list is compared too, so {16, 3,
    // 4} is not the same as {3, 4, 16}.
    const Case cases[] = {
        {"F0001", CATE_HAIR, {{0}, {1}, {2, 3}, {4, 5}, {6, 7}}},
        {"F0001", CATE_ONE, {{0, 1}, {16, 3, 4}, {5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}}},
        {"F0029", CATE_BAND, {{0}, {11, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10}}},
        {"F0029", CATE_GLOVES, {{0}, {5, 1}, {}, {2}, {3, 4}}},
        {"Fnone", CATE_NECK, {{0}, {8}, {1, 2}, {3, 4}, {5, 6, 7}}},
        {"Fnone", CATE_EAR, {{0}, {6, 2}, {3}, {4}, {5}}},
        {"", CATE_GLASS, {{}, {1, 0}, {}, {}, {}}},
        {"F0030", CATE_GLOVES, {{0}, {1}, {}, {}, {}}},
        {"F0030", CATE_EAR, {{0}, {6, 2}, {3}, {4, 5}, {}}},
        {"F0044", CATE_NECK, {{0}, {9}, {1, 2}, {3, 4}, {5, 6, 7, 8}}},
        {"F0044", CATE_BAND, {{0}, {2, 3}, {4, 5, 6}, {7, 8, 9, 10}, {11, 12, 13, 14}}},
        {"F0045", CATE_EAR, {{0}, {11, 2}, {3, 4}, {5, 6, 7}, {8, 9, 10}}},
        {"F0045", CATE_NECK, {{0}, {1}, {2}, {3}, {4, 5}}},
    };
    for (const Case& each : cases) {
        phone.options().settings.FASHION_ID = each.series;
        // The series is read on starting over, so the restart has to follow the change of setting,
        // and the manager is fetched anew after it.
        phone.goToTitle();
        const ExtItemMgr& items = ExtItemMgr::getInstance();
        for (int index = 0; index < 5; ++index)
            EXPECT_EQ(items.getLevelCateItemList(each.category, index), each.byLevel[index])
                << each.series << ", category " << each.category << ", level " << index + 1;
        // An index on either side of the five levels gives an empty list and not an error.
        EXPECT_THAT(items.getLevelCateItemList(each.category, -1), IsEmpty());
        EXPECT_THAT(items.getLevelCateItemList(each.category, 5), IsEmpty());
    }
}

TEST_F(LevelItems, MarksOutliveTheRunAndADamagedFileMeansNone)
{
    // Holds the function and not its result, so each items() asks for the current manager, also
    // after a restart.
    const auto items = ExtItemMgr::getInstance;
    items().setNewItem(0);
    items().remNewItem(CATE_TOP, 0);
    phone.storage().writes.clear();
    // Removing a mark that is already gone must not touch the storage.
    items().remNewItem(CATE_TOP, 0);
    EXPECT_THAT(phone.storage().writes, IsEmpty());

    const amf::Value lists = NEW_ITEM_FILE.read()["newitem"];
    EXPECT_EQ(lists[CATE_CAP], amf::Value::array({0, 1}));
    // A category without new items keeps an empty list in the file, whereas the stocking category
    // has no entry at all.
    EXPECT_TRUE(lists[CATE_GLASS].isArray());
    EXPECT_FALSE(lists[CATE_STOCKING].exists());

    phone.goToTitle();
    EXPECT_TRUE(items().isNewItem(CATE_TOP, 1) && items().isNewItem(CATE_BAND, 0));
    EXPECT_FALSE(items().isNewItem(CATE_TOP, 0) || items().isNewCate(CATE_GLASS));

    // Puts a string where the lists belong; on the next start this must read as no marks.
    NEW_ITEM_FILE.write(amf::Value::object({{"newitem", "damaged"}}));
    phone.goToTitle();
    EXPECT_FALSE(items().isNewCate(CATE_TOP));
}

} // namespace
} // namespace ivel::test
