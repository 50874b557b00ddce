#pragma once

#include "game/objects/ThumbObj.h"

#include <span>

// What the wardrobe's tabs hold. A tab's number is that of its first category.
namespace ivel {

inline constexpr int CATE_LEN = 12;

std::span<const Category> categoriesOfTab(int tab);

/// A tab's cells in whole rows of two: the one that takes things off, the base items, the level items and a filler.
std::vector<WardrobeEntry> entriesOfTab(int tab, int playerLevel);

} // namespace ivel
