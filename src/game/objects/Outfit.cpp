/*
 * Draws a random outfit, and converts outfits to and from the saved form, keyed by name, and the
 * web form, keyed by position. Both parsers go through one read(), which starts from the reset
 * outfit and overwrites only what passes its check. The writers must therefore keep the names and
 * positions that the parsers look up.
 */
#include "game/objects/Outfit.h"

#include "engine/amf/Value.h"
#include "game/custom/Palette.h"
#include "platform/Chance.h"

namespace ivel {
namespace {

constexpr double TWO_PIECE_CHANCE = 0.7;
constexpr double NO_GLASSES_CHANCE = 0.3;

struct ColorField
{
    int Outfit::*member;
    std::string_view savedName;
    int count;
};

/// In the order of the web form's list.
constexpr ColorField COLOR_FIELDS[] = {
    {&Outfit::hairColor, "nowHairColor", PALETTE_SIZE},
    {&Outfit::eyesColor, "nowEyesColor", PALETTE_SIZE},
    {&Outfit::lipsColor, "nowLipsColor", LIP_COLOR_NUM},
};

bool isItem(const CategoryInfo& info, int id)
{
    // Level items have their own id range: FIRST_LEVEL_ITEM is the first of them, and their count
    // is checked from there.
    if (id >= FIRST_LEVEL_ITEM)
        return id - FIRST_LEVEL_ITEM < info.levelItems;
    return id == NO_ITEM ? info.canBeEmpty : id >= 0 && id < info.baseItems;
}

/// The saved form finds a value by name and the web form by position; `color` and `item` are offered both.
template <class FindColor, class FindItem>
Outfit read(const amf::Value& record, FindColor color, FindItem item)
{
    Outfit outfit;
    int position = 0;
    for (const ColorField& field : COLOR_FIELDS) {
        int& value = outfit.*field.member;
        // The present value is also the fallback, so a bad colour leaves the reset one in place.
        value = color(field.savedName, position++).asIntIn(0, field.count - 1, value);
    }
    for (const CategoryInfo& info : CATEGORIES) {
        const std::optional<int> id = item(info.name, info.category).toInt();
        if (id && isItem(info, *id))
            outfit.items[info.category] = *id;
    }
    // When a record names both a one-piece and a top or trousers, the one-piece wins. This has to
    // follow the loop, which may have filled all three.
    if (outfit.items[CATE_ONE] != NO_ITEM)
        outfit.items[CATE_TOP] = outfit.items[CATE_PANTS] = NO_ITEM;
    // A record that does not say counts as active.
    outfit.active = record["active"].asBool(true);
    return outfit;
}

} // namespace

Outfit Outfit::random(platform::Chance& chance)
{
    Outfit outfit;
    const auto drawItem = [&](Category category) {
        outfit.items[category] = chance.below(CATEGORIES[category].baseItems);
    };
    const auto drawItemOrNone = [&](Category category) {
        // "Nothing" is one more equally likely choice: four base items give five outcomes. The sum
        // relies on NO_ITEM lying directly below item 0.
        outfit.items[category] = NO_ITEM + chance.below(CATEGORIES[category].baseItems + 1);
    };

    for (const Category category : {CATE_HAIR, CATE_EYES, CATE_LIPS, CATE_SKIN})
        drawItem(category);
    drawItemOrNone(CATE_CAP);
    drawItemOrNone(CATE_GLOVES);

    constexpr bool hasTops = CATEGORIES[CATE_TOP].baseItems > 0;
    constexpr bool hasOnePieces = CATEGORIES[CATE_ONE].baseItems > 0;
    // The 0.7 chance is drawn only if both kinds have base items; otherwise the kind that exists
    // is taken. The kind not drawn keeps its reset value.
    if (hasTops && (!hasOnePieces || chance.draw() < TWO_PIECE_CHANCE)) {
        drawItem(CATE_TOP);
        drawItem(CATE_PANTS);
    } else {
        drawItem(CATE_ONE);
    }

    drawItemOrNone(CATE_STOCKING);
    drawItemOrNone(CATE_SHOES);
    // In 30% of outfits the glasses stay as after a reset. The others can still draw none: with
    // six base items, 0.7 * 6/7 = 60% wear glasses.
    if (chance.draw() >= NO_GLASSES_CHANCE)
        drawItemOrNone(CATE_GLASS);
    for (const Category category : {CATE_EAR, CATE_NECK, CATE_BAND})
        drawItemOrNone(category);

    for (const ColorField& field : COLOR_FIELDS)
        outfit.*field.member = chance.below(field.count);
    return outfit;
}

Outfit Outfit::parseObj(const amf::Value& record)
{
    const auto byName = [&](std::string_view name, int) { return record[name]; };
    return read(record, byName, byName);
}

Outfit Outfit::parseJSON(const amf::Value& record)
{
    const auto color = [&](std::string_view, int position) { return record["col"][position]; };
    const auto item = [&](std::string_view, int position) { return record["fa"][position]; };
    return read(record, color, item);
}

amf::Value Outfit::returnSaveObj() const
{
    amf::Value record;
    for (const ColorField& field : COLOR_FIELDS)
        record.set(field.savedName, this->*field.member);
    for (const CategoryInfo& info : CATEGORIES)
        record.set(info.name, items[info.category]);
    record.set("active", active);
    return record;
}

amf::Value Outfit::returnWebObj() const
{
    // The colours must stand in the order of COLOR_FIELDS, because parseJSON finds them by
    // position alone.
    return amf::Value::object({
        {"col", amf::Value::array(std::array{hairColor, eyesColor, lipsColor})},
        {"fa", amf::Value::array(items)},
        {"active", active},
    });
}

} // namespace ivel
