#pragma once

#include "game/custom/Category.h"

namespace ivel {

namespace amf {
class Value;
}
namespace platform {
class Chance;
}

/// What one character wears, and whether she stands on stage. A new one is the reset outfit.
struct Outfit
{
    std::array<int, CATE_NUM> items = resetItems();
    int hairColor = 5;
    int eyesColor = 5;
    int lipsColor = 0;
    bool active = true;

    bool operator==(const Outfit&) const = default;

    /// Base items only.
    static Outfit random(platform::Chance& chance);

    /// Read the saved and the web record of a character. Whatever is missing or outside its limits is as after a
    /// reset, and a one-piece takes off top and trousers.
    static Outfit parseObj(const amf::Value& record);
    static Outfit parseJSON(const amf::Value& record);

    amf::Value returnSaveObj() const;
    amf::Value returnWebObj() const;

private:
    static constexpr std::array<int, CATE_NUM> resetItems()
    {
        std::array<int, CATE_NUM> items{};
        for (const CategoryInfo& info : CATEGORIES)
            items[info.category] = info.canBeEmpty ? NO_ITEM : 0;
        return items;
    }
};

} // namespace ivel
