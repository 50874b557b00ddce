/*
 * Builds small trees of display objects on the stage of a bare engine and checks their geometry,
 * hit testing, touch events and lifetime. A test places its objects, then either asks for a result
 * directly or sends touches and looks at what the handlers recorded. Handlers are connected
 * through the fixture's scope and write to locals of the test.
 */
#include "engine/display/Button.h"
#include "support/BareEngine.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ivel::test {
namespace {

using enum TouchPhase;

struct DisplayTest : testing::Test, BareEngine
{
    Texture face = Texture::fromBitmap(Bitmap(100, 40, Pixel::of(WHITE)));
};

TEST_F(DisplayTest, BoundsFollowPivotTurnAndScaleAndCountHiddenChildren)
{
    const auto box = stage.addAt<Sprite>({100, 100});
    // The hidden quad still counts towards the bounds, while the empty sprite far away adds
    // nothing.
    box->addAt<Quad>({10, 0}, 30, 20)->setVisible(false);
    box->addAt<Sprite>({-500, -500});
    EXPECT_EQ(box->bounds(), (Rect{110, 100, 30, 20}));

    box->setWidth(60);
    box->setPivot(10, 0);
    box->setRotation(std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(box->scaleX(), 2);
    // Width 60 over 30 gives scale 2. The point is 40 - 10 = 30 from the pivot, 60 after scaling,
    // and the quarter turn points that down: 100 + 60 = 160.
    EXPECT_NEAR(box->localToGlobal({40, 0}).y, 160, 0.001);
    EXPECT_NEAR(box->globalToLocal({80, 100}).y, 20, 0.001);
}

TEST_F(DisplayTest, TouchesFindTheTopmostObjectThatTakesThem)
{
    const auto clear = stage.add<Quad>(100, 100);
    clear->setAlpha(0);
    stage.add<Quad>(100, 100)->setVisible(false);
    stage.add<Quad>(100, 100)->setTouchable(false);
    const auto clipped = stage.add<Sprite>();
    const auto inside = clipped->add<Quad>(100, 100);
    clipped->setClipRect(Rect{0, 0, 50, 100});
    const auto above = engine.overlay().add<Quad>(10, 10);

    engine.resize({1600, 480});
    // This window halves x: 99 becomes 49.5, inside the clip of 50, and 101 becomes 50.5, which
    // falls through to the transparent quad.
    EXPECT_EQ(engine.hitTest({5, 5}), above.get());
    EXPECT_EQ(engine.hitTest({99, 5}), inside.get());
    EXPECT_EQ(engine.hitTest({101, 5}), clear.get());
    EXPECT_EQ(engine.hitTest({201, 5}), nullptr);
}

TEST_F(DisplayTest, FingersThatMoveTogetherBubbleAsOneEventAndStayWithTheirObject)
{
    const auto holder = stage.add<Sprite>();
    holder->setScale(2);
    const auto target = holder->add<Quad>(50, 50);
    std::vector<std::vector<Point>> moves;
    holder->onTouch(scope, [&](const TouchEvent& event) {
        auto& movements = moves.emplace_back();
        for (const Touch* touch : event.getTouches(*target, Moved))
            movements.push_back(touch->movementIn(*holder));
    });
    engine.touch(1, Began, {10, 10});
    engine.touch(2, Began, {20, 20});
    engine.touch(1, Moved, {200, 10});
    engine.touch(2, Moved, {20, 60});
    engine.touch(1, Moved, {410, 10});
    engine.tick();
    // Each Began arrives by itself without moves; the moves are joined until the tick. Finger 1
    // went 400 in all, 200 in the holder's scale, though it left the target on the way.
    EXPECT_EQ(moves, (std::vector<std::vector<Point>>{{}, {}, {{200, 0}, {0, 20}}}));
}

TEST_F(DisplayTest, AButtonFiresOnlyWhenReleasedInsideWhileItCanBeUsed)
{
    const auto button = stage.add<Button>(face);
    int fired = 0;
    button->onTriggered(scope, [&] { ++fired; });
    const struct
    {
        const char* name;
        Point release;
        std::function<void()> meanwhile;
        int fires;
    } cases[] = {
        {"at the edge that shrinking uncovers", {1, 1}, [] {}, 1},
        {"outside", {101, 20}, [] {}, 0},
        {"disabled", {50, 20}, [&] { button->setEnabled(false); }, 0},
        {"under a popup", {50, 20}, [&] { stage.setTouchable(false); }, 0},
        {"deactivated", {50, 20}, [&] { engine.stop(); }, 0},
    };
    for (const auto& [name, release, meanwhile, fires] : cases) {
        touch(Began, {50, 20});
        EXPECT_LT(button->contents().scaleX(), 1) << name;
        meanwhile();
        touch(Ended, release);
        EXPECT_EQ(std::exchange(fired, 0), fires) << name;
        EXPECT_EQ(button->contents().scaleX(), 1) << name;
        // The cases share one button and engine, so whatever a case switched off is switched on
        // again.
        button->setEnabled(true);
        stage.setTouchable(true);
        engine.start();
    }
}

TEST_F(DisplayTest, HandlersMayFreeTheirOwnTree)
{
    struct Left
    {
    };
    int heard = 0;
    int frames = 0;
    stage.on<Left>(scope, [&](const Left&) { ++heard; });
    // Weak, because the button's own handler uses it: a strong pointer there would keep the button
    // alive.
    std::weak_ptr<Button> watched;
    {
        const auto screen = stage.add<Sprite>();
        const auto button = screen->add<Button>(face);
        watched = button;
        screen->on<Left>(scope, [&](const Left&) { stage.removeChildren(); });
        button->onFrame(scope, [&] { ++frames; });
        button->onTriggered(scope, [&] { watched.lock()->dispatch(Left{}); });
    }
    tap({5, 5});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace ivel::test
