#pragma once

#include "game/Singleton.h"
#include "game/custom/Category.h"

#include <map>
#include <string>
#include <vector>

namespace ivel {

/// The wardrobe items that levels unlock, and the marks on those that the player has not tapped yet.
/// A level item goes by its running number k in its category; a level index is the level less one.
class ExtItemMgr : public Singleton<ExtItemMgr>
{
public:
    static constexpr int ITEM_SET_NUM = 17;

    /// The categories that have level items, in the order in which a level presents them.
    static constexpr std::array LEVEL_CATEGORIES{CATE_HAIR, CATE_CAP,    CATE_TOP,  CATE_PANTS, CATE_ONE,  CATE_SHOES,
                                                 CATE_BAND, CATE_GLOVES, CATE_NECK, CATE_EAR,   CATE_GLASS};

    /// The name of a level item's picture in the level-item atlas.
    static std::string pictureOf(Category category, int k);

    ExtItemMgr() : Singleton(UNGUARDED) {}

    /// Numbers the items of the build's series, and reads the marks. Everything else needs it to have run.
    void init();

    /// The items that a level brings, in the order in which they are offered; none for a level that does not exist.
    std::vector<int> getLevelCateItemList(Category category, int levelIndex) const;
    /// Those of them that are drawn. The art is the first table's, and the other two hold more jewellery.
    std::vector<int> getOfferedItems(Category category, int levelIndex) const;

    /// Marks all that a level brings. Like remNewItem, it writes the file at once.
    void setNewItem(int levelIndex);
    void remNewItem(Category category, int k);
    bool isNewItem(Category category, int k) const;
    bool isNewCate(Category category) const;

private:
    void saveNewItem() const;
    void loadNewItem();

    /// By set and category: k + 1 where the set adds an item, else 0.
    std::array<std::array<int, CATE_NUM>, ITEM_SET_NUM> _itemSetList{};
    std::map<Category, std::vector<int>> _marks;
};

} // namespace ivel
