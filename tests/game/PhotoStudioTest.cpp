/*
 * Drives the photo studio through a simulated phone and compares what it produces with the screen,
 * pixel by pixel. The fixture owns the phone; a test calls enter() to reach the studio, then takes
 * a photo, and only then can it save, share or upload. Checks read the results back from the
 * phone's storage, its log of native calls and its log of web requests. Random draws are pinned in
 * enter(), so two pictures of the same scene can be compared.
 */
#include "engine/picture/Codecs.h"
#include "engine/render/TextureAtlas.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/StarMgr.h"
#include "game/screens/InPhoto.h"
#include "support/Pixels.h"
#include "support/TestPhone.h"

#include <gmock/gmock.h>

namespace ivel::test {
namespace {

using testing::StartsWith;

constexpr const char* FOLDER = "/sdcard/FASHION_IVEL/";
/// Where the settled photo lies on the stage.
constexpr PixelRect SHOWN{124, 45, 506, 340};

/// The mean difference of a channel.
double difference(const Bitmap& a, const Bitmap& b)
{
    // Both bitmaps need the same number of pixels, since b is indexed by the size of a. Dividing
    // by 3 turns the sum over a pixel's channels into a mean for one.
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i)
        sum += distance(a.pixels()[i], b.pixels()[i]);
    return sum / 3 / static_cast<double>(a.pixels().size());
}

struct PhotoStudio : testing::Test
{
    void enter()
    {
        phone.goToHub();
        // isGuide1() in SaveMgr asks for the guide until this marker file is written, so it has to
        // exist before the camera button is tapped.
        phone.storage().write("com.oru.glivel.guide1", {});
        phone.chance().fix(ScriptedChance::NEVER);
        phone.tap("cameraBtn");
        phone.settle();
        phone.wait(1s);
    }

    void takePhoto()
    {
        phone.tap("photoStartBtn");
        phone.wait(2s);
    }

    Bitmap newestFile()
    {
        // Takes the last name in the folder's listing as the newest photo, so at least one file
        // must have been saved before.
        const auto bytes = phone.storage().read(FOLDER + phone.storage().list(FOLDER).back()).value();
        EXPECT_EQ(bytes.at(0), 0xFF) << "not a JPEG";
        return decodePicture(bytes).value();
    }

    TestPhone phone;
};

TEST_F(PhotoStudio, ThePhotoHoldsOnlyPlaceAndDollsWhateverElseIsOnScreenAndAtAnyWindowSize)
{
    enter();
    phone.tap("frameThumb0002");
    InPhoto& studio = *phone.find<InPhoto>();
    const Bitmap before = phone.screenshot();
    const Bitmap photo = studio.capture();
    // Capturing must leave the stage as it was, so the screenshots on both sides of the call are
    // equal.
    EXPECT_EQ(phone.screenshot(), before);

    // The window size and an extra star change only after the reference was taken; neither may
    // reach the captured picture.
    phone.resize({400, 240});
    StarMgr::getInstance().makeStar(350, 200, 10);
    EXPECT_EQ(studio.capture(), photo);

    // Without its controls, gear and backdrop the studio gives the same picture.
    for (const auto& child : studio.children())
        child->setAlpha(studio.getChildIndex(*child) >= 1 && studio.getChildIndex(*child) <= 3 ? 1 : 0);
    // Child 0 and the children from index 4 up are now fully transparent, so children 1 to 3 alone
    // must make up the photo.
    EXPECT_EQ(studio.capture(), photo);
}

TEST_F(PhotoStudio, ASavedPhotoMatchesTheScreenWithItsStickersMovedStackedAndMirrored)
{
    enter();
    phone.tap("photoStartBtn");
    phone.wait(1s);
    phone.tapAt({734, 300});
    phone.wait(1s);
    // Taking a photo writes nothing; the first file appears only with saveBtn.
    EXPECT_TRUE(phone.storage().list(FOLDER).empty());

    phone.tap("decoBtn");
    phone.wait(1s);
    for (const int extra : {0, 1, 2}) {
        phone.tap(TextureAtlas::frameName("extIcon", extra));
        phone.wait(0.5s);
    }
    // The extra with index 2 is dropped at (700, 420), outside the photo, and must be gone by the
    // check below.
    phone.drag(phone.boundsOf("decoExt20000").centre(), {700, 420}, 0.3s, 0.1s);
    phone.wait(0.5s);
    phone.drag(phone.boundsOf("decoExt10000").centre(), {460, 200}, 0.3s, 0.1s);
    phone.tapAt({460, 200});
    phone.wait(0.5s);
    EXPECT_FALSE(phone.shows("decoExt20000"));
    phone.tap("doneBtnS");
    phone.wait(1s);

    // Relative to the photo, not the stage, hence the two crops below. On the stage it covers x
    // 304 to 544 and y 125 to 295, which includes the sticker dropped at (460, 200).
    const PixelRect stickers{180, 80, 240, 170};
    const Bitmap shown = phone.screenshot().cropped(SHOWN).cropped(stickers);
    phone.tap("saveBtn");
    const Bitmap saved = newestFile();
    EXPECT_EQ(saved.size(), (PixelSize{506, 340}));
    // The file is a JPEG, so it can only come close to the screen. The measured difference is kept
    // as the yardstick for the undecorated photo further down.
    const double decorated = difference(saved.cropped(stickers), shown);
    EXPECT_LT(decorated, 11);
    EXPECT_THAT(phone.native().calls("ToastMsg").back().text(), StartsWith("File saved! "));

    phone.tap("xBtn");
    phone.settle();
    takePhoto();
    EXPECT_FALSE(phone.shows("decoExt00000"));
    phone.tap("shareBtn");
    // A new photo without stickers must differ from the decorated screen more than twice as much,
    // which shows that the match above came from the stickers.
    EXPECT_GT(difference(newestFile().cropped(stickers), shown), 2 * decorated);
    // Index 1 is the second file: sharing stores the current photo first and then passes on that
    // file's path.
    EXPECT_EQ(phone.native().calls("ShareImage").at(0).text(), FOLDER + phone.storage().list(FOLDER).at(1));
}

TEST_F(PhotoStudio, AFailedSaveIsToldAndNothingIsShared)
{
    enter();
    takePhoto();
    phone.storage().failWrites = true;
    phone.tap("shareBtn");
    EXPECT_EQ(phone.native().calls("ToastMsg").back().text(), "File save failed!");
    // Adding the two counts gives 0 only if neither call was made.
    EXPECT_EQ(phone.native().count("ShareImage") + phone.native().count("MediaScan"), 0);
    EXPECT_TRUE(phone.storage().list(FOLDER).empty());
}

TEST_F(PhotoStudio, TheEntryButtonActsOnceAndAnAcceptedEntryLeadsToTheBoard)
{
    enter();
    phone.tap("frameThumb0003");
    takePhoto();
    phone.http().fail("contest_upload");
    phone.tap("uploadBtn");
    phone.waitFor("yesBtn");
    phone.tap("yesBtn");
    phone.wait(0.5s);
    phone.tap("uploadBtn");
    // The upload failed, yet the second tap on the same photo sends no further request. A newly
    // taken photo can be entered again, as the next steps show.
    EXPECT_EQ(phone.http().requests("contest_upload").size(), 1U);

    phone.tap("xBtn");
    phone.settle();
    takePhoto();
    phone.tap("uploadBtn");
    phone.waitFor("yesBtn");
    phone.tap("yesBtn");
    phone.settle();
    EXPECT_EQ(BoardMgr::getInstance().leftUploadNum(), 9);
    EXPECT_FALSE(phone.find<InPhoto>());

    phone.tap("backBtn");
    phone.settle();
    // The number is that of the frame picked at the start, so the choice outlasts both photos and
    // the visit to the board.
    EXPECT_TRUE(phone.shows("frameB0003"));
    EXPECT_FALSE(phone.shows("photoFrame"));
}

TEST_F(PhotoStudio, OnIosThePhotoGoesToTheAlbumAndTheShareSheet)
{
    // Platform and screen size are set before enter() brings the game up.
    phone.options().settings.PLATFORM = Platform::IOS;
    phone.options().screen = {800, 600};
    enter();
    takePhoto();
    phone.tap("saveBtn");
    phone.wait(1s);
    EXPECT_TRUE(phone.showsText("Photo save success."));
    phone.tapText("OK");
    phone.tap("shareBtn");
    EXPECT_EQ(phone.native().count("photos.openShareSheet"), 1);
    EXPECT_TRUE(phone.storage().list(FOLDER).empty());
}

} // namespace
} // namespace ivel::test
