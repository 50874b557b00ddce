/*
 * Opens finished comic strips in the viewer and checks what can be done with them there: saving,
 * sharing, stickers, scrolling, voting, removing and crowning. Strips come either from the maker,
 * by way of pickScene() and the start button, or straight from a made-up board entry. Saved files
 * are read back from the simulated storage and compared pixel by pixel with each other and with
 * the screen. The last test plays a whole contest between two phones, from the first scene to the
 * crown, once per language. The waits after each step let popups finish moving before the next
 * tap.
 */
#include "AtCartoon.h"
#include "AtTitle.h"
#include "engine/picture/Codecs.h"
#include "game/Run.h"

#include "game/objects/StarBtn.h"
#include "game/screens/hub/EventPost.h"
#include "game/ui/PopCartoon.h"
#include "game/ui/viewer/StripView.h"
#include "support/Pixels.h"

namespace ivel::test {
namespace {

const std::string FOLDER = "/sdcard/FASHION_IVEL_CA/";

void openViewer(TestPhone& phone)
{
    phone.tap("caSartBtn");
    phone.wait(0.4s);
}

void closeViewer(TestPhone& phone)
{
    phone.tap("xBtn");
    phone.wait(0.5s);
    // Closing the viewer may bring up further popups, which would catch the taps that follow.
    phone.closePopups();
}

/// Opens the sticker panel, and waits until it answers also after its guide.
void openStickers(TestPhone& phone)
{
    phone.tap("caDecoBtn");
    phone.wait(7.1s);
}

void closeStickers(TestPhone& phone)
{
    phone.tap("doneBtnS");
    phone.wait(0.4s);
}

Bitmap savedStrip(TestPhone& phone, const std::string& name)
{
    // value() throws if the file is missing, so a strip that was never saved fails the test at
    // this point.
    const platform::Bytes file = phone.storage().read(FOLDER + name).value();
    // The names end in .png but the content is a JPEG, which starts with the bytes FF D8.
    EXPECT_EQ((std::array{file.at(0), file.at(1)}), (std::array<std::uint8_t, 2>{0xFF, 0xD8})) << "a JPEG";
    return decodePicture(file).value();
}

/// The mean difference of a channel, from 0 to 255.
double difference(const Bitmap& one, const Bitmap& other, const PixelRect& region)
{
    double sum = 0;
    for (int y = region.y; y < region.y + region.height; ++y) {
        for (int x = region.x; x < region.x + region.width; ++x)
            sum += distance(one.at(x, y), other.at(x, y));
    }
    // Divides by three channels for each pixel. The region must not be empty and has to lie within
    // both pictures.
    return sum / (3.0 * region.width * region.height);
}

using StripViewer = AtCartoon;

TEST_F(StripViewer, NoTitleLeavesTheFolderOrOverwritesAStrip)
{
    pickScene(phone, 0);
    // Repeated titles get a number, an empty one becomes GV, and each character that could form a
    // path or is barred from names turns into an underscore. The dots may stay: ".." ends up as
    // the harmless file name "...png".
    for (const char* title : {"abc", "abc", "abc", "", "../..\\a:b*?\"<>|", ".."}) {
        giveTitle(phone, title);
        openViewer(phone);
        phone.tap("caSaveBtn");
        closeViewer(phone);
    }
    const auto files = phone.storage().list(FOLDER);
    EXPECT_EQ(std::set(files.begin(), files.end()), (std::set<std::string>{"abc.png", "abc(1).png", "abc(2).png",
                                                                           "GV.png", ".._.._a_b______.png", "...png"}));
    EXPECT_EQ(savedStrip(phone, "GV.png").size(), (PixelSize{430, 288}));
}

TEST_F(StripViewer, SharingWritesAFileFirstAndStopsIfThatFails)
{
    phone.native().answer("ShareImage");
    pickScene(phone, 0);
    openViewer(phone);
    EXPECT_TRUE(phone.showsText("Title: Doruzud Ivel"));

    phone.tap("shareBtn");
    // The first sharing has gone through; the second cannot write its file, so it must end in a
    // message and no second native call.
    phone.storage().failWrites = true;
    phone.tap("shareBtn");

    const auto shared = phone.native().calls("ShareImage");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].text(), FOLDER + "GV.png");
    EXPECT_EQ(phone.native().calls("ToastMsg").back().text(), "File save failed!");
}

TEST_F(StripViewer, StickersLandWhereTheScreenShowsThemAndGoWithTheViewer)
{
    // The same scene twice gives two equal panels, which is what lets the stamp be found further
    // down by comparing them.
    pickScene(phone, 0);
    pickScene(phone, 0);
    openViewer(phone);
    phone.tap("caSaveBtn");
    const Bitmap plain = savedStrip(phone, "GV.png");

    // One on the gap between the panels, and a mirrored one in the middle of the first.
    phone.drag({380, 330}, {380, 250}, 0.3s, 0.3s);
    const float offset = phone.find<StripView>()->offset();
    openStickers(phone);
    phone.tap("thumbBg0000");
    // On screen the strip begins at (127, 118) and is larger than the file, where one unit becomes
    // about 0.85. The drop point therefore lands at x = 200 * 0.85 = 170 and y = 342 * 0.85, about
    // 291, close to the panel border at 288.
    phone.drag(phone.boundsOf("realDeco00000").centre(), {327, 460 + offset});
    EXPECT_EQ(phone.find<StripView>()->offset(), offset) << "the strip stands still under a sticker";
    phone.tap("thumbBg0002");
    phone.tap("realDeco20000");
    closeStickers(phone);
    const Bitmap shown = phone.screenshot("viewer-stickers");
    phone.tap("caSaveBtn");
    const Bitmap decorated = savedStrip(phone, "GV(1).png");

    // One region ends just above the border and the next begins just below it, so the sticker must
    // show on both panels. The third covers the rest of the second panel, which must not change at
    // all.
    EXPECT_GT(difference(plain, decorated, {160, 276, 20, 10}), 20);
    EXPECT_GT(difference(plain, decorated, {160, 290, 20, 10}), 20);
    EXPECT_EQ(difference(plain, decorated, {0, 368, 430, 208}), 0);
    // Turns the sticker's place on screen into file pixels: take off the strip's corner and the
    // scrolled distance, then scale.
    const Point middle = (phone.boundsOf("realDeco20000").centre() - Point{127, 118 + offset}) * 0.85f;
    const PixelRect core{static_cast<int>(middle.x) - 24, static_cast<int>(middle.y) - 24, 48, 48};
    // Cuts the first panel out of the screenshot and shrinks it to file size, so that both
    // pictures can be compared pixel by pixel.
    const Bitmap onScreen =
        shown.cropped({127, 118 + static_cast<int>(offset), 507, 339}).resized(430, 288).cropped(core);
    const Bitmap inFile = decorated.cropped(core);
    // Screen and file are never quite equal after scaling, so the test asks whether the sticker
    // faces the same way: the file must be at least twice as close as its mirror image.
    EXPECT_LT(difference(onScreen, inFile, {0, 0, 48, 48}),
              difference(onScreen, inFile.mirrored(), {0, 0, 48, 48}) / 2);
    const Bitmap secondPanel = plain.cropped({0, 288, 430, 288});
    EXPECT_GT(difference(plain, secondPanel, {30, 230, 80, 40}), 20) << "only the first has the stamp";

    closeViewer(phone);
    // A viewer opened anew starts at the top and without the stickers of the last one.
    openViewer(phone);
    EXPECT_FALSE(phone.shows("realDeco00000"));
    EXPECT_EQ(phone.find<StripView>()->offset(), 0);
}

TEST_F(StripViewer, ScrollsAsFarAsItsPanelsAndCoversTheMaker)
{
    for (const int panels : {5, 1}) {
        goToCartoon(phone);
        phone.tap("backBtn");
        phone.settle();
        // The limit is changed outside the maker, which is then entered again so that it opens
        // with the new number of panels.
        BoardMgr::getInstance().setMaxCartoonNum(panels);
        phone.tap("cartoonBtn");
        phone.settle();
        phone.tap("randomBtn");
        openViewer(phone);

        phone.tapAt({340, 35});
        EXPECT_FALSE(phone.keyboardUp()) << "the title lies under the viewer";
        // Six swipes of 340 make 2040, more than the height of five panels, so the strip must have
        // stopped at its end and not run on.
        for (int swipes = 0; swipes < 6; ++swipes)
            phone.drag({380, 400}, {380, 60});
        phone.wait(2s);
        EXPECT_NEAR(phone.find<StripView>()->globalBounds().bottom(), 430, 0.1);
        // The panel numbers count from zero, so the last of five is 4.
        EXPECT_TRUE(phone.shows("caViewNum000" + std::to_string(panels - 1)));

        phone.tap("caSaveBtn");
        // Both rounds save into the same folder, hence the number on the second name. The file has
        // no gaps: five panels are exactly 5 * 288 = 1440 high.
        EXPECT_EQ(savedStrip(phone, panels == 5 ? "GV.png" : "GV(1).png").size(), (PixelSize{430, 288 * panels}));
    }
}

TEST_F(StripViewer, ItsBackButtonReturnsTheStarAndAsksForAnInterstitial)
{
    pickScene(phone, 0);
    openViewer(phone);
    // The star button is lent to the viewer while that is open and has to be back on the maker
    // once it has closed.
    EXPECT_EQ(phone.find<StarBtn>()->parent(), phone.find<PopCartoon>());

    phone.wait(60s);
    // Forgets the calls made so far, so that the one counted below comes from closing the viewer.
    phone.native().forget();
    phone.chance().fix(0);
    phone.tap("xBtn");
    phone.wait(0.4s);
    EXPECT_EQ(phone.find<PopCartoon>(), nullptr);
    EXPECT_EQ(phone.find<StarBtn>()->parent(), phone.find<InCartoon>());
    EXPECT_EQ(phone.native().count("showInterstitial"), 1);
}

TEST(StripViewerOnIos, SavesToTheAlbumAndSharesThePicture)
{
    PhoneOptions options{.screen = {1024, 768}};
    // The platform has to be set before the phone is built from these options.
    options.settings.PLATFORM = Platform::IOS;
    TestPhone phone(options);
    goToCartoon(phone);
    phone.tap("randomBtn");
    phone.screenshot("cartoon-ios");
    openViewer(phone);
    phone.screenshot("viewer-ios");
    phone.native().answer("photos.saveToAlbum");
    phone.tap("caSaveBtn");
    phone.tap("shareBtn");

    EXPECT_EQ(phone.native().count("photos.saveToAlbum"), 1);
    EXPECT_EQ(phone.native().count("photos.openShareSheet"), 1);
    // Saving and sharing both go through the native calls here, so nothing may turn up in the
    // folder used on Android.
    EXPECT_TRUE(phone.storage().list(FOLDER).empty());
}

/// The viewer on a strip from the board, opened without the board.
class EntryViewer : public AtTitle
{
protected:
    // Hands back the very entry the viewer works on, so a test can see whether its vote count was
    // changed. It starts with index 7 and 3 votes.
    BoardDataPtr show(const std::string& author, VoteState voteState, bool removable)
    {
        auto entry = std::make_shared<BoardData>(7, author, "Mina", "Rain", "f", 3, "2025-06-16 10:00:00", "Y");
        game().showCartoonPopup({.mode = CartoonShowing::Mode::TYPE_BOARD,
                                 .panels = {Bitmap(430, 288, Pixel::of(WHITE))},
                                 .entry = entry,
                                 .voteState = voteState,
                                 .removable = removable});
        phone.wait(0.4s);
        return entry;
    }
};

TEST_F(EntryViewer, ARefusedVoteIsNotCountedNorSentAgain)
{
    const BoardDataPtr entry = show("another", VoteState::MayVote, false);
    // The reply arrives intact but says FALSE, so this is a refusal and not a network failure.
    phone.http().reply("vote_cartoon", replyOf(Json::object(), "FALSE", "vote_cartoon"));
    phone.tap("likeBtn0001");
    phone.wait(0.5s);
    // Picks another rating after the refusal; there must still be only the one request.
    phone.tap("likeBtn0004");

    EXPECT_EQ(entry->vote, 3);
    EXPECT_TRUE(phone.showsText("VOTE: 3"));
    EXPECT_EQ(phone.http().requests("vote_cartoon").size(), 1u);
}

TEST_F(EntryViewer, OnlyTheAuthorRemovesAStrip)
{
    show("another", VoteState::NoVoting, true);
    EXPECT_FALSE(phone.shows("likeBtn") || phone.shows("reportBtn") || phone.shows("caSaveBtn"));
    phone.tap("remBtn");
    // An empty key means that no question was asked: the removable flag is not enough when the
    // author is someone else.
    EXPECT_EQ(box().key(), "");

    // Now the author is this very device, so the button leads to the question and, after a yes, to
    // the request.
    show(Run::state().DEVICE_ID, VoteState::NoVoting, true);
    phone.tap("remBtn");
    phone.wait(0.4s);
    phone.http().reply("remove_ca", replyOf(Json::object(), "TRUE", "remove_ca"));
    phone.tap("yesBtn");
    phone.wait(1s);
    EXPECT_EQ(objectOf(phone.http().requests("remove_ca").at(0))["idx"], 7);
    EXPECT_EQ(phone.find<PopCartoon>(), nullptr);
}

TEST_F(EntryViewer, TheQueensCameraWaitsForHerPicture)
{
    const platform::Bytes photo = encodeJpeg(Bitmap(506, 340, Pixel::of(0x45B9B4)), 85);
    // Holds the photo back for 3 s, so the first tap on the camera comes before it has arrived and
    // the later ones after.
    phone.http().script({.match = "/fileupload/android/glivel_queen/crowned.jpg",
                         .reply = std::string(photo.begin(), photo.end()),
                         .delay = 3s});
    game().showCustomPopup("queen", std::make_shared<BoardData>(1, "her", "Mina", "", "crowned.jpg", 9, "", "N"));
    phone.wait(0.4s);
    // The music is turned down to 0.3 while the queen is on show, and closing must bring it back
    // to 1.
    EXPECT_FLOAT_EQ(phone.audio().last("music2")->volume, 0.3f);

    phone.tap("cameraBtn");
    EXPECT_TRUE(phone.storage().list("/sdcard/FASHION_IVEL/").empty());
    phone.wait(3s);
    phone.tap("cameraBtn");
    phone.tap("cameraBtn");
    const auto files = phone.storage().list("/sdcard/FASHION_IVEL/");
    // Two taps give two files, so the second does not overwrite the first.
    ASSERT_EQ(files.size(), 2u);
    // The saved picture has the size of the photo that was sent, not that of the screen.
    EXPECT_EQ(pictureSize(*phone.storage().read("/sdcard/FASHION_IVEL/" + files[0])), (PixelSize{506, 340}));

    phone.tap("xBtn");
    phone.wait(0.4s);
    EXPECT_FALSE(phone.showsText("Mina"));
    EXPECT_EQ(phone.audio().last("music2")->volume, 1);
}

class StripJourney : public testing::TestWithParam<Lang>
{
protected:
    // Waits for one particular message before saying yes, so a different box makes the test fail
    // instead of being confirmed by mistake. The pauses let the box finish opening and closing.
    static void agree(TestPhone& phone, std::string_view key)
    {
        phone.waitUntil([key] { return PopMsg::getInstance().key() == key; });
        phone.wait(0.4s);
        phone.tap("yesBtn");
        phone.wait(0.4s);
    }

    static void openFirstEntry(TestPhone& phone)
    {
        phone.settle();
        phone.tap("caViewBtn");
        phone.waitFor("caViewTop");
        phone.wait(0.4s);
    }

    static void goToStudio(TestPhone& phone)
    {
        phone.goToHub();
        phone.tap("cameraBtn");
        phone.settle();
    }

    // Takes a photo in the studio and uploads it. The wait gives the picture time to be taken
    // before the upload button is tapped.
    static void enterPhoto(TestPhone& phone)
    {
        goToStudio(phone);
        phone.tap("photoStartBtn");
        phone.wait(3s);
        phone.tap("uploadBtn");
        agree(phone, "contest_upload_succ");
    }

    static void look(TestPhone& phone, const std::string& name)
    {
        phone.screenshot(name + byLang("-ko", "-ja", "-en"));
    }
};

TEST_P(StripJourney, FromTheFirstSceneToTheCrown)
{
    // Without sample entries the board holds just what this test puts there, so the first entry is
    // the author's strip and no other can win.
    TestPhone author({.lang = GetParam(), .samples = false});
    author.chance().fix(ScriptedChance::NEVER);
    goToCartoon(author);
    const std::string title = byLang("케이크 도둑", "ケーキどろぼう", "The cake thief");
    constexpr std::pair<int, Words> STORY[] = {
        {0, {"안녕! 케이크를 구웠어.", "やっほー！ケーキを焼いたよ。", "Hi! I baked us a cake."}},
        {5, {"누가 다 먹었어?!", "だれが食べたの！？", "Who ate all of it?!"}},
        {2, {"아... 나였구나.", "あ…わたしだった。", "Oh... that was me."}},
        {1, {"하나 더 굽자!", "もうひとつ焼こう！", "Let's bake another one!"}},
    };
    for (const auto& [scene, words] : STORY) {
        pickScene(author, scene);
        say(author, words.str());
    }
    giveTitle(author, title);

    // Leaves the maker and comes back; the title and the words of the first panel must have been
    // kept.
    goToCartoon(author);
    EXPECT_TRUE(author.showsText(title) && author.showsText(STORY[0].second.str()));
    look(author, "cartoon");
    openViewer(author);
    openStickers(author);
    author.tap("thumbBg0001");
    author.drag(author.boundsOf("realDeco10000").centre(), {290, 340});
    closeStickers(author);
    look(author, "viewer");
    author.tap("caSaveBtn");
    // Four panels of 288 make 1152.
    EXPECT_EQ(savedStrip(author, title + ".png").size(), (PixelSize{430, 1152}));

    author.tap("caUploadBtn");
    agree(author, "contest_upload_cartoon_succ");
    openFirstEntry(author);
    EXPECT_TRUE(author.showsText(title));
    // A heading of 100, then three panels with their gaps at 345 each, then the last panel without
    // a gap: 1135 plus the height of its body.
    EXPECT_EQ(author.find<StripView>()->height(), 100 + 3 * 345 + author.boundsOf("caViewBody").height);
    enterPhoto(author);

    // Built from the author's phone, so the reader finds on the board what the author has
    // uploaded.
    TestPhone reader(author, {.lang = GetParam()});
    reader.chance().fix(ScriptedChance::NEVER);
    goToCartoon(reader);
    reader.tap("caBoardBtn");
    openFirstEntry(reader);
    look(reader, "viewer-entry");
    reader.tap("likeBtn");
    agree(reader, "contest_vote_succ");
    const std::string oneVote = byLang("투표수: 1", "投票: 1", "VOTE: 1");
    EXPECT_TRUE(reader.showsText(oneVote));
    reader.tap("reportBtn");
    agree(reader, "report_cartoon");
    // Reporting asks first and then confirms, so two boxes have to be answered in turn.
    agree(reader, "report_cartoon_ok");
    closeViewer(reader);
    // The vote must also have reached the card on the board, not just the viewer that was closed.
    EXPECT_TRUE(reader.showsText(oneVote)) << "on the card";
    goToStudio(reader);
    reader.tap("boardBtn");
    reader.settle();
    reader.tap("voteBtn");
    agree(reader, "contest_vote_succ");

    // A day later the contest is decided, with one vote each for the strip and the photo.
    author.clock().advance(24h);
    author.goToHub();
    // The posts come one after the other, first the photo's crown and then the strip's, so each
    // popup has to be closed before the next post is tapped.
    for (const std::string heading : {"winBgF", "caQueenMark"}) {
        author.tap(*author.find<EventPost>());
        author.wait(1s);
        EXPECT_TRUE(author.shows(heading));
        EXPECT_FALSE(author.shows("defaultImg"));
        look(author, "queen-" + heading);
        if (heading == "caQueenMark") {
            author.tap("caViewBtn");
            author.wait(1s);
            EXPECT_TRUE(author.showsText(title));
            // The strip of a queen can be looked at but no longer voted for.
            EXPECT_FALSE(author.shows("likeBtn"));
            author.tap("xBtn");
            author.wait(0.5s);
        }
        author.tap("xBtn");
        author.wait(0.5s);
    }
    author.goToHub();
    // Both crowns have been seen, so another visit to the hub must not bring them up again.
    EXPECT_EQ(BoardMgr::getInstance().getEvtDataNum(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, StripJourney, testing::Values(Lang::ko, Lang::en, Lang::ja));

} // namespace
} // namespace ivel::test
