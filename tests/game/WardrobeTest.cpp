/*
 * Drives the wardrobe by touch and checks what the selected doll wears, what the cells show, and
 * what is heard, saved and earned. Most tests open a tab, tap a cell and read the outfit back;
 * hair can be tapped without opening its tab first. Items from 100 up depend on the level, so
 * tests that need them raise the experience beforehand.
 */
#include "AtHub.h"

#include "game/custom/Palette.h"
#include "game/manager/ExtItemMgr.h"
#include "game/manager/LocalFile.h"
#include "game/objects/ColorObj.h"
#include "game/objects/StarMark.h"
#include "game/screens/hub/WardrobeTabs.h"

namespace ivel::test {
namespace {

using testing::ElementsAre;

class InWardrobe : public AtHub
{
protected:
    /// Drags the strip until the swatch is in sight, and answers where it is.
    Point reachSwatch(int color)
    {
        // A swatch is 58.5 units wide, so the middle of colour 2 lies at 2.5 * 58.5 = 146.25 along
        // the strip. This is worked out afresh on each call because the drag below moves the
        // strip.
        const auto place = [&] {
            return phone.find<ColorObj>()->localToGlobal({(static_cast<float>(color) + 0.5f) * 58.5f, 30});
        };
        // A swatch at x 900 is dragged 200 to the left, to about 700, unless the strip ends
        // sooner. The drag goes one way, so a test that visits several swatches has to take them
        // from left to right.
        if (place().x > 780) {
            phone.drag({780, place().y}, {780 - (place().x - 700), place().y}, 0.3s, 0.2s);
            phone.wait(0.5s);
        }
        return place();
    }

    Rgb colorAt(Point place)
    {
        const Pixel pixel = phone.screenshot().at(static_cast<int>(place.x), static_cast<int>(place.y));
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    // Waits for the zoom to finish before reading the scale; a reading taken at once could fall in
    // the middle of it.
    float zoom()
    {
        phone.wait(0.4s);
        return dolls().scaleX();
    }
};

TEST_F(InWardrobe, EveryTabListsItsCellsAndShowsTheLastOfThem)
{
    const int counts[CATE_LEN] = {28, 16, 10, 10, 34, 30, 34, 34, 28, 4, 30, 40};
    for (int tab = 0; tab < CATE_LEN; ++tab) {
        SCOPED_TRACE(tab);
        openTab(tab);
        EXPECT_TRUE(phone.shows(tabPicture(tab) + "0001"));
        EXPECT_EQ(std::ssize(cells()), counts[tab]);
        EXPECT_EQ(phone.shows("thumbAll0001"), tab >= CATE_CAP);
        EXPECT_EQ(phone.find<ColorObj>() != nullptr, tab <= CATE_LIPS);
        EXPECT_FLOAT_EQ(cells().front()->globalBounds().y, 3);

        // The longest list has 40 cells in 20 rows, 2060 units high, so a drag of 3200 reaches the
        // end of each list.
        phone.drag({640, 200}, {640, -3000}, 0.3s, 0.2s);
        phone.wait(1s);
        // Two cells share a row of 103 units. Four cells end at 206, short of the view's bottom,
        // so that list stays at the top; 28 cells make 1442 units, and the last row comes to rest
        // at the view's bottom edge.
        const float rows = 103.f * static_cast<float>(counts[tab] / 2);
        EXPECT_NEAR(cells().back()->globalBounds().bottom(), std::min(rows, 427.f - Game::adMaskY()), 1);
    }
}

TEST_F(InWardrobe, ASharedTabListsBaseItemsFirstAndLevelItemsByCategoryThenLevel)
{
    std::vector<std::string> listed;
    // Writes an entry as g for gloves or b for band, its number, and an exclamation mark if it is
    // locked at level 2. Among the level items the level decides and not the number, so g105 comes
    // before g101 and b111 before b102.
    for (const WardrobeEntry& entry : entriesOfTab(CATE_GLOVES, 2))
        listed.push_back((entry.category == CATE_BAND ? "b" : "g") + std::to_string(entry.item) +
                         (entry.locked ? "!" : ""));
    EXPECT_THAT(listed, testing::ElementsAreArray(
                            {"g-1",  "g0",   "g1",    "g2",    "g3",    "g4",    "g5",    "b0",    "b1",    "b2",
                             "b3",   "b4",   "b5",    "g100",  "g105",  "g101",  "g102!", "g103!", "g104!", "b100",
                             "b111", "b102", "b103!", "b104!", "b105!", "b106!", "b107!", "b108!", "b109!", "b110!"}));
}

TEST_F(InWardrobe, CellsShowThePicturesOfTheirItems)
{
    const std::tuple<Category, int, const char*> cases[] = {
        {CATE_HAIR, 107, "thumbHair0027"}, {CATE_EYES, 15, "thumbEyesM0015"}, {CATE_LIPS, 9, "thumbLips0090"},
        {CATE_SKIN, 0, "thumbAll0007"},    {CATE_TOP, 15, "thumbAll0054"},    {CATE_SHOES, 116, "extShoes0016"},
        {CATE_EAR, 0, "thumbAll0096"},     {CATE_NECK, 9, "thumbAll0116"}};
    // Level items such as hair 107 and shoes 116 could not be put on while locked.
    board().setExp(BoardMgr::startOf(5));
    for (const auto& [category, item, picture] : cases) {
        SCOPED_TRACE(picture);
        // The categories after glasses have no tab of their own, so ear and neck are looked up in
        // the glasses tab.
        openTab(std::min<int>(category, CATE_GLASS));
        tapCell(category, item);
        EXPECT_EQ(outfit().items[category], item);
        // It is not enough that a mark is shown somewhere: the cell that holds it must also cover
        // the middle of the expected picture.
        EXPECT_TRUE(std::ranges::any_of(phone.findAll<Image>(), [&](const Image* image) {
            return Sight::picture("useMark")(*image) &&
                   image->parent()->globalBounds().contains(phone.boundsOf(picture).centre());
        }));
    }
}

TEST_F(InWardrobe, TappingWhatSheWearsTakesItOffUnlessItIsPartOfHer)
{
    // Hair is part of her, so a tap leaves hair 0 on, whereas the second tap on cap 1 takes the
    // cap off and its mark with it.
    tapCell(CATE_HAIR, 0);
    EXPECT_EQ(outfit().items[CATE_HAIR], 0);
    openTab(CATE_CAP);
    tapCell(CATE_CAP, 1);
    EXPECT_EQ(phone.count("useMark"), 1);
    tapCell(CATE_CAP, 1);
    EXPECT_EQ(outfit().items[CATE_CAP], NO_ITEM);
    EXPECT_EQ(phone.count("useMark"), 0);

    tapCell(CATE_CAP, WardrobeEntry::FILLER);
    EXPECT_THAT(phone.audio().played(), ElementsAre("SOUND_SET", "SOUND_SET", "SOUND_SET", "SOUND_RESET"));
}

TEST_F(InWardrobe, OnlyTheNoneCellTakesOffEverythingOfASharedTab)
{
    board().setExp(BoardMgr::startOf(2));
    // With gloves and band, the second tap on gloves 0 clears the gloves and leaves band 1 on; the
    // none cell then clears the band as well. Glasses 101 is a level item, hence the experience
    // given above.
    for (const auto& [first, item, other] : {std::tuple{CATE_GLOVES, 0, CATE_BAND}, {CATE_GLASS, 101, CATE_NECK}}) {
        openTab(first);
        tapCell(other, 1);
        tapCell(first, item);
        tapCell(first, item);
        EXPECT_EQ(outfit().items[first], NO_ITEM);
        EXPECT_EQ(outfit().items[other], 1);
        tapCell(first, NO_ITEM);
        EXPECT_EQ(outfit().items[other], NO_ITEM);
    }
}

TEST_F(InWardrobe, ADragScrollsAndChoosesNothing)
{
    // Six units along the way a list scrolls are enough to make a drag: upwards at the first two
    // places, sideways on the swatches.
    phone.drag({740, 60}, {740, 54}, 0.1s, 0.2s);
    phone.drag({550, 120}, {550, 114}, 0.1s, 0.2s);
    const Point swatch = reachSwatch(1);
    phone.drag(swatch, swatch - Point{6, 0}, 0.1s, 0.2s);
    EXPECT_THAT(phone.audio().played(), testing::IsEmpty());

    // Twenty units sideways but four upwards is still a tap, since this list scrolls up and down.
    phone.drag({740, 60}, {760, 56}, 0.1s, 0.2s);
    EXPECT_EQ(outfit().items[CATE_HAIR], 1);
}

TEST_F(InWardrobe, EverySwatchShowsTheColourThatItGives)
{
    for (int color = 0; color < PALETTE_SIZE; ++color) {
        const Point swatch = reachSwatch(color);
        EXPECT_EQ(colorAt(swatch), PALETTE[color]) << color;
        phone.tapAt(swatch);
        EXPECT_EQ(outfit().hairColor, color);
    }
    // The strip is at its end after the loop. A touch at its far right edge must still give colour
    // 39 and not one past it.
    phone.tapAt({797, reachSwatch(39).y});
    EXPECT_EQ(outfit().hairColor, 39);

    openTab(CATE_LIPS);
    phone.tapAt(reachSwatch(9));
    EXPECT_EQ(outfit().lipsColor, 9);
    EXPECT_TRUE(phone.shows("thumbLips0019"));
    // The lips tab uses the same strip, so the eyes must have kept their default colour.
    EXPECT_EQ(outfit().eyesColor, Outfit().eyesColor);
}

TEST_F(InWardrobe, TheViewFollowsTheSelectedCharacter)
{
    tapCell(CATE_HAIR, 1);
    phone.tapAt(reachSwatch(2));
    // Selects the second doll. The use mark has to leave hair 1, which the first doll wears, and
    // the colour chosen for the first doll must stay with her alone.
    phone.tapAt({133, 150});
    phone.wait(0.5s);
    ASSERT_EQ(dolls().selectIdx(), 1);
    EXPECT_LT(phone.boundsOf("useMark").x, 691);

    tapCell(CATE_HAIR, 2);
    EXPECT_EQ(outfit().hairColor, Outfit().hairColor);
    EXPECT_EQ(dolls().getIdxChar(0)->nowHairColor(), 2);
}

TEST_F(InWardrobe, EyesAndLipsZoomInAndLeavingEndsTheZoom)
{
    openTab(CATE_EYES);
    EXPECT_FLOAT_EQ(zoom(), 1.8f);
    phone.tap("lookBtn");
    EXPECT_FLOAT_EQ(zoom(), 1);
    openTab(CATE_LIPS);
    EXPECT_FLOAT_EQ(zoom(), 1.8f);
    openTab(CATE_SKIN);
    EXPECT_FLOAT_EQ(zoom(), 1);

    // Left in the middle of a zoom.
    phone.tap("lookBtn");
    phone.tap("nameBg");
    phone.settle();
    // A point that maps to itself shows that the unfinished zoom has left neither a scale nor a
    // shift behind.
    EXPECT_EQ(dolls().localToGlobal({500, 300}), (Point{500, 300}));
    phone.tap("selectStart");
    phone.settle();
    EXPECT_TRUE(phone.shows("cate000001"));
    phone.tap("lookBtn");
    EXPECT_FLOAT_EQ(zoom(), 1.8f);
}

TEST_F(InWardrobe, RandomAndResetDressHerAndSave)
{
    phone.chance().fix(0.005);
    phone.tap("randomBtn");
    EXPECT_NE(outfit(), Outfit());
    phone.tap("resetBtn");
    EXPECT_EQ(outfit(), Outfit());
    // One write for the random outfit and one for the reset.
    EXPECT_EQ(writesOf(OUTFIT_FILE.name), 2);

    collectStars();
    EXPECT_EQ(board().getExp(), 8) << "five stars and the bonus";
}

TEST_F(InWardrobe, ALockedItemOpensTheLevelPopupAndALevelUpUnlocksIt)
{
    tapCell(CATE_HAIR, 100);
    EXPECT_TRUE(phone.shows("starPopBg"));
    EXPECT_EQ(outfit(), Outfit());
    phone.settle();

    levelUpTo(1);
    phone.settle();
    EXPECT_FLOAT_EQ(cells().front()->globalBounds().y, 3);
    // Counted before the tap, because trying on the new hair clears the mark on its tab too.
    const int markedTabs = phone.count("cateNewMark");
    tapCell(CATE_HAIR, 100);
    EXPECT_EQ(outfit().items[CATE_HAIR], 100);
    EXPECT_FALSE(phone.shows("thumbNewMark"));
    EXPECT_EQ(phone.count("cateNewMark"), markedTabs - 1);
    EXPECT_TRUE(phone.shows("lvMark0000") && phone.shows("lvMark0006"));
}

TEST_F(InWardrobe, AnItemMarkedTwiceKeepsItsSecondMarkUntilItsCellShowsIt)
{
    const auto marked = [this] {
        return std::ranges::any_of(cells(), [](ThumbObj* cell) { return cell->showsNewMark(); });
    };
    levelUpTo(1);
    phone.settle();
    // Marks the new items a second time, on top of the marks from the level-up.
    ExtItemMgr::getInstance().setNewItem(0);
    openTab(CATE_HAIR);
    // The first tap uses up the mark that the cell shows. The second finds none on the cell and
    // must not use up the other, which appears once the tab is opened again.
    for (int tap = 0; tap < 2; ++tap) {
        tapCell(CATE_HAIR, 100);
        EXPECT_FALSE(marked());
        EXPECT_TRUE(ExtItemMgr::getInstance().isNewItem(CATE_HAIR, 0)) << "tap " << tap;
    }
    openTab(CATE_HAIR);
    EXPECT_TRUE(marked());
    tapCell(CATE_HAIR, 100);
    EXPECT_FALSE(marked());
    EXPECT_FALSE(ExtItemMgr::getInstance().isNewItem(CATE_HAIR, 0));
}

TEST_F(InWardrobe, StarMarksSitOnUnlockedItemsBelowTheTopLevelAndPayOnce)
{
    const auto marked = [this] {
        return std::ranges::count_if(cells(), [](ThumbObj* cell) { return cell->starMark().visible(); });
    };
    phone.chance().fix(0.04);
    openTab(CATE_CAP);
    EXPECT_EQ(marked(), 16);
    // Puts the cap on and takes it off again; the star pays for the first tap alone.
    tapCell(CATE_CAP, 0);
    tapCell(CATE_CAP, 0);
    collectStars();
    EXPECT_EQ(board().getExp(), 2);

    levelUpTo(5);
    EXPECT_EQ(marked(), 0);
}

} // namespace
} // namespace ivel::test
