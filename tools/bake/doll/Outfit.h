#pragma once

// The wardrobe's categories, and what a doll wears of them.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ivel::bake {

/// In the order of the game's category numbers.
enum class Category
{
    Hair,
    Eyes,
    Lips,
    Skin,
    Cap,
    Gloves,
    Top,
    Pants,
    One,
    Stocking,
    Shoes,
    Glass,
    Ear,
    Neck,
    Band
};

inline constexpr int NO_ITEM = -1;
inline constexpr int FIRST_LEVEL_ITEM = 100;
inline constexpr int LIP_COLOURS = 10;

struct CategoryInfo
{
    Category category;
    std::string_view folder; ///< in art/wardrobe/
    int baseItems;
    int levelItems;

    /// The base items, then the level items.
    std::vector<int> ids() const
    {
        std::vector<int> all;
        for (int index = 0; index < baseItems + levelItems; ++index)
            all.push_back(index < baseItems ? index : FIRST_LEVEL_ITEM + index - baseItems);
        return all;
    }
};

inline constexpr std::array CATEGORIES = std::to_array<CategoryInfo>({
    {Category::Hair, "hair", 20, 8},
    {Category::Eyes, "eyes", 16, 0},
    {Category::Lips, "lips", 10, 0},
    {Category::Skin, "skin", 10, 0},
    {Category::Cap, "cap", 16, 17},
    {Category::Gloves, "gloves", 6, 6},
    {Category::Top, "top", 16, 17},
    {Category::Pants, "pants", 16, 17},
    {Category::One, "one", 10, 17},
    {Category::Stocking, "stocking", 3, 0},
    {Category::Shoes, "shoes", 12, 17},
    {Category::Glass, "glass", 0, 2},
    {Category::Ear, "ear", 11, 7},
    {Category::Neck, "neck", 10, 9},
    {Category::Band, "band", 6, 12},
});

constexpr const CategoryInfo& infoOf(Category category)
{
    return CATEGORIES[static_cast<std::size_t>(category)];
}

/// Starts as the game's reset outfit.
struct Outfit
{
    std::array<int, CATEGORIES.size()> items{0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::uint32_t hairColour = 0xBF481C;
    std::uint32_t eyeColour = 0xBF481C;
    int lipColour = 0;
    bool hairFallsRight = true; ///< on the screen, for the hairs that fall to one side

    /// Takes a category's folder and an id, or "hair-colour", "eye-colour" (RRGGBB) or "lip-colour". False if either is
    /// wrong.
    bool set(std::string_view name, std::string_view value);

    int& operator[](Category category) { return items[static_cast<std::size_t>(category)]; }
    int operator[](Category category) const { return items[static_cast<std::size_t>(category)]; }
};

} // namespace ivel::bake
