/*
 * Builds small armatures from inline XML and checks where they paint, what they report and what
 * they hit. Time is a plain variable that the clock reads through a function, so pass moves it and
 * advances every armature on the clock by an exact step. Positions are read from the painted
 * vertices rather than from the bones, which takes in the whole way from key to screen. Labels,
 * frame events and completions go into one list, so their order can be compared too.
 */
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureClock.h"
#include "engine/armature/ArmatureFactory.h"

#include <gmock/gmock.h>

namespace ivel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view ATLAS = R"(<TextureAtlas density="1">
  <SubTexture name="small" x="0" y="0" width="4" height="4"/>
  <SubTexture name="large" x="4" y="0" width="8" height="8"/>
</TextureAtlas>)";

// At rest the glove's corner is at (150, 100): "upper" at (100, 100) and "hand" 50 to its right.
// Turning "upper" swings the corner around (100, 100) at that distance.
constexpr std::string_view SKELETON = R"(<skeleton name="toys">
  <armature name="arm">
    <bone name="upper" x="100" y="100"/>
    <bone name="hand" parent="upper" x="50"/>
    <slot name="hand" bone="hand"><child armature="glove"/></slot>
    <animation name="rest"/>
    <animation name="raise" duration="1">
      <bone name="upper"><key time="0"/><key time="1" rotation="-90"/></bone>
      <slot name="hand"><key time="0"/><key time="1" alpha="0.5"/></slot>
      <event time="1" label="top"/><event time="0" label="off"/>
    </animation>
    <animation name="beat" duration="1" loop="true"><event time="0.5" label="half"/><event time="1" label="end"/></animation>
    <animation name="spun"><bone name="upper"><key rotation="450"/></bone></animation>
    <animation name="settle" fade="1"/>
    <animation name="eased" duration="6">
      <bone name="hand">
        <key time="1" ease="in"/><key time="2" ease="out" x="100"/><key time="3" ease="hold" x="200"/>
        <key time="4" ease="backOut" x="300"/><key time="5" x="400"/>
      </bone>
    </animation>
  </armature>
  <armature name="glove">
    <bone name="cloth"/>
    <slot name="cloth" bone="cloth"><image name="small"/><image name="large"/></slot>
    <animation name="i1"/>
    <animation name="i2"><slot name="cloth"><key display="1"/></slot></animation>
    <animation name="none"><slot name="cloth"><key display="-1"/></slot></animation>
  </armature>
</skeleton>)";

// Holds no pictures, only a label that the other skeleton's glove lacks and can borrow.
constexpr std::string_view SHARED = R"(<skeleton name="shared">
  <armature name="glove">
    <animation name="slide" duration="1"><bone name="cloth"><key time="0"/><key time="1" y="40"/></bone></animation>
  </armature>
</skeleton>)";

class ArmatureTest : public testing::Test
{
protected:
    ArmatureTest()
    {
        factory.addAtlas({Texture::fromBitmap(Bitmap(16, 16)), ATLAS});
        factory.addAnimationSource(SHARED);
        factory.addSkeleton(SKELETON);
        arm = build();
    }

    std::shared_ptr<Armature> build()
    {
        // The second name is the skeleton to borrow labels from; without it "slide" is unknown.
        auto armature = factory.buildArmature("arm", "shared");
        armature->onFrameEvent(scope, [this](std::string_view label) { heard.emplace_back(label); });
        armature->onComplete(scope, [this] { heard.emplace_back("complete"); });
        clock.add(armature);
        return armature;
    }

    void pass(Seconds time)
    {
        now += time;
        clock.advance();
    }

    /// The top left corner of the glove as it is painted.
    Vertex corner() const
    {
        Painter painter;
        arm->render(painter, PaintState::onto({1000, 1000}));
        // With nothing painted this is a vertex of zeros, not an error.
        return painter.batches().empty() ? Vertex{} : painter.batches()[0].vertices.at(0);
    }

    void expectCornerAt(Point expected) const
    {
        EXPECT_NEAR(corner().position.x, expected.x, 0.01);
        EXPECT_NEAR(corner().position.y, expected.y, 0.01);
    }

    Rig& glove() const { return arm->rig().child("hand"); }

    Seconds now{};
    ArmatureFactory factory;
    // The clock reads this member at each advance, so it has to be declared before the clock.
    ArmatureClock clock{[this] { return now; }};
    std::shared_ptr<Armature> arm;
    std::vector<std::string> heard;
    Scope scope;
};

TEST_F(ArmatureTest, PlaysALabelAtItsTimeScaleAndHoldsItsEnd)
{
    arm->onStart(scope, [&](std::string_view label) { heard.emplace_back(label); });
    arm->rig().setTimeScale(0.5);
    arm->play("raise");
    expectCornerAt({150, 100});

    pass(1s);
    // At half speed one second reaches the middle of "raise", a turn of -45 degrees: 50 * cos 45°
    // = 35.36, added to x and taken from y.
    expectCornerAt({135.36F, 64.64F});
    // "off" stands after "top" in the XML but has the earlier time, and events go by time.
    EXPECT_THAT(heard, ElementsAre("raise", "off"));

    pass(1s);
    pass(5s);
    expectCornerAt({100, 50});
    // The five seconds beyond the end add neither an event nor a second "complete".
    EXPECT_THAT(heard, ElementsAre("raise", "off", "top", "complete"));
}

TEST_F(ArmatureTest, EachKeyLeadsToTheNextAlongItsOwnCurve)
{
    arm->play("eased");
    pass(0.5s);
    // Sampled at 0.5 s, 1.5 s and so on: still before the first key, a quarter of the way with
    // "in", three quarters with "out", held at 200, past 400 with "backOut", and at rest on the
    // last key.
    for (const float x : {0.F, 25.F, 175.F, 200.F, 408.77F, 400.F}) {
        expectCornerAt({150 + x, 100});
        pass(1s);
    }
}

TEST_F(ArmatureTest, AFadeTakesTheShortWayFromThePoseBeforeUnlessItIsCut)
{
    arm->play("spun");
    arm->play("settle");
    // A turn of 450 degrees looks like 90, and the fade begins from that pose, so "settle" changes
    // nothing yet.
    expectCornerAt({100, 150});
    pass(0.5s);
    // Halfway through the fade the turn is 45 degrees. Unwinding all 450 would give 225 here, on
    // the opposite side.
    expectCornerAt({135.36F, 135.36F});
    pass(0.5s);
    expectCornerAt({150, 100});

    arm->play("spun");
    arm->play("settle", Transition::Cut);
    expectCornerAt({150, 100});
}

TEST_F(ArmatureTest, AChildKeepsLabelTintAndAlphaWhileItsParentPlays)
{
    glove().play("i2");
    glove().firstSlot().setTint(0xFF8000);
    arm->rig().bone("hand").setAlpha(0.5);
    arm->play("raise");
    pass(1s);

    // A width of 8 is that of the large picture, so the parent's "raise" has not reset the child
    // from "i2".
    EXPECT_NEAR(arm->width(), 8, 0.01);
    // The bone's alpha of 0.5 and the slot's 0.5 at the end of "raise" multiply to 0.25.
    EXPECT_EQ(corner().color, Pixel::of(0xFF8000, 0.25F));
    // A new armature starts its child at the first label, unaffected by what was set on this one.
    EXPECT_EQ(build()->rig().child("hand").label(), "i1");
}

TEST_F(ArmatureTest, AChildPlaysABorrowedLabelInsideAStillParent)
{
    pass(1s);
    glove().play("slide");
    pass(0.5s);
    // Half of the borrowed slide of 40, though the parent's own label has no duration.
    expectCornerAt({150, 120});

    glove().stopAt("slide");
    pass(0.5s);
    // Stopped at the start of the label, the child ignores the time that passes.
    expectCornerAt({150, 100});
    EXPECT_FALSE(factory.buildArmature("arm")->rig().child("hand").hasAnimation("slide"));
}

TEST_F(ArmatureTest, OnlyWhatShowsIsTouched)
{
    EXPECT_EQ(arm->hitTest({152, 102}), arm.get());
    // The small picture ends at 154. The large one would reach 158, but a picture that is not
    // displayed takes no touch.
    EXPECT_EQ(arm->hitTest({156, 102}), nullptr);
    glove().play("none");
    EXPECT_EQ(arm->hitTest({152, 102}), nullptr);
}

TEST_F(ArmatureTest, AnUnknownLabelIsReportedAndChangesNothing)
{
    factory.onUnknownLabel(scope, [&](std::string_view armature, std::string_view label) {
        heard.push_back(std::string(armature) + " lacks " + std::string(label));
    });
    glove().play("slide");
    glove().stopAt("i99");
    EXPECT_THAT(heard, ElementsAre("glove lacks i99"));
    pass(1s);
    // The slide has run on to its end at 40: the unknown label did not stop it.
    expectCornerAt({150, 140});
}

TEST_F(ArmatureTest, ALoopSendsItsEventsEveryLapAndNeverCompletes)
{
    arm->play("beat");
    for (int frame = 0; frame < 2 * FRAME_RATE; ++frame)
        pass(FRAME_TIME);
    EXPECT_THAT(heard, ElementsAre("half", "end", "half", "end"));

    heard.clear();
    // The jump covers 3600 laps and a quarter, yet each event is sent once and not once a lap.
    pass(3600.25s);
    EXPECT_THAT(heard, ElementsAre("half", "end"));
}

TEST_F(ArmatureTest, ArmaturesRestartedByAListenerStayInStepAndDropTheirOldEvents)
{
    const auto second = build();
    const auto restartBoth = [&](std::string_view) {
        arm->play("eased");
        second->play("eased");
    };
    // Added beside the listener from build, which still notes the label.
    arm->onFrameEvent(scope, restartBoth);
    arm->play("beat");
    second->play("beat");
    pass(1s);

    // At "half" both armatures begin "eased", so the first one's "end" and the second one's
    // events, all due in this same step, are dropped.
    EXPECT_THAT(heard, ElementsAre("half"));
    // The second has not moved on after its restart, or the two would be out of step.
    EXPECT_EQ(second->rig().playhead().time(), 0);
}

TEST_F(ArmatureTest, TheClockCountsEachMomentOnceAndOnlyWhileTheArmatureIsOnIt)
{
    clock.remove(*arm);
    arm->play("raise");
    pass(10s);
    // Off the clock, not even the event at time 0 is sent.
    EXPECT_THAT(heard, IsEmpty());

    now += 10s;
    clock.add(arm);
    clock.add(arm);
    pass(0.25s);
    clock.advance();
    // Only the 0.25 s count: not the ten seconds before the armature was added, nor its second
    // adding, nor the second advance at the same moment.
    EXPECT_EQ(arm->rig().playhead().time(), 0.25F);
}

TEST_F(ArmatureTest, AListenerMayFreeTheArmatureAndAddOthers)
{
    std::vector<std::shared_ptr<Armature>> others;
    arm->onFrameEvent(scope, [&](std::string_view) {
        // Frees the armature during its own event and adds eight to the clock while it is
        // advancing, so the clock must keep the one it works on alive and allow its list to grow.
        arm.reset();
        for (int i = 0; i < 8; ++i)
            clock.add(others.emplace_back(factory.buildArmature("arm")));
    });
    const std::weak_ptr<Armature> watched = arm;
    arm->play("raise");
    pass(1s);
    // Once the step is over, nothing holds the freed armature, the clock included.
    EXPECT_TRUE(watched.expired());
}

TEST_F(ArmatureTest, BrokenArtIsRefusedWithItsName)
{
    // Each pair holds the content of an armature and the name that the error has to mention. A
    // parent must stand before its child, and keys must come in order of time.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<bone name="a" parent="later"/><bone name="later"/>)", "later"},
        {R"(<bone name="a"/><slot bone="a"><image name="lost"/></slot>)", "lost"},
        {R"(<bone name="a"/><slot bone="a"><child armature="gone"/></slot>)", "gone"},
        {R"(<animation name="x"><bone name="stray"><key/></bone></animation>)", "stray"},
        {R"(<animation name="x"><bone name="a"><key ease="wobble"/></bone></animation>)", "wobble"},
        {R"(<animation name="muddled"><bone name="a"><key time="1"/><key time="0"/></bone></animation>)", "muddled"},
    };
    for (const auto& [content, culprit] : cases) {
        // Loading and building share one function, so the error may come from either.
        const auto load = [&, xml = R"(<skeleton><armature name="bad">)" + content + "</armature></skeleton>"] {
            factory.addSkeleton(xml);
            factory.buildArmature("bad");
        };
        EXPECT_THAT(load, testing::ThrowsMessage<std::exception>(HasSubstr(culprit)));
    }
}

} // namespace
} // namespace ivel::test
