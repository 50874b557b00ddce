/*
 * Tests the scrolling list frame by frame on a bare engine, without the game around it. fill()
 * rebuilds ten items in a column or a row, fling() moves them by touch, and wait() lets them
 * coast; the offset and the items' alpha show the outcome.
 */
#include "game/util/ScrollSprite.h"

#include "engine/display/Quad.h"
#include "game/util/Tap.h"
#include "support/BareEngine.h"

#include <gtest/gtest.h>

namespace ivel::test {
namespace {

using enum TouchPhase;

/// Ten items of 100 x 100 seen through 300 x 300.
struct ScrollSpriteTest : testing::Test, BareEngine
{
    void fill(ScrollSprite::Direction direction)
    {
        items.clear();
        for (int i = 0; i < 10; ++i)
            items.push_back(std::make_shared<Quad>(100, 100));
        const Rect view{0, 0, 300, 300};
        list->initData(items, {.view = view, .direction = direction, .window = view});
        list->init();
        // The second init() means that each test also holds for a list initialised twice.
        list->init();
    }

    /// One frame's move of the same length along both axes.
    void fling(float by)
    {
        touch(Began, {90, 90});
        touch(Moved, {90 + by, 90 + by});
        touch(Ended, {90 + by, 90 + by});
    }

    std::shared_ptr<ScrollSprite> list = stage.add<ScrollSprite>();
    std::vector<std::shared_ptr<Quad>> items;
};

TEST_F(ScrollSpriteTest, CoastsWithFrictionAndHidesWhatLeavesTheWindow)
{
    fill(ScrollSprite::COL);
    EXPECT_EQ(items[3]->alpha(), 0);
    fling(-20);
    // 39 is the 20 of the drag plus 19, which is 20 times 0.95.
    EXPECT_FLOAT_EQ(list->offset(), -39);
    wait(5s);
    EXPECT_NEAR(list->offset(), -381, 1);
    // At -381 the window shows 381 to 681: item 2 ends at 300, while item 6 begins at 600.
    EXPECT_EQ(items[2]->alpha(), 0);
    EXPECT_EQ(items[6]->alpha(), 1);
}

TEST_F(ScrollSpriteTest, AColumnStopsDeadAtItsEndAndARowBouncesBack)
{
    fill(ScrollSprite::COL);
    fling(-80);
    wait(5s);
    // Ten items take up 1000 and the view 300, so the end lies at -700.
    EXPECT_EQ(list->offset(), -700);

    fill(ScrollSprite::ROW);
    fling(-80);
    wait(5s);
    EXPECT_GT(list->offset(), -650);
    EXPECT_LT(list->offset(), -400);
}

TEST_F(ScrollSpriteTest, SpringsBackOntoItsBoundAndRestsOnceDestroyed)
{
    fill(ScrollSprite::ROW);
    fling(50);
    // The list can be pulled past its start, but by less than the finger moved.
    EXPECT_FLOAT_EQ(list->offset(), 40);
    wait(1s);
    EXPECT_EQ(list->offset(), 0);
    list->destroy();
    fling(-50);
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(ScrollSpriteTest, ATapEndsLessThanFiveUnitsAlongTheAxisFromItsStart)
{
    fill(ScrollSprite::COL);
    int taps = 0;
    onTap(*items[0], scope, TapAxis::Vertical, [&](const Touch&) { ++taps; });
    // Only the vertical way counts: 4.9 is a tap despite 40 sideways, while exactly 5 is none.
    for (const auto& [end, expected] : {std::pair{Point{90, 54.9f}, 1}, {Point{50, 55}, 0}}) {
        touch(Began, {50, 50});
        touch(Ended, end);
        EXPECT_EQ(std::exchange(taps, 0), expected);
    }
}

} // namespace
} // namespace ivel::test
