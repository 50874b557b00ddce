/*
 * Plays the contest board and the random vote popup from the player's side. A test enters pictures
 * or scripts the server's replies, opens the board, taps and drags, and then compares the cards,
 * the frames on the screen and the requests that were sent. Replies have to be scripted before the
 * step that asks for them, and the waits between the steps let answers, popups and movements
 * arrive. The address of a picture and the cutting of a strip are tested by calling their
 * functions directly.
 */
#include "AtBoard.h"
#include "game/net/ContestPictures.h"
#include "game/objects/PagingObj.h"
#include "game/objects/StarBtn.h"
#include "game/screens/board/StripPanels.h"
#include "game/ui/PopRandVote.h"
#include "support/Pixels.h"

namespace ivel::test {

namespace {

// A point inside the picture of the first card, so that one pixel is enough to tell which picture
// the card holds.
constexpr Point ON_FIRST_PICTURE{380, 220};
constexpr Rgb RED = 0xE00000;
constexpr Rgb BLUE = 0x0000E0;

// A complete row of the server's list. The changes overwrite single fields, so {"activeYN", "N"}
// turns the same row into an entry that takes no votes.
Json rowOf(int idx, const Json& changes = Json::object())
{
    Json row{{"idx", idx},          {"id", "someone"}, {"nick", "Mina"},           {"title", "Tea time"},
             {"filename", "f.jpg"}, {"vote", 7},       {"regdt", "2025-06-16 09"}, {"activeYN", "Y"}};
    row.update(changes);
    return row;
}

// The total is the number of entries the server claims to have, not the number of rows passed: one
// row with a total of 11 makes a board of two pages.
std::string pageOf(const std::vector<Json>& rows, int total)
{
    return replyOf({{"rank", rows}, {"cnt", total}});
}

// Encodes a plain picture as PNG and returns the bytes as a string, because a scripted reply takes
// its body in that form.
std::string pictureOf(Rgb colour, int width = 506, int height = 340)
{
    const platform::Bytes png = encodePng(Bitmap(width, height, Pixel::of(colour)));
    return {png.begin(), png.end()};
}

class Board : public AtBoard
{
protected:
    // At least one list request must have been sent before, since back() on an empty list is
    // undefined. The pattern ends at the underscore so that photo and cartoon lists both count.
    Json lastListRequest() { return objectOf(phone.http().requests("\"list_").back()); }
    std::size_t listRequests() { return phone.http().requests("\"list_").size(); }

    // Allows a distance of 12 instead of asking for equal colours. RED and BLUE are much further
    // apart than that, so the one cannot pass for the other.
    bool firstPictureIs(Rgb colour)
    {
        const Pixel seen = phone.screenshot().at(ON_FIRST_PICTURE.x, ON_FIRST_PICTURE.y);
        const Pixel wanted = Pixel::of(colour);
        return distance(seen, wanted) < 12;
    }

    // Pages count from zero, and at() throws if there is no such button. The wait lets the answer
    // arrive and the cards change before the test looks at them.
    void tapPage(int page)
    {
        phone.tap(*phone.findAll<PagingObj>().at(page));
        phone.wait(0.3s);
    }
};

// Eleven entries fill one page of ten and leave the oldest alone on the second. Only that one is
// red, so the colour of the first card shows the order of the list as well as the page.
TEST_F(Board, PagesThroughTheEntriesByButtonsAndArrows)
{
    enterPhoto("ann", "Oldest", RED);
    for (int i = 0; i < 10; ++i)
        enterPhoto("bea", "Bea", BLUE);
    openBoard();
    EXPECT_EQ(cards().size(), 10u);
    EXPECT_EQ(phone.count("pagingBtn"), 2);
    EXPECT_FALSE(phone.shows("cBoardArrow0000"));
    EXPECT_TRUE(firstPictureIs(BLUE));
    // The button of the page already shown sends nothing, so the count stays at the one request
    // from the opening.
    tapPage(0);
    EXPECT_EQ(listRequests(), 1u);

    scrollCards(10);
    phone.tap("cBoardArrow0001");
    phone.wait(0.3s);
    // The index of the first row wanted: page 1 begins at 10 because page 0 holds the rows 0 to 9.
    EXPECT_EQ(lastListRequest()["sidx"], 10);
    EXPECT_EQ(cards().size(), 1u);
    EXPECT_TRUE(phone.showsText("NICK: Oldest"));
    EXPECT_TRUE(firstPictureIs(RED));
    EXPECT_FALSE(phone.shows("cBoardArrow0001"));
    scrollCards(1);
    EXPECT_TRUE(firstPictureIs(RED)) << "the emptied cards must not lengthen the column";

    tapPage(0);
    EXPECT_EQ(cards().size(), 10u);
    tapPage(1);
    phone.tap("cBoardArrow0000");
    EXPECT_EQ(lastListRequest()["sidx"], 0);
}

// Ten entries make a page and a started page counts, so 11 entries need 2. An empty list still has
// one page, and 995 entries, which would need 100, stop at the limit of 99.
TEST_F(Board, HasOneToNinetyNinePages)
{
    openBoard();
    const std::pair<int, int> cases[] = {{0, 1}, {10, 1}, {11, 2}, {995, 99}};
    for (const auto& [total, pages] : cases) {
        phone.find<InBoard>()->setList(OrderType::ORDER_TIME, {}, total);
        // The buttons share one parent. What counts is how many of its children are visible, not
        // how many exist.
        const auto& buttons = phone.find<PagingObj>()->parent()->children();
        EXPECT_EQ(std::ranges::count_if(buttons, &DisplayObject::visible), pages) << total;
        EXPECT_EQ(phone.shows("cBoardArrow0001"), pages > 1) << total;
    }
    phone.drag({93, 320}, {93, 120}, 0.3s, 0.2s);
    EXPECT_EQ(listRequests(), 1u) << "a drag is no tap";
}

// Lists are chosen by number: 0 is shown at the opening, 1 is another order of the server's list,
// 2 holds the player's own entries, 3 the pictures saved on the device and 4 the winners.
TEST_F(Board, EachListOffersItsOwnActions)
{
    // The author is the phone's own id. That makes the entry the player's, so it offers no vote
    // here and can be removed in list 2.
    enterPhoto("device-one", "Me", RED);
    const std::string saved = pictureOf(BLUE);
    // The name contains a space, so the test also shows that such a file is found and loaded.
    ASSERT_TRUE(phone.storage().write("/sdcard/FASHION_IVEL/a b.png", platform::Bytes(saved.begin(), saved.end())));
    openBoard();
    EXPECT_FALSE(phone.shows("voteBtn") || phone.shows("remBtn"));
    // Choosing the list that is already shown closes the choice without asking the server again.
    chooseList(0);
    EXPECT_EQ(listRequests(), 1u);
    EXPECT_FALSE(phone.shows("orderBtn0"));

    chooseList(1);
    EXPECT_EQ(lastListRequest()["lType"], 1);
    EXPECT_TRUE(phone.shows("orderMainBtn0008"));

    chooseList(3);
    EXPECT_TRUE(firstPictureIs(BLUE));
    EXPECT_FALSE(phone.shows("voteBtn") || phone.shows("remBtn"));

    // Serves the next list request only. List 2 further down is answered from the entered photos
    // again.
    phone.http().reply("list_fa", pageOf({rowOf(5)}, 1));
    chooseList(4);
    EXPECT_TRUE(phone.shows("winMarkB0000"));
    EXPECT_FALSE(phone.shows("voteBtn"));
    EXPECT_EQ(phone.http().requests("/fileupload/android/glivel_queen/f.jpg").size(), 1u);
    phone.tap("orderMainBtn");
    EXPECT_TRUE(phone.shows("orderBtn40005"));
    phone.tap("orderMainBtn");

    chooseList(2);
    EXPECT_TRUE(firstPictureIs(RED));
    phone.tap("remBtn");
    EXPECT_EQ(box().key(), "contest_remove");
    phone.wait(0.5s);
    phone.tap("yesBtn");
    phone.wait(0.5s);
    EXPECT_TRUE(cards().empty());
    // This list is asked for anew, so its emptiness shows that the entry has gone from the server
    // and not just from the cards.
    chooseList(0);
    EXPECT_TRUE(cards().empty());
}

// The card shows the nick, but the search goes by the author's id: tapping "Ann" sends "ann", and
// two of the three entries come back.
TEST_F(Board, SearchesAnAuthorByTheNick)
{
    enterPhoto("ann", "Ann");
    enterPhoto("bea", "Bea");
    enterPhoto("ann", "Ann");
    openBoard();
    phone.tapText("NICK: Ann");
    // This tap only closes the search offer. It must not reach the order button beneath and open
    // the choice of lists as well.
    phone.tapAt({720, 35});
    EXPECT_FALSE(phone.shows("searchBg") || phone.shows("orderBtn0")) << "the veil takes the touch";

    phone.tapText("NICK: Ann");
    phone.tap("searchBtn");
    phone.wait(0.3s);
    EXPECT_EQ(lastListRequest()["search"], "ann");
    EXPECT_EQ(cards().size(), 2u);
    EXPECT_TRUE(phone.shows("orderMainBtn0013"));
    // Within the result of a search the nick offers no further search.
    phone.tapText("NICK: Ann");
    EXPECT_FALSE(phone.shows("searchBg"));

    phone.http().reply("list_fa", pageOf({rowOf(8, {{"activeYN", "N"}}), rowOf(9)}, 2));
    // Requests the search list once more, so that the two scripted rows reach the cards: the one
    // with activeYN "N" takes no votes, the other does.
    board().getMoreList(OrderType::ORDER_SEARCH, 0);
    phone.wait(0.3s);
    EXPECT_EQ(cards().at(0)->voteState(), VoteState::NoVoting);
    EXPECT_EQ(cards().at(1)->voteState(), VoteState::MayVote);
}

TEST_F(Board, FiveVotesWinAnEntryBackAndAreRemembered)
{
    for (int i = 0; i < 6; ++i)
        enterPhoto("ann", "Ann");
    board().setDayUploadNum(3);
    openBoard();
    // Each round votes for the first entry still open. The popup has to be closed before the
    // button can be tapped again, and that second tap, on the button of an entry already voted
    // for, must send nothing: five rounds make five requests, not ten.
    for (int i = 0; i < 5; ++i) {
        phone.tap("voteBtn0001");
        phone.wait(0.5s);
        phone.closePopups();
        EXPECT_TRUE(phone.showsText("VOTE: 1"));
        phone.tap("voteBtn0004");
        scrollCards(1);
    }
    EXPECT_EQ(phone.http().requests("\"vote\"").size(), 5u);
    // Depends on the 3 set above as well as on the five votes, so these numbers have to be changed
    // together.
    EXPECT_EQ(board().leftUploadNum(), 8);

    chooseList(1);
    // The cards were built anew for another list, so the votes are remembered by entry and not by
    // card. The sixth entry is still open.
    EXPECT_EQ(std::ranges::count(cards(), VoteState::Voted, &BoardObj::voteState), 5);
    EXPECT_EQ(cards().back()->voteState(), VoteState::MayVote);
    phone.tap("backBtn");
    phone.wait(0.5s);
    EXPECT_EQ(board().getExp(), 5);
}

// The finger goes down on the vote button itself. The cards must follow it over the full 150
// pixels, and its release must not count as a tap.
TEST_F(Board, DraggingTheCardsByTheVoteButtonCastsNoVote)
{
    phone.http().reply("list_fa", pageOf({rowOf(5), rowOf(6)}, 2));
    openBoard();
    const Point button = phone.boundsOf("voteBtn").centre();
    phone.drag(button, button - Point{0, 150}, 0.3s, 0.2s);
    EXPECT_NEAR(phone.boundsOf("voteBtn").centre().y, button.y - 150, 1);
    EXPECT_TRUE(phone.http().requests("\"vote\"").empty());
}

// A request that got lost leaves the button as it was, so the vote can be sent again. A refusal by
// the server closes the button but leaves the count at the 7 that came with the row.
TEST_F(Board, ALostVoteMayBeRepeatedAndARefusedOneIsNotCounted)
{
    phone.http().reply("list_fa", pageOf({rowOf(5)}, 1));
    openBoard();
    phone.http().fail("\"vote\"");
    phone.tap("voteBtn0001");
    phone.wait(0.5s);
    EXPECT_EQ(box().key(), "network_err_continue");
    phone.closePopups();

    phone.tap("voteBtn0001"); // The server knows no such entry.
    phone.wait(0.5s);
    EXPECT_TRUE(phone.shows("voteBtn0004"));
    EXPECT_TRUE(phone.showsText("VOTE: 7"));
}

TEST_F(Board, AFailedPageKeepsTheCardsAndTheArrowsStayInRange)
{
    // The two replies cover the opening and the step to page 1. The requests after that are made
    // to fail one by one.
    phone.http().script({.match = "list_fa", .reply = pageOf({rowOf(5)}, 11), .times = 2});
    openBoard();
    tapPage(1);
    // Two attempts are needed: if a failed request had lowered the page number, only the second
    // would show it, by asking for a start below 0 or by lacking its arrow.
    for (int attempt = 0; attempt < 2; ++attempt) {
        phone.http().fail("list_fa");
        phone.tap("cBoardArrow0000");
        phone.wait(0.5s);
        EXPECT_EQ(box().key(), "network_err_continue");
        phone.closePopups();
        EXPECT_EQ(lastListRequest()["sidx"], 0);
        EXPECT_EQ(cards().size(), 1u);
    }
}

TEST_F(Board, LateAndDamagedPicturesLeaveThePlaceholder)
{
    const auto expectSlowPicture = [this] {
        phone.http().reply("list_fa", pageOf({rowOf(1, {{"filename", "slow"}})}, 11));
        // The delay outlasts the steps that follow but ends within the wait of 9 seconds, so the
        // late picture does arrive during the test.
        phone.http().script({.match = "glivel/slow", .reply = pictureOf(RED), .delay = 8s});
    };
    expectSlowPicture();
    openBoard();
    EXPECT_TRUE(phone.shows("defaultImg"));
    phone.http().reply("list_fa", pageOf({rowOf(2, {{"filename", "damaged"}})}, 11));
    // Sixty bytes are only the beginning of the PNG, so the download succeeds and the decoding
    // fails.
    phone.http().reply("glivel/damaged", pictureOf(BLUE).substr(0, 60));
    tapPage(1);
    phone.wait(9s);
    EXPECT_TRUE(phone.shows("defaultImg"));

    // This time the board is left before the picture arrives, so the answer has no card to go to.
    expectSlowPicture();
    tapPage(0);
    phone.tap("backBtn");
    phone.wait(9s);
    EXPECT_EQ(screen<InBoard>(), nullptr);
}

TEST_F(Board, OnlyLaterPagesMayBringAnInterstitial)
{
    board().setDataType(DataType::DATA_FASHION);
    screen()->dispatch(NavigationEvent{"gameToBoard"});
    const auto before = phone.native().count("showInterstitial");
    // With 0.0 the draw for an interstitial succeeds whenever it is made. The first list must
    // therefore arrive without making it.
    phone.chance().fix(0.0);
    phone.wait(0.6s);
    // Stops here if the list was not requested, because the unchanged count below would then prove
    // nothing.
    ASSERT_EQ(listRequests(), 1u);
    EXPECT_EQ(phone.native().count("showInterstitial"), before);

    // Keeps the draws made while the screen settles from succeeding, so that the one additional
    // interstitial belongs to the change of list.
    phone.chance().fix(ScriptedChance::NEVER);
    phone.settle();
    phone.chance().fix(0.0);
    chooseList(1);
    EXPECT_EQ(phone.native().count("showInterstitial"), before + 1);
}

// The name is escaped as a single part of the path, so slashes, "?" and "#" lose their meaning.
// Dots need no escaping, and therefore ".." on its own is dropped altogether: it would lead out of
// the folder.
TEST_F(Board, AServersFileNameStaysInItsFolder)
{
    const std::string folder = phone.serverUrl() + "/fileupload/android/glivel/";
    const std::pair<const char*, const char*> cases[] = {{"12_a-b.jpg", "12_a-b.jpg"},
                                                         {"../../x?y#z", "..%2F..%2Fx%3Fy%23z"},
                                                         {"..", ""},
                                                         {"file:///sdcard/a", "file%3A%2F%2F%2Fsdcard%2Fa"}};
    for (const auto& [name, escaped] : cases)
        EXPECT_EQ(contestPictureUrl(ContestPicture::Photo, name), folder + escaped);
}

TEST_F(Board, CartoonCardsLoadTheirStripFromTheFolderOfTheirList)
{
    // No reply is scripted for the strip, so viewing it ends in the network popup. What matters is
    // the path asked for, and that the spinner goes away after the failure too.
    const auto view = [this](const std::string& path) {
        phone.tap("caViewBtn");
        phone.wait(0.5s);
        EXPECT_EQ(phone.http().requests("/fileupload/android/" + path).size(), 1u) << path;
        EXPECT_EQ(box().key(), "network_err_continue");
        EXPECT_FALSE(spinning());
        phone.closePopups();
    };
    // One reply is for the opening and one for list 4.
    phone.http().script({.match = "list_ca", .reply = pageOf({rowOf(5)}, 1), .times = 2});
    openBoard(DataType::DATA_CARTOON);
    EXPECT_TRUE(phone.showsText("Tea time"));
    EXPECT_FALSE(phone.shows("voteBtn"));
    EXPECT_EQ(phone.http().requests("glivel_ca_thm/f.jpg.thm").size(), 1u);
    view("glivel_ca_img/f.jpg.img");

    chooseList(4);
    EXPECT_TRUE(phone.shows("orderMainBtn0012") && phone.shows("winMarkB0001"));
    EXPECT_EQ(phone.http().requests("glivel_queen_ca_thm/f.jpg.thm").size(), 1u);
    view("glivel_queen_ca_img/f.jpg.img");
}

// A panel is 430 by 288. A height of 300 gives one full panel and 12 rows of a second, whose rest
// is white. A height of 576 is exactly two and adds no empty third, while 2000 would give seven
// and is cut at the limit of 4.
TEST(StripPanels, AreCutAsFarAsThePictureAndTheLimitReach)
{
    const auto panels = cutStrip(Bitmap(430, 300, Pixel::of(RED)), 4);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[1].size(), (PixelSize{430, 288}));
    EXPECT_EQ(panels[1].at(0, 11), Pixel::of(RED));
    EXPECT_EQ(panels[1].at(0, 12), Pixel::of(WHITE));
    EXPECT_EQ(cutStrip(Bitmap(430, 576), 4).size(), 2u);
    EXPECT_EQ(cutStrip(Bitmap(430, 2000), 4).size(), 4u);
}

class RandomVote : public AtBoard
{
protected:
    // The pair of entries must be entered or scripted before this call, because the popup asks for
    // it while it opens.
    void open()
    {
        game().showCustomPopup("randvote");
        phone.wait(0.6s);
    }
};

TEST_F(RandomVote, TakesOneVoteRevealsTheCountsAndClosesItself)
{
    enterPhoto("ann", "Ann");
    enterPhoto("bea", "Bea");
    open();
    EXPECT_TRUE(phone.showsText("Ann") && phone.showsText("Bea"));
    EXPECT_FALSE(phone.shows("defaultImg") || phone.shows("numObjVB"));

    phone.tap("voteBtn0001", 1);
    phone.wait(0.5s);
    // Both taps come after the vote. The other button must not send a second one, and the popup
    // must stay, since its digits are measured below.
    phone.tap("voteBtn0001");
    phone.tap("xBtn");
    phone.wait(0.5s);
    EXPECT_EQ(phone.http().requests("rand_vote").size(), 1u);
    // The number of the frame is the digit it draws. The second entry got the vote, so its 1
    // stands right of x = 400 and the 0 of the other stands left.
    EXPECT_LT(phone.boundsOf("numObjVB0000").x, 400);
    EXPECT_GT(phone.boundsOf("numObjVB0001").x, 400);
    EXPECT_EQ(board().getVoteNum(), 0);

    phone.wait(2.5s);
    EXPECT_EQ(phone.find<PopRandVote>(), nullptr);
    EXPECT_EQ(game().getStarBtn()->parent(), screen());
    collectStars();
    EXPECT_EQ(board().getExp(), 3);

    // A new popup begins afresh, with two open buttons and no digits from the vote before.
    open();
    EXPECT_EQ(phone.count("voteBtn0001"), 2);
    EXPECT_FALSE(phone.shows("numObjVB") || phone.shows("randVotePlus"));
}

TEST_F(RandomVote, CountsBeginAtTheLeftOfAPlateOfTheirLength)
{
    // The popup shows two entries only. The 7 of the third row would add a seventh digit to the
    // count below.
    const Json pair{rowOf(1, {{"vote", 9}}), rowOf(2, {{"vote", 10005}}), rowOf(3)};
    phone.http().reply("select_rand", replyOf({{"cnt", 3}, {"select", pair}}));
    open();
    phone.tap("voteBtn0001");
    phone.wait(0.6s);
    // The vote turns 9 into 10, which takes two digits, and 10005 gets no more than four. Each
    // plate is chosen by that length; the first digit stands 42 from its left edge and the next
    // ones 18 apart, so the 5 in fourth place is at 42 + 3 * 18.
    EXPECT_EQ(phone.count("numObjVB"), 6);
    EXPECT_NEAR(phone.boundsOf("numObjVB0001").x - phone.boundsOf("randVoteNumBg0002").x, 42, 1);
    EXPECT_NEAR(phone.boundsOf("numObjVB0005").x - phone.boundsOf("randVoteNumBg0004").x, 42 + 3 * 18, 1);
}

// The server has no entries here. After the message is confirmed the popup stays open, but its
// vote button sends nothing.
TEST_F(RandomVote, WithoutAPairOnlyCloses)
{
    open();
    EXPECT_EQ(box().key(), "select_no_data");
    phone.tap("yesBtn");
    phone.wait(0.5s);
    phone.tap("voteBtn");
    EXPECT_TRUE(phone.http().requests("rand_vote").empty());
    phone.tap("xBtn");
    phone.wait(0.5s);
    EXPECT_EQ(phone.find<PopRandVote>(), nullptr);
}

class BoardInEachLanguage : public testing::WithParamInterface<Lang>, public AtBoard
{
protected:
    // GetParam can be used this early because GoogleTest sets the parameter before it creates the
    // fixture.
    BoardInEachLanguage() : AtBoard({.lang = GetParam(), .screen = {1200, 720}}) {}

    // The language in the name keeps the three runs from overwriting each other's pictures.
    void shoot(const std::string& name) { phone.screenshot(name + "-" + byLang("ko", "ja", "en")); }
};

/// A missing frame throws, and the screenshots are there to be looked at.
TEST_P(BoardInEachLanguage, HasAllItsPictures)
{
    game().showCustomPopup("randvote");
    phone.wait(0.8s);
    phone.tap("voteBtn");
    phone.wait(0.8s);
    shoot("random-vote");
    phone.wait(3s);

    openBoard();
    phone.tap("orderMainBtn");
    shoot("board");
    phone.tap("orderBtn4");
    phone.wait(0.3s);
    shoot("board-queens");

    // The id is the player's own, as list 2 requires. The nick mixes scripts, is far too long for
    // a card and has a line break, so the screenshot shows how all three are handled.
    const Json own =
        rowOf(5, {{"id", "device-one"}, {"nick", "Mina 아주 긴 닉네임 とても長いニックネーム\nand a second line"}});
    phone.http().script({.match = "list_ca", .reply = pageOf({own}, 95), .times = 2});
    board().setDataType(DataType::DATA_CARTOON);
    screen()->dispatch(NavigationEvent{"boardToBoard"});
    phone.settle();
    chooseList(2);
    phone.tapText("Mina");
    // The long nick must leave the search button within reach of a finger.
    EXPECT_TRUE(phone.canTap(langFrame("searchBtn")));
    shoot("board-cartoons");
}

INSTANTIATE_TEST_SUITE_P(, BoardInEachLanguage, testing::Values(Lang::ko, Lang::ja, Lang::en));

} // namespace

} // namespace ivel::test
