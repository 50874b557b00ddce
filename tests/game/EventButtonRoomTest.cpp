#include "AdsFixture.h"
#include "DollCover.h"
#include "game/custom/Category.h"
#include "game/objects/CateObj.h"
#include "support/Dolls.h"

#include <iomanip>
#include <sstream>

namespace ivel::test {
namespace {

/// The hub's own buttons that stand by the dolls: the pencil, the column and the bars.
const char* const HUB_BUTTONS[] = {"modifyBtn",   "lookBtn",   "cameraBtn", "stageBtn",   "cartoonBtn",
                                   "gameListBtn", "randomBtn", "resetBtn",  "freeStarBtn"};

/// A toe's worth.
constexpr double EVERYDAY_MOST = 0.01;

std::string percent(double share)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << share * 100 << " %";
    return text.str();
}

/// With one, two or three dolls, as the setup screen leaves them.
class EventButtonRoom : public testing::TestWithParam<int>
{
protected:
    EventButtonRoom()
    {
        phone.options().screen = {1200, 720};
        phone.storage().write("com.oru.glivel.guide1", {});
        phone.goToHub();
        phone.chance().fix(ScriptedChance::NEVER);
        cover.choose(GetParam());
    }

    /// Each active doll in the reset outfit but for the one item, as a tap on its cell leaves her.
    void dress(Category category, int id)
    {
        for (CharAni* doll : cover.activeDolls()) {
            doll->changeResetFashion();
            doll->changeOneFashion(category, id);
        }
    }

    TestPhone phone{fullPortal()};
    DollCover cover{phone};
};

/// Every item of the wardrobe on every doll, in every moment of the eight idle poses: the event button hides no more of
/// the dolls than the hub's own buttons hide of the same outfit, and of the everyday outfit no more than a toe.
TEST_P(EventButtonRoom, TheButtonHidesNoMoreOfAnyOutfitThanTheHubsOwnButtons)
{
    ASSERT_EQ(cover.dolls().activeNum(), GetParam());
    ASSERT_TRUE(phone.canTap("evtBtn"));
    std::vector<Rect> areas{phone.boundsOf("evtBtn")};
    for (const char* button : HUB_BUTTONS)
        areas.push_back(phone.boundsOf(button));

    struct Item
    {
        Category category;
        int id;
        DollCover::Worst button;
        double hubs;
    };
    std::vector<Item> items;
    for (const CategoryInfo& info : CATEGORIES) {
        for (const int id : idsOf(info)) {
            dress(info.category, id);
            const std::vector<DollCover::Worst> worst = cover.worstInIdlePoses(areas);
            const auto hubs = std::ranges::max(worst | std::views::drop(1), {}, &DollCover::Worst::share);
            items.push_back({info.category, id, worst[0], hubs.share});
            EXPECT_LE(worst[0].share, hubs.share)
                << info.name << ' ' << id << " in pose a" << worst[0].pose << ": the button hides "
                << percent(worst[0].share) << ", the hub's buttons at most " << percent(hubs.share);
        }
    }
    EXPECT_EQ(std::ranges::count_if(items, [](const Item& item) { return item.id != NO_ITEM; }), 291);

    dress(CATE_HAIR, 0);
    const DollCover::Worst everyday = cover.worstInIdlePoses({areas[0]})[0];
    EXPECT_LE(everyday.share, EVERYDAY_MOST) << "the everyday outfit, in pose a" << everyday.pose;

    // The worst case, as the player sees it.
    const Item& worst = std::ranges::max(items, {}, [](const Item& item) { return item.button.share; });
    std::ostringstream figures;
    figures << GetParam() << " dolls: the worst is " << CATEGORIES[worst.category].name << ' ' << worst.id
            << " in pose a" << worst.button.pose << ", " << percent(worst.button.share) << " under the button and "
            << percent(worst.hubs) << " under the hub's buttons; over 1 %:";
    for (const Item& item : items)
        if (item.button.share > EVERYDAY_MOST)
            figures << ' ' << CATEGORIES[item.category].name << ' ' << item.id << ' ' << percent(item.button.share);
    std::cout << figures.str() << '\n';
    dress(worst.category, worst.id);
    cover.pose(worst.button.pose, worst.button.moment);
    phone.screenshot("event-button-room-worst-" + std::to_string(GetParam()));
}

/// Zoomed, the dolls fill the room: the button keeps out of sight from the first frame in which they grow to the last
/// in which they shrink, and comes back to its place with its offer.
TEST_P(EventButtonRoom, TheButtonWaitsOutOfSightWhileTheDollsAreZoomed)
{
    const Rect place = phone.boundsOf("evtBtn");
    const auto zoom = [this](const std::string& name) {
        phone.tap("lookBtn");
        for (int frame = 0; frame < 40; ++frame) {
            EXPECT_FALSE(phone.shows("evtBtn"))
                << name << ", frame " << frame << ", the dolls at " << cover.dolls().scaleX();
            phone.frames(1);
            if (cover.dolls().scaleX() == 1)
                break;
        }
    };
    for (int round = 0; round < 2; ++round) {
        zoom("zooming in");
        phone.wait(1s);
        EXPECT_FALSE(phone.shows("evtBtn")) << "zoomed";
        phone.screenshot("event-button-room-zoomed-" + std::to_string(GetParam()));
        zoom("zooming out");
        ASSERT_TRUE(phone.shows("evtBtn"));
        EXPECT_EQ(phone.boundsOf("evtBtn"), place);
    }

    // Zoomed in again before the dolls have shrunk: the button stays away.
    phone.tap("lookBtn");
    phone.wait(1s);
    phone.tap("lookBtn");
    phone.wait(0.1s);
    phone.tap("lookBtn");
    phone.wait(1s);
    EXPECT_FALSE(phone.shows("evtBtn"));

    // The eyes' and lips' tabs zoom in too.
    phone.tap("lookBtn");
    phone.wait(1s);
    phone.tap(*phone.findAll<CateObj>().at(CATE_EYES));
    phone.wait(1s);
    EXPECT_FALSE(phone.shows("evtBtn"));
    phone.tap(*phone.findAll<CateObj>().at(CATE_HAIR));
    phone.wait(1s);
    EXPECT_EQ(phone.boundsOf("evtBtn"), place);
    phone.tap("evtBtn");
    EXPECT_TRUE(phone.shows("xBtnA"));
}

INSTANTIATE_TEST_SUITE_P(, EventButtonRoom, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& each) { return std::to_string(each.param) + "_dolls"; });

} // namespace
} // namespace ivel::test
