#pragma once

#include "game/custom/Category.h"

#include <span>
#include <vector>

namespace ivel {

/// The numbers that tie the code to the game's content. Every count must agree with the art.
class InGameConst
{
    static constexpr int LEVEL1_SETS[] = {0, 1};
    static constexpr int LEVEL2_SETS[] = {16, 3, 4};
    static constexpr int LEVEL3_SETS[] = {5, 6, 7};
    static constexpr int LEVEL4_SETS[] = {8, 9, 10, 11};
    static constexpr int LEVEL5_SETS[] = {12, 13, 14, 15};

public:
    InGameConst() = delete;

    static constexpr int PHOTO_BG_NUM = 14;
    static constexpr int DANCE_NUM = 15;
    static constexpr int CARTOON_BG_NUM = 12;

    /// The first base hair shows both of the layers that otherwise alternate with the hair's direction.
    static constexpr bool CUSTOM_HAIR_1_DUAL = true;

    /// The item sets that each level unlocks, by level - 1, in the order in which they are offered.
    static constexpr std::array<std::span<const int>, 5> LEVEL_SET_LIST{LEVEL1_SETS, LEVEL2_SETS, LEVEL3_SETS,
                                                                        LEVEL4_SETS, LEVEL5_SETS};

    static constexpr int LEVEL1_HAIR = 6;
    static constexpr int LEVEL2_STIKER = 10;
    static constexpr int LEVEL3_PHOTOBG = 4;
    static std::vector<int> getNewItem() { return {}; }

    /// Writes each category's number of base items at the category's place in the list, which has room for them all.
    static constexpr void setCateItemNum(std::span<int> list)
    {
        for (const CategoryInfo& info : CATEGORIES)
            list[info.category] = info.baseItems;
    }
};

} // namespace ivel
