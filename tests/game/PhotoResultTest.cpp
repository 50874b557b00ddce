/*
 * Drives the popup that follows a photo in the studio: entering the contest, the star marks on its
 * buttons, the interstitial on closing, and the sticker panel. The fixtures build on one another,
 * from the studio through an advert setting or the sticker helpers. Touches go in phase by phase
 * where a finger's path matters, and results are read from the objects on show and from the
 * recorded requests and native calls.
 */
#include "AtTitle.h"
#include "game/objects/NumObj.h"
#include "game/objects/StarMark.h"
#include "game/objects/StarObj.h"
#include "game/objects/UploadBtn.h"
#include "game/objects/ani/GuideAni.h"
#include "game/ui/PopDeco.h"
#include "game/ui/PopPhoto.h"
#include "game/util/ScrollSprite.h"

#include <gmock/gmock.h>

namespace ivel::test {
namespace {

using testing::ElementsAre;

/// A player in the studio, with no chance won unless a test says so.
class PhotoResult : public AtTitle
{
protected:
    // The options have to reach the base class, because the phone is taken to the hub and into the
    // studio as soon as it exists.
    explicit PhotoResult(PhoneOptions options = {}) : AtTitle(std::move(options))
    {
        phone.goToHub();
        phone.tap("cameraBtn");
        phone.settle();
        phone.wait(1s);
    }

    void takePhoto()
    {
        phone.tap("photoStartBtn");
        phone.wait(2s);
    }

    void closePhoto()
    {
        phone.tap("xBtn");
        phone.wait(0.6s);
    }

    long flyingStars() { return std::ssize(phone.findAll<StarObj>()); }
};

TEST_F(PhotoResult, AFingerThatLeavesTheEntryButtonEntersNothingEvenIfItComesBack)
{
    takePhoto();
    const Point middle = phone.boundsOf("uploadBtn").centre();
    phone.touch(TouchPhase::Began, middle);
    phone.frames();
    EXPECT_LT(phone.find<UploadBtn>()->scaleX(), 1);
    // Slides 100 to the left, off the button, and back to its middle, so the finger is lifted over
    // the button and yet nothing may be sent.
    for (const Point place : {middle - Point{100, 0}, middle}) {
        phone.touch(TouchPhase::Moved, place);
        phone.frames();
    }
    phone.touch(TouchPhase::Ended, middle);
    phone.frames(3);
    EXPECT_TRUE(phone.http().requests("contest_upload").empty());
    EXPECT_TRUE(phone.shows("uploadBtn0002"));
}

TEST_F(PhotoResult, TheTenthEntryIsSentAndTheEleventhIsRefusedWithoutARequest)
{
    // Other counters may be on show, so only those that sit on the entry button are taken.
    const auto counters = [this] {
        std::vector<int> shown;
        for (const NumObj* counter : phone.findAll<NumObj>())
            if (counter->parent() == phone.find<UploadBtn>())
                shown.push_back(counter->num());
        return shown;
    };
    board().myUploadNum = 9;
    takePhoto();
    // Nine entries used leave 1 of 10, and after the next one the counter reads 0 of 10.
    EXPECT_THAT(counters(), ElementsAre(1, 10));
    phone.tap("uploadBtn");
    phone.waitFor("noBtn");
    EXPECT_EQ(box().key(), "contest_upload_succ");
    phone.tap("noBtn");
    phone.wait(0.5s);
    closePhoto();

    takePhoto();
    EXPECT_THAT(counters(), ElementsAre(0, 10));
    phone.tap("uploadBtn");
    EXPECT_EQ(box().key(), "contest_upload_max");
    EXPECT_TRUE(phone.shows("uploadBtn0003"));
    EXPECT_TRUE(counters().empty());
    // Still the one request of the tenth entry, so the refusal was made on the phone.
    EXPECT_EQ(phone.http().requests("contest_upload").size(), 1U);
}

TEST_F(PhotoResult, EachMarkIsDrawnByItsOwnChanceAndTheEntrysPaysWhateverTheAnswer)
{
    // Below the chances of share and entry, but not of save and decorate.
    phone.chance().fix(0.07);
    takePhoto();
    // The marks were drawn as the popup opened and stay as they are. From here on no further draw
    // may win, so the stars counted below come from the marks alone.
    phone.chance().fix(ScriptedChance::NEVER);
    EXPECT_EQ(phone.findAll<StarMark>().size(), 2U);

    // Save won no mark and pays nothing. The entry pays its 10 stars even though the request
    // fails, and its mark goes, which leaves the one on share.
    phone.tap("saveBtn");
    EXPECT_EQ(flyingStars(), 0);
    phone.http().fail("contest_upload");
    phone.tap("uploadBtn");
    phone.wait(1s);
    EXPECT_EQ(flyingStars(), 10);
    EXPECT_EQ(phone.findAll<StarMark>().size(), 1U);
}

class PhotoResultWithAds : public PhotoResult
{
protected:
    PhotoResultWithAds() : PhotoResult({.portalPatch = R"({"versionCheck":{"full_banner_prob2":1}})"}) {}
};

TEST_F(PhotoResultWithAds, ClosingAsksForAnInterstitialButLeavingWithThePopupOpenDoesNot)
{
    takePhoto();
    // Clears the calls recorded so far, so the count covers the closing alone.
    phone.native().forget();
    closePhoto();
    EXPECT_EQ(phone.native().count("showInterstitial"), 1);
    phone.closePopups();

    takePhoto();
    phone.tap("uploadBtn");
    phone.waitFor("noBtn");
    phone.native().forget();
    // Agreeing leads on from the studio and takes the popup away without its cross being tapped,
    // which must not ask for an advert.
    phone.tap("yesBtn");
    phone.wait(0.7s);
    EXPECT_FALSE(phone.find<PopPhoto>());
    EXPECT_EQ(phone.native().count("showInterstitial"), 0);
}

/// The sticker panels, on the photo.
class Stickers : public PhotoResult
{
protected:
    void openPanel()
    {
        phone.tap("decoBtn");
        phone.wait(1s);
        _panel = phone.find<PopDeco>();
    }

    /// Past the guide, with one sticker at (380, 220).
    void startDecorating()
    {
        takePhoto();
        openPanel();
        // Longer than the guide, which still swallows taps after 5 seconds and no longer does
        // after 6.
        phone.wait(6.5s);
        place("extIcon0000");
    }

    void place(std::string_view cell)
    {
        // Fixes the two draws that follow, so the new sticker lands at the same known place each
        // time.
        phone.chance().script({0, 0});
        phone.tap(cell);
    }

    std::vector<PlacedSticker> placed() const { return _panel->getDecoList(); }

    void finger(TouchPhase phase, Point place, int id = 0)
    {
        phone.touch(phase, place, id);
        phone.frames();
    }

    // Lifts the uppermost sticker by its centre and lets go at the last point of the way. There
    // must be a sticker to lift and at least one point.
    void carry(const std::vector<Point>& way)
    {
        finger(TouchPhase::Began, placed().back().centre);
        for (const Point place : way)
            finger(TouchPhase::Moved, place);
        finger(TouchPhase::Ended, way.back());
    }

private:
    PopDeco* _panel = nullptr;
};

TEST_F(Stickers, TheFirstOpeningShowsTheGuideAndWaitsForIt)
{
    takePhoto();
    openPanel();
    EXPECT_TRUE(phone.find<GuideAni>());
    phone.wait(5s);
    phone.tap("extIcon0000");
    phone.tap("doneBtnS");
    EXPECT_TRUE(placed().empty());
    phone.wait(1s);
    phone.tap("doneBtnS");
    phone.wait(0.5s);
    EXPECT_FALSE(phone.find<PopDeco>());

    // On the second opening the guide's sound must stay silent, and a cell answers at once.
    phone.audio().forget();
    openPanel();
    EXPECT_EQ(phone.audio().count("SOUND_SET"), 0);
    phone.tap("extIcon0000");
    EXPECT_EQ(placed().size(), 1U);
}

TEST_F(Stickers, OneDroppedOnTheEdgeStaysAndOneJustBeyondItIsDeleted)
{
    startDecorating();
    // Each edge comes with its outward direction. For the left one the sticker is carried out to
    // 95, back to 125 and stays, then let go at 124 and is deleted. So the place of release
    // decides, not the way there.
    const std::pair<Point, Point> edges[] = {
        {{125, 200}, {-1, 0}}, {{632, 200}, {1, 0}}, {{300, 47}, {0, -1}}, {{300, 386}, {0, 1}}};
    for (const auto& [edge, outwards] : edges) {
        carry({edge + outwards * 30, edge});
        ASSERT_EQ(placed().size(), 1U) << edge.x << ", " << edge.y;
        EXPECT_EQ(placed()[0].centre, edge);
        // A carry must not count as a tap, which would mirror the sticker.
        EXPECT_FALSE(placed()[0].mirrored);
        carry({edge + outwards});
        ASSERT_TRUE(placed().empty()) << edge.x << ", " << edge.y;
        // The last one was just deleted, and the next edge needs one to carry.
        place("extIcon0000");
    }
}

TEST_F(Stickers, ATapMirrorsAndRaisesAlsoAfterThePanelWasClosedAndResetClearsAll)
{
    startDecorating();
    const Point first{200, 150};
    // Moves the first sticker out of the way, so the second does not cover it and a tap at this
    // point can only mean the first.
    carry({first});
    place("extIcon0001");
    phone.tap("backBtn");
    phone.wait(0.5s);
    phone.tapAt(first);
    EXPECT_EQ(placed().back().name, "decoExt10000");

    openPanel();
    // The tap both mirrors the sticker and moves it to the end of the list, which is the uppermost
    // place. A second tap turns it back.
    phone.tapAt(first);
    EXPECT_EQ(placed().back().name, "decoExt00000");
    EXPECT_TRUE(placed().back().mirrored);
    phone.tapAt(first);
    EXPECT_FALSE(placed().back().mirrored);

    phone.drag({740, 200}, {740, 150}, 0.3s, 0.2s);
    EXPECT_EQ(placed().size(), 2U) << "scrolling the palette placed a sticker";
    phone.tap("resetBtnS");
    EXPECT_TRUE(placed().empty());
    EXPECT_TRUE(phone.canTap("doneBtnS"));
}

TEST_F(Stickers, OneHeldOutsideWhileAnotherFingerClosesThePanelDoesNotLinger)
{
    startDecorating();
    finger(TouchPhase::Began, placed()[0].centre);
    // Above the upper edge at 47, so letting go here would delete the sticker. A second finger
    // closes the panel before that happens.
    finger(TouchPhase::Moved, {380, 20});
    const Point done = phone.boundsOf("doneBtnS").centre();
    finger(TouchPhase::Began, done, 1);
    finger(TouchPhase::Ended, done, 1);
    finger(TouchPhase::Ended, {380, 20});
    EXPECT_TRUE(placed().empty());
}

TEST_F(Stickers, EveryCellPlacesItsOwnStickerAndAllOfThemCanBeSaved)
{
    startDecorating();
    // Removes the sticker placed at the start, whose name would otherwise hide a first cell that
    // places nothing.
    phone.tap("resetBtnS");
    const Sprite& palette = *phone.findAll<ScrollSprite>().back();
    for (const auto& cell : dynamic_cast<const Sprite&>(*palette.children().front()).children()) {
        // A cell reaching this far down cannot be tapped yet, so the palette is dragged up by 320
        // and given a second to come to rest.
        if (cell->globalBounds().bottom() > 436) {
            phone.drag({740, 380}, {740, 60}, 0.3s, 0.2s);
            phone.wait(1s);
        }
        phone.tapAt(cell->globalBounds().centre());
    }
    std::set<std::string> names;
    for (const PlacedSticker& sticker : placed())
        names.insert(sticker.name);
    // Names are gathered in a set, so two cells that place the same sticker would leave the number
    // short.
    EXPECT_EQ(std::ssize(names), PopDeco::DECO_NUM);

    phone.tap("doneBtnS");
    phone.wait(0.5s);
    phone.tap("saveBtn");
    EXPECT_EQ(phone.native().count("MediaScan"), 1);
}

} // namespace
} // namespace ivel::test
