/*
 * Puts clothes, colours and poses on a doll and reads back what its rig shows, so an expectation
 * names the label of the art on a part, not the stored item. Changes mostly go through `put`,
 * which keeps the doll's own colours, and `shown` reads the result through `slot`. Tests about
 * colour or wardrobe taps call `changeOneFashion` directly, after setting the colours in
 * `screens`. The same doll serves a whole test, so cases that must not affect one another start
 * from a reset.
 */
#include "game/custom/InGameConst.h"
#include "game/custom/Palette.h"
#include "support/Dolls.h"

#include <gmock/gmock.h>

namespace ivel::test {
namespace {

using testing::IsEmpty;

struct Wear
{
    Category category;
    int id;
    // When false, the change leaves the things that depend on it alone. Taking off the gloves also
    // takes off the band, for example, but with false the bracelet keeps showing "i1".
    bool cascade = true;
};

class DressingTest : public testing::Test, protected Dolls
{
protected:
    // Applies the changes in the order given, which matters where one garment displaces another: a
    // one-piece put on last removes top and pants, and a top put on last removes the one-piece.
    void put(const std::vector<Wear>& changes)
    {
        for (const Wear& change : changes)
            doll.changeOneFashion(change.category, change.id, {.ownColor = true, .cascade = change.cascade});
    }

    /// "L_leg_3/Shoes_1" is the slot of a bone inside a bone's child armature.
    Rig::Slot& slot(std::string_view path)
    {
        // For "L_leg_3/Shoes_1" the loop descends into the child rig "L_leg_3", cuts those eight
        // characters off, and leaves "Shoes_1" as the bone to look up there. A path without a
        // slash is looked up in the doll's own rig.
        Rig* rig = &doll.getArmature().rig();
        for (std::size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1))
            rig = &rig->child(path.substr(0, slash));
        return rig->bone(path);
    }

    std::string_view shown(std::string_view path)
    {
        // Tests the alpha of the last slot on the path, not of the slots above it. A slot with any
        // alpha must hold a child armature, as its label is read without a check. "none" is a
        // label of the art and differs from "hidden".
        return slot(path).alpha() > 0 ? slot(path).childArmature()->label() : "hidden";
    }

    // Bound once, when the fixture is built. The dance test calls `chars.init()` and goes on using
    // it, so it counts on the doll staying the same object.
    CharAni& doll = chars.getSelectChar();
};

TEST_F(DressingTest, EachChangeShowsOnItsPartsAndTakesOffWhatYields)
{
    struct Case
    {
        std::vector<Wear> changes;
        std::vector<std::pair<std::string_view, std::string_view>> parts;
        // Categories that must end up with no item, because a later change in the row pushed them
        // out.
        std::vector<Category> bare;
    };
    // Labels count from 1 and ids from 0, so skin 6 shows "i7". Ids from 100 up have their own
    // series with an "e": cap 103 is 103 - 100 + 1, "ie4". Plain tops, pants and shoes are one
    // further on, since "t1" is what shows without an item: top 0 gives "t2" and pants 1 gives
    // "t3".
    const Case cases[] = {
        {{}, {{"Hair_1", "i1"}, {"Body_1", "t1"}, {"L_gloves_1", "none"}, {"Headband", "hidden"}}},
        {{{CATE_SKIN, 6}}, {{"Head", "i7"}, {"R_leg_3/Leg_3", "i7"}, {"Body_1/Body_1", "i7"}, {"L_hand_1", "ia7"}}},
        {{{CATE_EYES, 1}, {CATE_LIPS, 1}}, {{"Eyes/lashR", "i2"}, {"Eyes/eyeL", "i2"}, {"Mouth", "i2"}}},
        {{{CATE_CAP, 103}}, {{"Headband", "ie4"}, {"Headband_back", "ie4"}}},
        {{{CATE_TOP, 100}, {CATE_PANTS, 1}}, {{"R_arm_2", "te1"}, {"Skirt", "t3"}, {"L_leg_2/Pants_3", "t3"}}},
        {{{CATE_PANTS, 7}, {CATE_ONE, 9}}, {{"L_skirt", "o10"}, {"R_skirt", "o10"}, {"R_leg_2/Pants_3", "o10"}}},
        {{{CATE_TOP, 0}, {CATE_PANTS, 0}, {CATE_ONE, 1}}, {{"Cape", "o2"}, {"Body_2", "o2"}}, {CATE_TOP, CATE_PANTS}},
        {{{CATE_ONE, 1}, {CATE_TOP, 0}}, {{"Body_1", "t2"}, {"Skirt", "t1"}}, {CATE_ONE, CATE_PANTS}},
        {{{CATE_ONE, 100}, {CATE_PANTS, 0}}, {{"Body_1", "t1"}, {"Skirt", "t2"}}, {CATE_ONE, CATE_TOP}},
        {{{CATE_ONE, 0}, {CATE_ONE, -1}}, {{"L_arm_1", "t1"}, {"R_leg_1/Pants_2", "t1"}}},
        {{{CATE_SHOES, 0}}, {{"L_leg_3/Shoes_1", "t2"}, {"R_leg_2/Shoes_2", "i1"}}},
        {{{CATE_SHOES, 0}, {CATE_SHOES, -1}}, {{"L_leg_3/Shoes_1", "t1"}, {"R_leg_2/Shoes_2", "hidden"}}},
        {{{CATE_STOCKING, 1}}, {{"R_leg_1/Stocking_1", "i2"}, {"L_leg_3/Stocking_3", "i2"}}},
        {{{CATE_GLOVES, 0}, {CATE_BAND, 0}, {CATE_GLOVES, -1}}, {{"Bracelet", "hidden"}}, {CATE_BAND}},
        {{{CATE_BAND, 0}, {CATE_GLOVES, -1, false}}, {{"R_gloves_1", "none"}, {"Bracelet", "i1"}}},
        {{{CATE_EAR, 0}, {CATE_NECK, 0}, {CATE_GLASS, -1}}, {{"R_earring", "hidden"}}, {CATE_EAR, CATE_NECK}},
        {{{CATE_EAR, 0}, {CATE_GLASS, 100}, {CATE_GLASS, -1, false}}, {{"Glasses", "hidden"}, {"L_earring", "i1"}}},
    };
    for (const Case& c : cases) {
        // The pointer difference is the row's index in `cases`, which identifies a failing row.
        SCOPED_TRACE(&c - cases);
        doll.changeResetFashion();
        put(c.changes);
        for (const Category category : c.bare)
            EXPECT_EQ(doll.getCateFashion(category), NO_ITEM);
        for (const auto& [part, label] : c.parts)
            EXPECT_EQ(shown(part), label) << part;

        // The copy is taken before the random change overwrites the doll. Wearing it must restore
        // the parts as well as the stored outfit, so the labels are checked a second time.
        const Outfit worn = doll.outfit();
        doll.changeRandomFashion();
        doll.wear(worn);
        EXPECT_EQ(doll.outfit(), worn);
        for (const auto& [part, label] : c.parts)
            EXPECT_EQ(shown(part), label) << part << ", put on whole";
    }
}

TEST_F(DressingTest, TheArtHasALabelForEveryItemColourAndHandShape)
{
    for (const CategoryInfo& info : CATEGORIES) {
        // Base items are numbered from 0 and level items from FIRST_LEVEL_ITEM. With 10 base
        // items, i = 12 stands for FIRST_LEVEL_ITEM + 2.
        for (int i = 0; i < info.baseItems + info.levelItems; ++i) {
            put({{info.category, i < info.baseItems ? i : FIRST_LEVEL_ITEM + i - info.baseItems}});
            for (const char* pose : {"c3", "c1", "c22", "c6"})
                doll.ani(pose);
        }
    }
    // The wardrobe's own colour is the loop counter, because a change without `ownColor` takes its
    // colour from there.
    for (screens.lipsColor = 0; screens.lipsColor < LIP_COLOR_NUM; ++screens.lipsColor)
        doll.changeOneFashion(CATE_LIPS, 0);
    EXPECT_THAT(unknownLabels, IsEmpty());
}

TEST_F(DressingTest, ColoursComeFromTheWardrobeUnlessSheKeepsHerOwn)
{
    screens.hairColor = 11;
    screens.eyesColor = 22;
    screens.lipsColor = 3;
    for (const Category category : {CATE_HAIR, CATE_EYES, CATE_LIPS})
        doll.changeOneFashion(category, 0);
    // Clearing the wardrobe's colours first proves that the values below can come only from the
    // doll herself.
    screens.hairColor = screens.eyesColor = screens.lipsColor = 0;
    put({{CATE_HAIR, 1}, {CATE_EYES, 1}, {CATE_LIPS, 1}});
    doll.ani("c2");

    // Hair and eye colours are tints, the hair's on the first slot inside its armature. The lip
    // colour picks a label instead: 3 gives "i4".
    EXPECT_EQ(slot("Hair_2").childArmature()->firstSlot().tint(), 0x66D1FFU);
    EXPECT_EQ(slot("Eyes/eyeR/eye_2").tint(), 0x07FF64U);
    EXPECT_EQ(shown("Mouth/Mouth"), "i4");
}

TEST_F(DressingTest, OneSidedHairFlipsOnAWardrobeTapButNotWithANewColour)
{
    const auto sides = [this] { return std::pair(slot("Hair_3").alpha(), slot("Hair_4").alpha()); };
    screens.hairColor = 9;
    doll.changeOneFashion(CATE_HAIR, 1, {.wardrobeTap = true});
    EXPECT_EQ(sides(), std::pair(0.F, 1.F));
    // The same hair put on again without a tap, as for a new colour, must keep its side.
    doll.changeOneFashion(CATE_HAIR, 1);
    EXPECT_EQ(sides(), std::pair(0.F, 1.F));
    doll.changeOneFashion(CATE_HAIR, 0, {.wardrobeTap = true});
    EXPECT_EQ(sides(), std::pair(1.F, 1.F));
    // Hair 0 shows both sides, so the side reached meanwhile becomes visible only now, and it is
    // the opposite of the earlier one.
    doll.changeOneFashion(CATE_HAIR, 1);
    EXPECT_EQ(sides(), std::pair(1.F, 0.F));
}

TEST_F(DressingTest, HandsGlovesAndLegsFollowThePose)
{
    put({{CATE_SKIN, 2}, {CATE_GLOVES, 102}});
    doll.ani("c14");
    EXPECT_EQ(shown("L_hand_1"), "id3");
    EXPECT_EQ(shown("R_gloves_1"), "ice3");
    EXPECT_EQ(shown("Eyes"), "c14");

    // The order is reversed here: the pose comes first, so gloves put on later must take the hand
    // shape of the pose already held.
    doll.ani("a6");
    put({{CATE_GLOVES, 0}});
    EXPECT_EQ(shown("L_gloves_1"), "ic1");
    EXPECT_EQ(shown("R_hand_1"), "ia3");
    EXPECT_EQ(shown("L_leg_2"), "A");
    EXPECT_EQ(shown("R_leg_3"), "B");
    EXPECT_EQ(shown("R_leg_3/Leg_3"), "i3");
}

TEST_F(DressingTest, EachDanceChangesHandsAndLegsOnTheWayAndComesRoundToThoseOfItsRow)
{
    constexpr int FRAMES_PER_ROUND = 120;
    const auto limbs = [&] {
        return std::array{shown("L_hand_1"), shown("R_hand_1"), shown("L_leg_3"), shown("R_leg_3")};
    };
    chars.init(false, false, CharSp::CHAR_MODE_DANCE);
    int ends = 0;
    Scope scope;
    // `ends` is never reset, so after dance n it must be n + 1: one "end" for each dance so far.
    // The listener refers to `ends`, which is declared before `scope` and therefore outlives it.
    doll.getArmature().onFrameEvent(scope, [&](std::string_view label) { ends += label == "end"; });

    int dancesThatChange = 0;
    for (int dance = 0; dance < InGameConst::DANCE_NUM; ++dance) {
        chars.resetDCnt();
        chars.changeDanceAll(dance);
        const auto row = limbs();
        bool changed = false;
        // Three frames beyond the round carry the dance past its "end" and back to its opening
        // limbs, but not as far as a second "end".
        for (int frame = 0; frame < FRAMES_PER_ROUND + 3; ++frame) {
            wait(FRAME_TIME);
            changed |= limbs() != row;
        }
        dancesThatChange += changed;
        EXPECT_EQ(limbs(), row) << "dance " << dance;
        EXPECT_EQ(ends, dance + 1);
    }
    // A dance may keep its limbs unchanged, but more than half must not. Without this check, limbs
    // that never move would pass the comparison with `row`.
    EXPECT_GT(dancesThatChange, InGameConst::DANCE_NUM / 2);
}

} // namespace
} // namespace ivel::test
