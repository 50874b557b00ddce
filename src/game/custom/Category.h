#pragma once

// The wardrobe's fifteen categories. A category's number is its index in every per-category list.

#include <array>
#include <string_view>

namespace ivel {

enum Category : int
{
    CATE_HAIR,
    CATE_EYES,
    CATE_LIPS,
    CATE_SKIN,
    CATE_CAP,
    CATE_GLOVES,
    CATE_TOP,
    CATE_PANTS,
    CATE_ONE,
    CATE_STOCKING,
    CATE_SHOES,
    CATE_GLASS,
    CATE_EAR,
    CATE_NECK,
    CATE_BAND
};

constexpr int CATE_NUM = CATE_BAND + 1;

/// An item id is NO_ITEM, a base item from 0 up, or FIRST_LEVEL_ITEM + k for the category's level item k.
constexpr int NO_ITEM = -1;
constexpr int FIRST_LEVEL_ITEM = 100;

struct CategoryInfo
{
    Category category;
    /// The member of a saved outfit that holds the category's item id.
    std::string_view name;
    int baseItems;
    int levelItems;
    bool canBeEmpty;
};

/// The counts must agree with the art under art/wardrobe.
constexpr std::array<CategoryInfo, CATE_NUM> CATEGORIES{{
    {CATE_HAIR, "CATE_HAIR", 20, 8, false},
    {CATE_EYES, "CATE_EYES", 16, 0, false},
    {CATE_LIPS, "CATE_LIPS", 10, 0, false},
    {CATE_SKIN, "CATE_SKIN", 10, 0, false},
    {CATE_CAP, "CATE_CAP", 16, 17, true},
    {CATE_GLOVES, "CATE_GLOVES", 6, 6, true},
    {CATE_TOP, "CATE_TOP", 16, 17, true},
    {CATE_PANTS, "CATE_PANTS", 16, 17, true},
    {CATE_ONE, "CATE_ONE", 10, 17, true},
    {CATE_STOCKING, "CATE_STOCKING", 3, 0, true},
    {CATE_SHOES, "CATE_SHOES", 12, 17, true},
    {CATE_GLASS, "CATE_GLASS", 0, 2, true},
    {CATE_EAR, "CATE_EAR", 11, 7, true},
    {CATE_NECK, "CATE_NECK", 10, 9, true},
    {CATE_BAND, "CATE_BAND", 6, 12, true},
}};

} // namespace ivel
