#include "AtBoard.h"
#include "game/objects/PagingObj.h"
#include "game/ui/PopRandVote.h"

namespace ivel::test {
namespace {

constexpr const char* FOLDER = "/sdcard/FASHION_IVEL/";

/// A player's day in the photo contest, by touches alone and with no reply scripted.
class ContestJourney : public AtBoard
{
protected:
    void tapAndSettle(std::string_view picture)
    {
        phone.tap(picture);
        phone.settle();
    }

    void takePhoto()
    {
        phone.tap("photoStartBtn");
        phone.wait(2s);
    }

    void decorateSaveAndShare()
    {
        phone.tap("decoBtn");
        phone.wait(8s); // A first visit begins with the guide.
        for (const char* picture : {"extIcon0001", "doneBtnS", "saveBtn", "shareBtn"}) {
            phone.tap(picture);
            phone.wait(1s);
        }
        EXPECT_TRUE(phone.shows("decoExt10000"));
        EXPECT_EQ(phone.native().count("ShareImage"), 1);
        phone.back(); // The share chooser.
        phone.wait(0.5s);
    }

    /// Gives the key of the message that answers the entry.
    std::string enterThePhoto()
    {
        phone.tap("uploadBtn");
        phone.wait(1s);
        return std::string(box().key());
    }

    /// From the board, and back to it.
    void enterAnotherPhoto()
    {
        tapAndSettle("backBtn");
        takePhoto();
        ASSERT_EQ(enterThePhoto(), "contest_upload_succ");
        tapAndSettle("yesBtn");
    }

    void turnToSecondPage()
    {
        phone.tap(*phone.findAll<PagingObj>().at(1));
        phone.wait(0.5s);
    }

    void searchAuthor(const std::string& nick)
    {
        phone.tapText("NICK: " + nick);
        phone.tap("searchBtn");
        phone.wait(0.5s);
    }

    void voteForFirstCards(int count)
    {
        for (int card = 0; card < count; ++card) {
            phone.tap("voteBtn0001");
            phone.wait(0.5s);
            phone.closePopups();
            scrollCards(1);
        }
    }

    /// Goes back to the studio with a draw too high for an interstitial and low enough for the random vote.
    void meetRandomVote()
    {
        phone.tap("backBtn");
        phone.wait(0.6s); // The arrival itself would bring the plea for a rating.
        phone.chance().fix(0.1);
        phone.waitUntil([this] { return phone.find<PopRandVote>() != nullptr; });
        phone.chance().fix(ScriptedChance::NEVER);
        phone.wait(1s);
    }
};

TEST_F(ContestJourney, FromTheStudioThroughEveryListToTheDailyLimitAndARandomVote)
{
    for (int i = 0; i < 3; ++i)
        enterPhoto("bea", "Bea");
    for (int i = 0; i < 9; ++i)
        enterPhoto("ann", "Ann");

    tapAndSettle("cameraBtn");
    phone.wait(1s);
    takePhoto();
    decorateSaveAndShare();
    ASSERT_EQ(enterThePhoto(), "contest_upload_succ");
    tapAndSettle("yesBtn");
    ASSERT_NE(screen<InBoard>(), nullptr);
    EXPECT_EQ(cards().at(0)->voteState(), VoteState::NoVoting) << "the player's own entry is the newest";
    EXPECT_FALSE(phone.shows("defaultImg"));

    for (const int wholeContest : {1, 0}) {
        chooseList(wholeContest);
        EXPECT_EQ(cards().size(), 10u);
        turnToSecondPage();
        EXPECT_EQ(cards().size(), 3u);
    }
    searchAuthor("Bea");
    EXPECT_TRUE(phone.shows("orderMainBtn0013"));
    EXPECT_EQ(cards().size(), 3u);

    chooseList(4);
    EXPECT_TRUE(cards().empty()) << "nobody is queen before the first deadline";
    chooseList(3);
    EXPECT_EQ(cards().size(), phone.storage().list(FOLDER).size());
    EXPECT_FALSE(cards().empty() || phone.shows("defaultImg"));
    chooseList(2);
    ASSERT_EQ(cards().size(), 1u);
    phone.tap("remBtn");
    phone.wait(0.5s);
    tapAndSettle("yesBtn");
    chooseList(0);
    EXPECT_EQ(cards().at(0)->voteState(), VoteState::MayVote) << "the server has dropped the entry";

    const int left = board().leftUploadNum();
    voteForFirstCards(5);
    ASSERT_EQ(board().leftUploadNum(), left + 1);

    for (int entry = 0; entry < 10; ++entry)
        ASSERT_NO_FATAL_FAILURE(enterAnotherPhoto());
    tapAndSettle("backBtn");
    takePhoto();
    phone.http().forget();
    EXPECT_EQ(enterThePhoto(), "contest_upload_max");
    EXPECT_TRUE(phone.http().requests("contest_upload").empty());
    phone.closePopups();

    tapAndSettle("boardBtn");
    meetRandomVote();
    phone.tap("voteBtn0001");
    phone.wait(1s);
    EXPECT_EQ(phone.http().requests("rand_vote").size(), 1u);
    EXPECT_TRUE(phone.shows("numObjVB"));
    phone.wait(3s);
    EXPECT_EQ(phone.find<PopRandVote>(), nullptr);
}

struct SampleContest : AtBoard
{
    SampleContest() : AtBoard({.samples = true}) {}
};

/// The server leaves out a sample whose picture it cannot find, so a misnamed drawing would empty the board unnoticed.
TEST_F(SampleContest, GivesALonePlayerEntriesAndAQueenWithTheirPictures)
{
    const std::pair<DataType, std::size_t> contests[] = {{DataType::DATA_FASHION, 10}, {DataType::DATA_CARTOON, 3}};
    for (const auto& [contest, entries] : contests) {
        phone.goToHub();
        openBoard(contest);
        EXPECT_EQ(cards().size(), entries);
        EXPECT_FALSE(phone.shows("defaultImg"));
        chooseList(4);
        EXPECT_EQ(cards().size(), 1u);
        EXPECT_FALSE(phone.shows("defaultImg"));
    }
}

} // namespace
} // namespace ivel::test
