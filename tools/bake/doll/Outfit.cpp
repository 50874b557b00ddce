/*
 * Sets one field of an outfit from a name and a value in text, and tells whether both were
 * acceptable.
 */
#include "bake/doll/Outfit.h"

#include <algorithm>
#include <charconv>

namespace ivel::bake {

namespace {

constexpr int DECIMAL = 10;
constexpr int HEXADECIMAL = 16;

template <class Number>
bool read(std::string_view text, Number& number, int base = DECIMAL)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
    // The whole text has to be the number: "12x" is refused, and so is "0xff8800" as a colour,
    // since from_chars takes no prefix.
    return error == std::errc() && end == text.end();
}

} // namespace

bool Outfit::set(std::string_view name, std::string_view value)
{
    if (name == "hair-colour" || name == "eye-colour")
        return read(value, name == "hair-colour" ? hairColour : eyeColour, HEXADECIMAL);
    if (name == "lip-colour")
        return read(value, lipColour) && lipColour >= 0 && lipColour < LIP_COLOURS;

    // Any other name has to be the folder of a category.
    const auto info = std::ranges::find(CATEGORIES, name, &CategoryInfo::folder);
    if (info == CATEGORIES.end())
        return false;
    int& item = (*this)[info->category];
    return read(value, item) && (item == NO_ITEM || std::ranges::count(info->ids(), item) > 0);
}

} // namespace ivel::bake
