/*
 * Checks what a scope runs over time: delayed and repeated calls, tweens and signal listeners.
 * Callbacks append a letter to a shared log while the test advances frames, so the log shows both
 * which of them ran and in what order.
 */
#include "engine/display/Quad.h"
#include "support/BareEngine.h"

#include <gtest/gtest.h>

namespace ivel::test {
namespace {

struct ScopeTest : testing::Test, BareEngine
{
    std::function<void()> note(char letter)
    {
        return [this, letter] { log += letter; };
    }

    std::string log;
    std::shared_ptr<Quad> quad = stage.add<Quad>(10, 10);
};

TEST_F(ScopeTest, CallsFireOnTheirFrameInTheOrderTheyWereMade)
{
    scope.after(0.3s, note('a'));
    scope.every(0.1s, note('.'));
    // Made at 0.2 s and due at 0.3 s, it shares a frame with 'a' and 'b' but runs last, being made
    // last.
    scope.after(0.2s, [this] { scope.after(0.1s, note('c')); });
    scope.after(0.3s, note('b'));
    wait(0.3s - FRAME_TIME);
    EXPECT_EQ(log, "..");
    engine.tick();
    EXPECT_EQ(log, "..a.bc");
}

TEST_F(ScopeTest, ClearingFromInsideACallbackEndsEverythingAtOnce)
{
    const auto captured = std::make_shared<int>();
    const auto guarded = scope.guard(note('g'));
    scope.after(FRAME_TIME, [this] { scope.clear(); });
    scope.after(FRAME_TIME, [this, captured] { log += 'a'; });
    scope.tween(*quad, 1s, {.x = 60, .ease = Ease::Linear, .onComplete = note('t')});
    quad->onFrame(scope, note('f'));
    wait(2s);
    guarded();
    EXPECT_EQ(log, "");
    // The tween took one step before the clear: 60 a second over one frame of a sixtieth is 1.
    EXPECT_FLOAT_EQ(quad->x(), 1);
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_FALSE(scope.busy());
}

TEST_F(ScopeTest, ASignalSurvivesListenersThatChangeOrDestroyIt)
{
    auto signal = std::make_unique<Signal<>>();
    signal->connect(scope, [&] { signal->connect(scope, note('n')); });
    signal->emit();
    EXPECT_EQ(log, "");
    signal->connect(scope, [&] { signal.reset(); });
    signal->connect(scope, note('x'));
    // The listener added during the first emit runs now and logs 'n'. The next one destroys the
    // signal, so 'x' is never reached.
    signal->emit();
    EXPECT_EQ(log, "n");
}

TEST_F(ScopeTest, ANewTweenTakesOverOnlyItsOwnPropertiesAndOnlyOnceItStarts)
{
    scope.tween(*quad, 1s, {.x = 100, .y = 100});
    scope.tween(*quad, 1s, {.alpha = 0, .onComplete = note('r')});
    scope.tween(*quad, 0.1s, {.x = 0, .alpha = 1, .delay = 0.5s, .onComplete = note('c')});
    wait(0.5s);
    // The default curve is at 0.75 halfway. The delayed tween has not started, so the first still
    // owns x.
    EXPECT_FLOAT_EQ(quad->x(), 75);
    wait(1s);
    EXPECT_EQ(quad->position(), (Point{0, 100}));
    // The second tween lost alpha, its only property, so it never completes; the first keeps y and
    // reaches 100.
    EXPECT_EQ(log, "c");
}

TEST_F(ScopeTest, ATweenFollowsItsCurveAndEndsWithItsTarget)
{
    scope.tween(*quad, 1s, {.x = 100, .y = 0, .bezier = Point{50, 80}, .ease = Ease::Linear, .onComplete = note('c')});
    wait(0.5s);
    // Halfway, the control point weighs a half and each end a quarter: x is 25 + 25, y is 40.
    EXPECT_EQ(quad->position(), (Point{50, 40}));
    // The fixture and the stage both hold the quad, so both must let go.
    quad.reset();
    stage.removeChildren();
    wait(1s);
    EXPECT_EQ(log, "");
}

TEST(Easing, HasTheShapeThatItsNameSays)
{
    // Points where the curves have plain values: CircOut at 0.2 is the root of 1 - 0.64, which is
    // 0.6.
    const struct
    {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::QuadIn, 0.5f, 0.25f},     {Ease::CircOut, 0.2f, 0.6f},       {Ease::CircIn, 0.6f, 0.2f},
        {Ease::BackOut, 0.58f, 1.1f},    {Ease::BackIn, 0.42f, -0.1f},      {Ease::BackInOut, 0.5f, 0.5f},
        {Ease::BounceOut, 1 / 2.75f, 1}, {Ease::BounceOut, 6 / 11.f, .75f}, {Ease::BounceOut, 0.9999f, 1},
    };
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(eased(ease, t), expected, 0.002) << static_cast<int>(ease) << " at " << t;
}

} // namespace
} // namespace ivel::test
