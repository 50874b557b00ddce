/*
 * Tests the three characters as a group: how they are selected, change places, leave and return,
 * pose, dance and follow the fingers in a cartoon panel. The fixture supplies the characters, the
 * touches and counters of what the screens were told. Time passes only through wait, so poses and
 * places can be checked at chosen moments. The characters react to touches from init until
 * destroy, and parseData puts a whole record in place in between. The animations of the post, the
 * title and the guide are tested here because they share the clock.
 */
#include "game/objects/ani/GuideAni.h"
#include "game/objects/ani/PostAni.h"
#include "game/objects/ani/TitleAni.h"
#include "support/Dolls.h"

#include <gmock/gmock.h>

#include <numbers>

namespace ivel::test {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The place in front, where the selected character stands. The other two stand behind at LEFT and
// RIGHT, drawn at 0.9 of the size.
constexpr Point MIDDLE{264, 227};
constexpr Point LEFT{133, 184};
constexpr Point RIGHT{398, 184};

class CharSpTest : public testing::Test, protected Dolls
{
protected:
    // Runs after each test, so a test that merely plays an animation checks its labels as well.
    void TearDown() override { EXPECT_THAT(unknownLabels, IsEmpty()); }

    CharAni& doll(int idx) { return *chars.getIdxChar(idx); }

    // Reads the characters by index, not by where they stand. In a list of places, the first entry
    // therefore belongs to character 0 even when another is in front.
    template <class Read>
    auto ofEach(Read read)
    {
        return std::vector{read(doll(0)), read(doll(1)), read(doll(2))};
    }

    std::vector<Point> places() { return ofEach(std::mem_fn(&CharAni::position)); }
    std::vector<bool> shown() { return ofEach(std::mem_fn(&CharAni::visible)); }
    std::vector<std::string_view> poses()
    {
        return ofEach([](const CharAni& doll) { return doll.getArmature().rig().label(); });
    }

    void drag(Point from, Point by)
    {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, from + by);
        touch(TouchPhase::Ended, from + by);
    }

    // The characters take a moment to walk to their new places. Tests that need a second change
    // during that time call changeActiveNum directly.
    void activate(int count)
    {
        chars.changeActiveNum(count);
        wait(0.3s);
    }

    /// The frames until the stage is told that the dance is over.
    int timeOneDance()
    {
        chars.resetDCnt();
        chars.changeDanceAll(0);
        const int before = screens.dancesFinished;
        int frames = 0;
        // Gives up after 60 seconds of frames, so a dance that does not end fails the test instead
        // of hanging it.
        for (; screens.dancesFinished == before && frames < 60 * FRAME_RATE; ++frames)
            wait(FRAME_TIME);
        return frames;
    }
};

TEST_F(CharSpTest, ATapBringsAnotherCharacterToTheFrontAndThenPosesHer)
{
    chars.init(false);
    tap(LEFT);
    // Comes while the characters are still changing places and is ignored. That is why there is
    // one selection and one sound of a change.
    tap(RIGHT);
    wait(0.3s);
    EXPECT_THAT(places(), ElementsAre(RIGHT, MIDDLE, LEFT));
    EXPECT_EQ(chars.children().back().get(), &doll(1));
    EXPECT_EQ(doll(0).scaleY(), 0.9F);
    EXPECT_EQ(screens.selections, 1);

    // A movement of 5 is no longer a tap, while 4.9 still is. Only the second touch changes the
    // pose, from a1 to a2.
    drag(MIDDLE, {0, 5});
    drag(MIDDLE, {0, 4.9F});
    EXPECT_THAT(poses(), ElementsAre("a1", "a2", "a1"));
    EXPECT_THAT(audio().played(), ElementsAre("SOUND_CHAR_CHANGE", "SOUND_CLICK"));

    chars.destroy();
    tap(LEFT);
    EXPECT_EQ(chars.selectIdx(), 1);
}

TEST_F(CharSpTest, ASwipeSelectsTheNeighbourAmongTheActive)
{
    struct Case
    {
        int active;
        float way;
        int selected;
    };
    // The finger must move more than 20. To the right the next index is selected and to the left
    // the one before, going round from 0 to 2. With two active both ways lead to the same
    // neighbour, and with one there is nobody to select.
    for (const Case c : {Case{3, 20, 0}, {3, 20.1F, 1}, {3, -21, 2}, {2, -21, 1}, {2, 21, 1}, {1, 60, 0}}) {
        chars.parseData({});
        chars.init(false);
        activate(c.active);
        drag(doll(0).position(), {c.way, 0});
        EXPECT_EQ(chars.selectIdx(), c.selected) << c.active << " active, moved " << c.way;
    }
}

TEST_F(CharSpTest, CharactersLeaveAndJoinAroundTheSelectedOne)
{
    chars.parseData({.selectIdx = 2});
    chars.init(false);
    chars.changeActiveNum(2);
    // Asks for one while the change to two is still running, and is ignored: two characters
    // remain. The same call further down, after the movement, takes effect.
    activate(1);
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
    EXPECT_EQ(doll(0).position(), (Point{202, 207}));
    EXPECT_EQ(doll(2).position(), (Point{344, 207}));

    activate(1);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    EXPECT_EQ(doll(2).position(), MIDDLE);
    // Character 0, the last to leave, returns first. The selected character 2 stays through all of
    // these changes.
    activate(2);
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
    activate(3);
    EXPECT_THAT(places(), ElementsAre(LEFT, RIGHT, MIDDLE));
}

TEST_F(CharSpTest, ARecordIsShownAtOnceEvenWhileTheCharactersChangePlaces)
{
    const OutfitRecord record{.chars = {Outfit{.active = false}, Outfit{.active = false}, Outfit{.hairColor = 30}},
                              .selectIdx = 2,
                              .danceData = {3, -1, -1, -1, 14}};
    chars.init(false);
    tap(LEFT);
    // Arrives in the middle of the change started by the tap. The movement must be dropped, or it
    // would carry the characters away from the places of the record.
    chars.parseData(record);
    wait(1s);

    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    EXPECT_EQ(doll(2).position(), MIDDLE);
    EXPECT_EQ(OutfitRecord::fromWeb(chars.getWebJSON()), record);
    SaveMgr::getInstance().saveLocal();
    EXPECT_EQ(OutfitRecord::fromSaved(SaveMgr::getInstance().loadLocal()), record);
}

TEST_F(CharSpTest, TheIdleCycleIsStaggeredWrapsAndEndsWithTheScreen)
{
    chars.init();
    wait(3.9s);
    // A pose lasts 3.5 seconds, and the characters change slightly after one another. At 3.9
    // seconds the third has not changed yet.
    EXPECT_THAT(poses(), ElementsAre("a2", "a2", "a1"));
    wait(6 * 3.5s);
    EXPECT_THAT(poses(), ElementsAre("a8", "a8", "a7"));
    wait(3.3s);
    chars.destroy();
    wait(10s);
    // At 28.2 seconds the first character has had its eighth change, which leads from a8 back to
    // a3 and not to a1. After destroy, ten more seconds change nothing.
    EXPECT_THAT(poses(), ElementsAre("a3", "a8", "a8"));
}

TEST_F(CharSpTest, ADanceEndsAfterThreeSignalsFromHoweverManyDancers)
{
    chars.init(false, false, CharSp::CHAR_MODE_DANCE);
    wait(FRAME_TIME);
    const int once = timeOneDance();
    // Each dancer gives one signal per round and three signals end the dance. Two dancers have
    // given only two after the first round, so a second is needed; one dancer needs three rounds.
    chars.parseData({.chars = {Outfit{}, Outfit{}, Outfit{.active = false}}});
    EXPECT_NEAR(timeOneDance(), 2 * once, 2);
    chars.parseData({.chars = {Outfit{}, Outfit{.active = false}, Outfit{.active = false}}});
    EXPECT_NEAR(timeOneDance(), 3 * once, 3);
    EXPECT_EQ(screens.dancesFinished, 3);

    // The guide keeps the clock running after the stage has been left.
    chars.destroy();
    for (int i = 0; i < 10; ++i) {
        stage().add<GuideAni>();
        wait(6s);
    }
    EXPECT_EQ(screens.dancesFinished, 3);
}

TEST_F(CharSpTest, TheCheeringRepeatsUntilTheNextDance)
{
    chars.init(false, false, CharSp::CHAR_MODE_DANCE);
    chars.showEnding();
    int cheers = 0;
    // Declared after the counter and so destroyed before it, which ends the subscription while the
    // counter still exists.
    Scope scope;
    doll(1).getArmature().onStart(scope, [&](std::string_view) { ++cheers; });
    wait(15s);
    EXPECT_GE(cheers, 2);
    EXPECT_THAT(poses(), Each(AnyOf("a9", "a10")));

    chars.changeDanceAll(DanceQueue::STAND_BY);
    wait(15s);
    EXPECT_THAT(poses(), Each("a11"));
    // Cheering and standing by must not be reported as a finished dance.
    EXPECT_EQ(screens.dancesFinished, 0);
}

TEST_F(CharSpTest, ThreeDressedDancersAreOneBatch)
{
    chars.init(false, false, CharSp::CHAR_MODE_DANCE);
    for (int i = 0; i < CHAR_NUM; ++i)
        doll(i).wear(Outfit::random(Run::phone().chance));
    chars.changeDanceAll(0);
    wait(1s);
    // One entry in the record means one draw call for all three dancers, whatever they wear.
    EXPECT_EQ(Run::engine().record().size(), 1U);
}

TEST_F(CharSpTest, ThePostMovesOnlyWhileSomebodyRunsTheClock)
{
    const auto post = stage().add<PostAni>();
    const Playhead& playhead = post->armature().rig().playhead();
    post->init(2);
    wait(0.5s);
    // Placing and initialising the post is not enough to move it: its time stands at 0 until the
    // title and the characters have been started.
    EXPECT_EQ(playhead.time(), 0);

    const auto title = stage().add<TitleAni>();
    title->init();
    chars.init(false);
    wait(FRAME_TIME);
    post->init(1);
    wait(0.5s);
    EXPECT_NEAR(playhead.time(), 0.5, 0.001);
    EXPECT_EQ(post->armature().rig().child("num").label(), "c1");
}

TEST_F(CharSpTest, TheGuidePlaysWholeAfterALongStandstillAndThenLeaves)
{
    // The long pause must not be charged to the guide as one big step. It still plays for more
    // than 6 seconds and then removes its content.
    wait(30s);
    const auto guide = stage().add<GuideAni>();
    wait(6s);
    EXPECT_EQ(guide->numChildren(), 1);
    wait(0.3s);
    EXPECT_EQ(guide->numChildren(), 0);
}

class CartoonGestureTest : public CharSpTest
{
protected:
    static constexpr Point START{341, 200};

    CartoonGestureTest()
    {
        chars.removeFromParent();
        chars.init(false, false, CharSp::CHAR_MODE_CARTOON);
        panel->addChild(chars.getIdxChar(0));
        // Follows addChild because the position is given in the coordinates of the panel, the new
        // parent.
        doll(0).setPosition(panel->globalToLocal(START));
        doll(0).ani("c1");
    }

    /// Two fingers, opposite each other about a point.
    void pinch(Point centre, Point from, Point to)
    {
        for (const auto& [phase, reach] :
             {std::pair{TouchPhase::Began, from}, {TouchPhase::Moved, to}, {TouchPhase::Ended, to}}) {
            // The other finger is reported first, so for a moment only one of the two has moved.
            // The final result must not depend on that state.
            Run::engine().touch(1, phase, centre - reach);
            touch(phase, centre + reach);
        }
    }

    // Compares on the stage and not within the panel, so the same numbers hold when the panel is
    // mirrored.
    void expectOriginAt(Point expected)
    {
        EXPECT_NEAR((doll(0).localToGlobal({}) - expected).length(), 0, 0.01)
            << doll(0).localToGlobal({}).x << ", " << doll(0).localToGlobal({}).y;
    }

    std::shared_ptr<Sprite> panel = stage().addAt<Sprite>({341, 59});
};

TEST_F(CartoonGestureTest, ADragStopsAtThePanelsEdgesOneAxisAtATime)
{
    for (const float mirror : {1.F, -1.F}) {
        panel->setScaleX(mirror);
        doll(0).setPosition(panel->globalToLocal(START));
        touch(TouchPhase::Began, START);
        touch(TouchPhase::Moved, START + Point{30, -10});
        expectOriginAt({371, 190});
        touch(TouchPhase::Moved, {20, 460});
        // The left edge is 341 - 215 = 126 and holds during the movement. Downwards the character
        // follows the finger to 460 and is brought back to 350 only on release.
        expectOriginAt({126, 460});
        touch(TouchPhase::Ended, {20, 460});
        expectOriginAt({126, 350});
    }
    EXPECT_EQ(screens.placeReports, 8);
}

TEST_F(CartoonGestureTest, TwoFingersTurnAndScaleAboutThePointBetweenThem)
{
    // A quarter turn with the distance growing from 20 to 30, thus a scale of 1.5. The origin lies
    // 40 below the centre of the fingers; turned and scaled it comes to lie 60 left of that
    // centre.
    pinch(START + Point{0, -40}, {20, 0}, {0, 30});
    EXPECT_NEAR(doll(0).rotation(), std::numbers::pi / 2, 0.001);
    EXPECT_NEAR(doll(0).scaleY(), 1.5, 0.001);
    expectOriginAt(START + Point{-60, -40});

    // Nine times the distance would give a scale of 13.5, which stops at 2. The way back to a
    // distance of 5 would give 0.11 and stops at 0.5.
    pinch(START, {10, 0}, {90, 0});
    EXPECT_EQ(doll(0).scaleY(), 2);
    pinch(START, {90, 0}, {5, 0});
    EXPECT_EQ(doll(0).scaleY(), 0.5);

    const Point origin = doll(0).localToGlobal({});
    // Both fingers begin on the same point, so there is no distance or direction to compare with.
    // Scale and place must stay as they were.
    pinch(origin, {0, 0}, {0, 50});
    EXPECT_EQ(doll(0).scaleY(), 0.5);
    expectOriginAt(origin);
}

TEST_F(CartoonGestureTest, TheNextScreenFindsHerAsSheWas)
{
    pinch(START + Point{0, -40}, {20, 0}, {0, 30});
    chars.destroy();
    const int reports = screens.placeReports;
    // The fixture has taken the group off the stage, so it is put back before the next screen's
    // init.
    stage().addChild(chars.shared_from_this());
    chars.init();
    tap(MIDDLE);

    EXPECT_EQ(doll(0).parent(), &chars);
    expectOriginAt(MIDDLE);
    EXPECT_EQ(doll(0).rotation(), 0);
    EXPECT_EQ(doll(0).filter(), Filter{});
    EXPECT_EQ(doll(0).getArmature().rig().child("Eyes").label(), "e1");
    // The tap after the change of screen must not be reported as a new place in the cartoon.
    EXPECT_EQ(screens.placeReports, reports);
}

} // namespace
} // namespace ivel::test
