/*
 * Dresses one doll in each item of each category in turn, captures the stage, and compares the
 * picture with the earlier ones of that category. Bare looks take part too, so an item that draws
 * nothing fails.
 */
#include "engine/Engine.h"
#include "game/objects/ani/CharAni.h"
#include "support/Dolls.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <numeric>

namespace ivel::test {
namespace {

/// Fewer differing pixels than this, and nobody would take two items for different ones.
constexpr int LEAST_DIFFERENCE = 20;

// Counts the pixels whose colours are more than 12 apart. Pixels are paired by index, so b needs
// at least as many as a.
int difference(const Bitmap& a, const Bitmap& b)
{
    const auto differs = [](Pixel x, Pixel y) { return distance(x, y) > 12 ? 1 : 0; };
    return std::transform_reduce(a.pixels().begin(), a.pixels().end(), b.pixels().begin(), 0, std::plus(), differs);
}

TEST(WardrobeArt, EveryItemChangesTheDollAndNoTwoOfACategoryLookAlike)
{
    Dolls dolls;
    const auto doll = dolls.chars.getIdxChar(0);
    dolls.chars.removeFromParent();
    dolls.stage().addChild(doll);
    doll->setScale(2);
    doll->setPosition(200, 380);

    int items = 0;
    for (const CategoryInfo& info : CATEGORIES) {
        std::map<int, Bitmap> seen;
        for (const int id : idsOf(info)) {
            Outfit outfit;
            outfit.items[info.category] = id;
            doll->wear(outfit);
            Bitmap look = Run::engine().captureStage({0, 0, 400, 720});
            for (const auto& [other, otherLook] : seen)
                EXPECT_GE(difference(look, otherLook), LEAST_DIFFERENCE) << info.name << ' ' << id << " and " << other;
            seen.emplace(id, std::move(look));
            // The bare look is compared but not counted, so 291 is the number of real items.
            items += id == NO_ITEM ? 0 : 1;
        }
    }
    EXPECT_EQ(items, 291);
    EXPECT_EQ(dolls.unknownLabels, std::vector<std::string>());
}

} // namespace
} // namespace ivel::test
