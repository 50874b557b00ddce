/*
 * Turns per-series tables of item sets into running item numbers, and keeps the list of items
 * still marked as new. init picks the table by the series code and numbers the items.
 * getLevelCateItemList then maps a level to its sets and those to numbers, and getOfferedItems
 * drops numbers at or beyond the category's levelItems. setNewItem marks what getOfferedItems
 * returns, and a change of the marks goes straight to the file.
 */
#include "game/manager/ExtItemMgr.h"

#include "engine/render/TextureAtlas.h"
#include "game/Run.h"
#include "game/custom/InGameConst.h"
#include "game/manager/LocalFile.h"

#include <algorithm>
#include <charconv>

namespace ivel {
namespace {

/// One character a set, from set 0 on: 'x' where the set adds an item to the category.
using Sets = std::string_view;
// Each string needs one character for each of the ITEM_SET_NUM sets: init reads them with at(),
// which throws on a shorter one.
constexpr Sets EVERY_SET = "xxxxxxxxxxxxxxxxx";
constexpr Sets NO_SET = ".................";

struct LevelCategory
{
    Category category;
    std::string_view pictures;
    /// By table; see tableOf.
    std::array<Sets, 3> sets;
};

constexpr auto LEVEL_ITEMS = std::to_array<LevelCategory>({
    {CATE_HAIR, "extHair", {NO_SET, NO_SET, NO_SET}},
    {CATE_CAP, "extCap", {EVERY_SET, EVERY_SET, EVERY_SET}},
    {CATE_TOP, "extTop", {EVERY_SET, EVERY_SET, EVERY_SET}},
    {CATE_PANTS, "extPants", {EVERY_SET, EVERY_SET, EVERY_SET}},
    {CATE_ONE, "extOne", {EVERY_SET, EVERY_SET, EVERY_SET}},
    {CATE_SHOES, "extShoes", {EVERY_SET, EVERY_SET, EVERY_SET}},
    {CATE_GLOVES, "extGloves", {".x.x....x...x..xx", ".x..............x", NO_SET}},
    {CATE_GLASS, "extGlass", {"....x...........x", "....x............", NO_SET}},
    {CATE_EAR, "extEar", {".xxx..x.x...x...x", ".xxx..x.xx......x", ".xxx.xx.x.xxxx.xx"}},
    {CATE_NECK, "extNeck", {"x....x.x.x.x.xxxx", "x....x.x..xxxxxxx", "x...x..x.x....xx."}},
    {CATE_BAND, "extBand", {"x.x.xxxx.xxx.xx.x", "x.xxxxxxxxxxxxxx.", EVERY_SET}},
});

/// Hair belongs to no set. Level index i brings the hairs from entry i up to, but not including, the next entry.
constexpr std::array FIRST_HAIR_OF_LEVEL{0, 1, 2, 4, 6, 8};

/// The series code is a letter and a number, such as "F0001".
int tableOf(std::string_view seriesCode)
{
    // Stays 0, and so picks table 0, when the code is empty or no digits follow its letter.
    // "F0001" gives 1 and table 0, "F0030" gives table 1, and "F0045" gives table 2.
    int series = 0;
    if (!seriesCode.empty())
        std::from_chars(seriesCode.data() + 1, seriesCode.data() + seriesCode.size(), series);
    if (series < 30)
        return 0;
    return series < 45 ? 1 : 2;
}

} // namespace

std::string ExtItemMgr::pictureOf(Category category, int k)
{
    const auto row = std::ranges::find(LEVEL_ITEMS, category, &LevelCategory::category);
    return row == LEVEL_ITEMS.end() ? std::string() : TextureAtlas::frameName(row->pictures, k);
}

void ExtItemMgr::init()
{
    const int table = tableOf(Run::settings().FASHION_ID);
    for (const LevelCategory& row : LEVEL_ITEMS) {
        // Counts just the sets that add an item. For the gloves in table 0, sets 1, 3 and 8 get 1,
        // 2 and 3, while set 0 gets 0, which getLevelCateItemList skips.
        int count = 0;
        for (int set = 0; set < ITEM_SET_NUM; ++set)
            _itemSetList[set][row.category] = row.sets[table].at(set) == 'x' ? ++count : 0;
    }
    loadNewItem();
}

std::vector<int> ExtItemMgr::getLevelCateItemList(Category category, int levelIndex) const
{
    std::vector<int> items;
    if (levelIndex < 0 || levelIndex >= std::ssize(InGameConst::LEVEL_SET_LIST))
        return items;
    // Index 2 gives hairs 2 and 3. The check above goes by the length of LEVEL_SET_LIST, so
    // FIRST_HAIR_OF_LEVEL needs at least one entry more than that list has levels.
    if (category == CATE_HAIR) {
        for (int k = FIRST_HAIR_OF_LEVEL[levelIndex]; k < FIRST_HAIR_OF_LEVEL[levelIndex + 1]; ++k)
            items.push_back(k);
        return items;
    }
    for (const int set : InGameConst::LEVEL_SET_LIST[levelIndex])
        if (const int number = _itemSetList[set][category]; number > 0)
            items.push_back(number - 1);
    return items;
}

std::vector<int> ExtItemMgr::getOfferedItems(Category category, int levelIndex) const
{
    std::vector<int> items = getLevelCateItemList(category, levelIndex);
    std::erase_if(items, [category](int k) { return k >= CATEGORIES[category].levelItems; });
    return items;
}

void ExtItemMgr::setNewItem(int levelIndex)
{
    // The lookup in _marks creates an entry even where the level offers nothing, which is why
    // isNewCate also tests for an empty list.
    for (const Category category : LEVEL_CATEGORIES)
        std::ranges::copy(getOfferedItems(category, levelIndex), std::back_inserter(_marks[category]));
    saveNewItem();
}

void ExtItemMgr::remNewItem(Category category, int k)
{
    // An unmarked item returns before the file is touched. Past this check the find below is sure
    // to hit, so erase gets a valid iterator; it removes one occurrence.
    if (!isNewItem(category, k))
        return;
    std::vector<int>& marked = _marks[category];
    marked.erase(std::ranges::find(marked, k));
    saveNewItem();
}

bool ExtItemMgr::isNewItem(Category category, int k) const
{
    // isNewCate has to come first, because at() throws for a category without an entry.
    return isNewCate(category) && std::ranges::count(_marks.at(category), k) > 0;
}

bool ExtItemMgr::isNewCate(Category category) const
{
    return _marks.contains(category) && !_marks.at(category).empty();
}

void ExtItemMgr::saveNewItem() const
{
    amf::Value lists = amf::Value::array();
    for (const auto& [category, marked] : _marks)
        lists.set(category, amf::Value::array(marked));
    NEW_ITEM_FILE.write(amf::Value::object({{"newitem", lists}}));
}

void ExtItemMgr::loadNewItem()
{
    const amf::Value file = NEW_ITEM_FILE.read();
    _marks.clear();
    for (const Category category : LEVEL_CATEGORIES)
        for (const amf::Value& element : file["newitem"][category].elements())
            if (const auto k = element.toInt())
                _marks[category].push_back(*k);
}

} // namespace ivel
