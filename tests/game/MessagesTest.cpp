// The message box and the tips popup.

#include "AtTitle.h"

#include "engine/text/TextField.h"
#include "game/ui/Messages.h"
#include "game/ui/PopTip.h"
#include "game/ui/Tips.h"

namespace ivel::test {
namespace {

using MessageBox = AtTitle;
using Tips = AtTitle;

// `init` takes the place of the message on show, here "dance_more", and leaves the waiting ones in
// their queue.
TEST_F(MessageBox, InitReplacesWhileReinitWaitsAndEachNoticeFollowsItsOwnAction)
{
    box().reinit("dance_more");
    box().reinit("notice", "First\r\n{left}", "https://example.org/1");
    box().reinit("notice", "Second", "https://example.org/2");
    box().reinit("notice", "Third", "tapjoy");
    box().reinit("notice", "Plain");
    box().init("cadata_more");
    EXPECT_EQ(box().key(), "cadata_more");

    phone.tap("yesBtn");
    // A notice's words are shown as sent, apart from the line break: the braces are not filled in
    // as a placeholder.
    EXPECT_TRUE(phone.showsText("First\n{left}"));
    // The answers are yes to the first notice, no to the second and yes to the third. The third's
    // action is not a web address, so the first address is the only one opened.
    phone.tap("yesBtn");
    phone.tap("noBtn");
    phone.tap("yesBtn");
    EXPECT_TRUE(phone.showsText("Plain"));
    EXPECT_FALSE(phone.shows("noBtn"));
    phone.tap("yesBtn");
    EXPECT_EQ(box().key(), "");
    EXPECT_EQ(phone.urls(), Names{"https://example.org/1"});
}

TEST_F(MessageBox, OnlyOkSendsTheRequestAndForTheEntryThatWasOnShow)
{
    const std::pair<const char*, const char*> questions[] = {
        {"contest_remove", "remove"}, {"cacontest_remove", "remove_ca"}, {"report_cartoon", "report_ca"}};
    for (const auto& [key, flag] : questions) {
        // Requests of the previous question must go, because exactly one is expected for each.
        phone.http().forget();
        phone.http().reply("", replyOf(Json::object(), "FALSE"));
        box().init(key, 1);
        box().reinit(key, 2);
        box().reinit(key, 3);
        // Entry 1 is refused, entry 2 accepted and entry 3 refused, so the single request must
        // carry idx 2. A box that sent the newest or the first entry would be caught.
        for (const char* button : {"noBtn", "yesBtn", "noBtn"}) {
            phone.wait(0.4s);
            phone.tap(button);
        }
        const auto sent = phone.http().requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(objectOf(sent[0]), (Json{{"flag", flag}, {"idx", 2}, {"id", "device-one"}}));
    }
}

TEST_F(MessageBox, EveryMessageAndTipIsWordedInEveryLanguage)
{
    const auto expectWorded = [](const Words& words) {
        EXPECT_FALSE(words.ko.empty() || words.ja.empty() || words.en.empty()) << words.ko << words.en;
    };
    for (const Message& message : messages())
        expectWorded(message.text);
    // The number of texts is fixed for each kind, so adding or removing a tip means changing its
    // count here.
    for (const auto& [kind, count] :
         {std::pair{"tipGame", 9u}, {"tipPhoto", 11u}, {"tipStage", 9u}, {"tipCartoon", 13u}}) {
        EXPECT_EQ(findTip(kind)->texts.size(), count);
        std::ranges::for_each(findTip(kind)->texts, expectWorded);
    }

    for (const auto& [language, code] : {std::pair{Lang::ko, "ko"}, {Lang::ja, "ja"}, {Lang::en, "en"}}) {
        phone.options().lang = language;
        phone.options().screen = {1200, 720};
        phone.goToTitle();
        // Waits until the popup has settled, takes the picture and clears the stage for the next
        // one.
        const auto look = [&, code = code](const std::string& name) {
            phone.wait(3s);
            phone.screenshot(name + "-" + code);
            phone.closePopups();
        };
        look("title");
        // Has to be set before the popup opens, as its words include the number of votes.
        board().setBonusExp(27);
        game().showCustomPopup("tip", "bonusExp");
        look("tip-bonus");
        game().showCustomPopup("tip", "photo");
        look("tip");
        // Each `init` replaces the message before it, so none needs closing. A brace left in the
        // words means that a placeholder was not filled in.
        for (const Message& message : messages()) {
            box().init(message.key, 30);
            EXPECT_FALSE(phone.showsText("{")) << message.key;
        }
        box().init("ready_video_star");
        look("message");
    }
}

TEST_F(Tips, MostHintsAreSkippedAndOnlyTheHubsIntroductionAsksForRewards)
{
    // Hints appear from a draw of 0.7 upwards; 0.69 just misses.
    phone.chance().script({0.69});
    game().showCustomPopup("tip", "tipStage");
    EXPECT_FALSE(phone.find<PopTip>());

    // The first draw lets the hint through and the second chooses it: 0.99 falls on the last of
    // the nine stage tips.
    phone.chance().script({0.7, 0.99});
    game().showCustomPopup("tip", "tipStage");
    EXPECT_TRUE(phone.showsText("Tip. " + std::string(findTip("tipStage")->texts.back().en)));
    phone.tap("yesBtn");
    EXPECT_TRUE(phone.http().requests().empty());

    game().showCustomPopup("tip", "photo");
    // Takes the place of the photo tip, so a single tap leaves no popup behind. Closing the hub's
    // introduction is what sends the request.
    game().showCustomPopup("tip", "game");
    phone.tap("yesBtn");
    EXPECT_EQ(phone.http().requests("upstar").size(), 1u);
    EXPECT_FALSE(phone.find<PopTip>());
}

TEST_F(Tips, TheVoteBonusIsPaidOnce)
{
    board().setBonusExp(100);
    game().showCustomPopup("tip", "bonusExp");
    EXPECT_TRUE(phone.showsText(" 100 votes"));
    EXPECT_TRUE(phone.shows("descPopBg0001"));
    phone.tap("yesBtn");
    // Closing the popup uses up the bonus, so nothing is left to pay a second time.
    EXPECT_EQ(board().getBonusExp(), 0);
}

} // namespace
} // namespace ivel::test
