/*
 * Works out which categories share a tab and builds the list of its cells in display order. Level
 * items are asked for level by level, so they come in rising order of level within each category.
 */
#include "game/screens/hub/WardrobeTabs.h"

#include "game/manager/BoardMgr.h"
#include "game/manager/ExtItemMgr.h"

namespace ivel {

std::span<const Category> categoriesOfTab(int tab)
{
    static constexpr std::array FOR_THE_HANDS{CATE_GLOVES, CATE_BAND};
    static constexpr std::array JEWELLERY{CATE_GLASS, CATE_EAR, CATE_NECK};
    if (tab == CATE_GLOVES)
        return FOR_THE_HANDS;
    if (tab == CATE_GLASS)
        return JEWELLERY;
    // Any other tab holds just its own category, seen as a span of one into the table. A number
    // outside the table throws.
    return {&CATEGORIES.at(tab).category, 1};
}

std::vector<WardrobeEntry> entriesOfTab(int tab, int playerLevel)
{
    const auto categories = categoriesOfTab(tab);
    std::vector<WardrobeEntry> entries;
    if (CATEGORIES.at(tab).canBeEmpty)
        entries.push_back({categories.front(), NO_ITEM});

    for (const Category category : categories)
        for (int item = 0; item < CATEGORIES[category].baseItems; ++item)
            entries.push_back({category, item});

    for (const Category category : categories)
        for (int level = 1; level <= BoardMgr::MAX_LEVEL; ++level)
            for (const int k : ExtItemMgr::getInstance().getOfferedItems(category, level - 1))
                entries.push_back({category, FIRST_LEVEL_ITEM + k, level, playerLevel < level});

    if (entries.size() % 2 != 0)
        entries.push_back({categories.front(), WardrobeEntry::FILLER});
    return entries;
}

} // namespace ivel
