/*
 * Checks how a player's three outfits are written and read back, as web JSON and as the saved AMF
 * form, and how random ones are drawn. One sample record serves both round trips. Bad input is
 * then mended value by value, and a long seeded series of draws is compared with the category
 * table.
 */
#include "engine/amf/Reader.h"
#include "engine/amf/Writer.h"
#include "game/objects/OutfitRecord.h"
#include "platform/Chance.h"

#include <gtest/gtest.h>

#include <set>

namespace ivel::test {
namespace {

// Compared as text, so the order of the keys and the lack of spaces count too. The three colours
// stand for hair, eyes and lips in that order, and -1 marks an empty place.
constexpr std::string_view WEB_FORM =
    R"({"char0":{"active":false,"col":[5,5,0],"fa":[0,0,0,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]},)"
    R"("char1":{"active":true,"col":[39,17,9],"fa":[107,15,9,8,116,105,15,116,-1,2,11,101,106,108,111]},)"
    R"("char2":{"active":true,"col":[0,1,2],"fa":[19,1,2,3,4,5,-1,-1,9,0,100,-1,10,9,5]},)"
    R"("danceData":[14,-1,0,-1,3],"selectIdx":2})";

OutfitRecord sample()
{
    return {
        .chars = {Outfit{.active = false},
                  Outfit{{107, 15, 9, 8, 116, 105, 15, 116, -1, 2, 11, 101, 106, 108, 111}, 39, 17, 9},
                  Outfit{{19, 1, 2, 3, 4, 5, -1, -1, 9, 0, 100, -1, 10, 9, 5}, 0, 1, 2}},
        .selectIdx = 2,
        .danceData = {14, -1, 0, -1, 3},
    };
}

TEST(Outfit, TheWebFormIsWhatOtherPlayersSendAndRead)
{
    EXPECT_EQ(sample().toWeb(), WEB_FORM);
    EXPECT_EQ(OutfitRecord::fromWeb(WEB_FORM), sample());
}

TEST(Outfit, TheSavedFormSurvivesTheFileAndKeepsItsNames)
{
    // Goes through the written bytes, not just the value in memory, so anything AMF cannot carry
    // would show.
    const amf::Value file = amf::read(amf::write(sample().toSaved())).value();
    EXPECT_EQ(OutfitRecord::fromSaved(file), sample());
    EXPECT_EQ(file["char1"]["CATE_BAND"].asInt(), 111);
    EXPECT_EQ(file["char1"]["nowHairColor"].asInt(), 39);
    EXPECT_EQ(file["char1"]["nowEyesColor"].asInt(), 17);
    EXPECT_EQ(file["char1"]["nowLipsColor"].asInt(), 9);
    EXPECT_EQ(OutfitRecord::fromSaved({}), OutfitRecord{});
}

TEST(Outfit, EachBadValueIsMendedByItself)
{
    // Only the faulty value falls back to its default. With "fa" [108,3] the 108 becomes 0 and the
    // 3 stays, while the colour 7.9 is cut to 7. A 3 in place 8 drives out the 5 and 6 in places 6
    // and 7. An inactive selection moves to an active doll, and if none is active the first is
    // made so.
    const std::pair<std::string, OutfitRecord> cases[] = {
        {R"({"char0":null,"char1":0,"char2":[1],"danceData":false,"selectIdx":"1"})", {}},
        {R"({"char0":{"active":true,"col":[40,-1,10],"fa":[-1,100,10,1e30,117,6,-2,99,"3",100,null,0,107,109,112]}})",
         {}},
        {R"({"char0":{"active":true,"col":[7.9,40],"fa":[108,3]}})",
         {.chars = {Outfit{{0, 3, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 7}}}},
        {R"({"char0":{"active":true,"fa":[0,0,0,0,-1,-1,5,6,3]}})",
         {.chars = {Outfit{{0, 0, 0, 0, -1, -1, -1, -1, 3, -1, -1, -1, -1, -1, -1}}}}},
        {R"({"danceData":[15,-2,"x",2,3,4,5],"selectIdx":3})", {.danceData = {-1, -1, -1, 2, 3}}},
        {R"({"char0":{"active":false},"selectIdx":0})", {.chars = {Outfit{.active = false}}, .selectIdx = 1}},
        {R"({"char0":{"active":false},"char1":{"active":false},"char2":{"active":false},"selectIdx":2})",
         {.chars = {Outfit{}, Outfit{.active = false}, Outfit{.active = false}}}},
        {R"({"char0":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", {}},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(OutfitRecord::fromWeb(json).value().toWeb(), expected.toWeb()) << json.substr(0, 120);

    // Text that is no complete JSON object yields no record at all, unlike an object with bad
    // values inside.
    for (const char* json : {"", "[]", "7", R"({"char0":)"})
        EXPECT_FALSE(OutfitRecord::fromWeb(json)) << json;
}

TEST(Outfit, RandomOutfitsReachEveryBaseItemAndNothingElse)
{
    constexpr int DRAWS = 2000;
    // A fixed seed gives the same draws each time, so the bounds below cannot fail by luck.
    platform::SeededChance chance(1);
    std::array<std::set<int>, CATE_NUM> seen;
    int twoPieces = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const Outfit outfit = Outfit::random(chance);
        ASSERT_EQ(Outfit::parseObj(outfit.returnSaveObj()), outfit);
        // Either a one-piece or both a top and pants, never a mixture.
        ASSERT_EQ(outfit.items[CATE_ONE] == NO_ITEM, outfit.items[CATE_TOP] != NO_ITEM);
        ASSERT_EQ(outfit.items[CATE_ONE] == NO_ITEM, outfit.items[CATE_PANTS] != NO_ITEM);
        twoPieces += outfit.items[CATE_ONE] == NO_ITEM;
        for (int category = 0; category < CATE_NUM; ++category)
            seen[category].insert(outfit.items[category]);
    }
    // Seven in ten, so 1400 of the 2000 draws, give or take 80.
    EXPECT_NEAR(twoPieces, 0.7 * DRAWS, 0.04 * DRAWS);
    for (const CategoryInfo& info : CATEGORIES) {
        // An empty place counts as one more value where the category allows it. The number of
        // values and the highest one together show that no base item is left out and none beyond
        // them appears.
        EXPECT_EQ(std::ssize(seen[info.category]), info.baseItems + info.canBeEmpty) << info.name;
        EXPECT_EQ(*seen[info.category].rbegin(), info.baseItems - 1) << info.name;
    }
}

} // namespace
} // namespace ivel::test
