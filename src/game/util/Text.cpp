/*
 * Turns a number into text, and replaces marks in a text in one pass from left to right.
 */
#include "game/util/Text.h"

#include <array>
#include <charconv>

namespace ivel {

std::string decimalText(double number)
{
    // The largest double takes 309 digits and the smallest fewer than 350 characters, so to_chars
    // cannot run out of room.
    constexpr std::size_t LONGEST_DOUBLE = 400;
    std::array<char, LONGEST_DOUBLE> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

std::string replaced(std::string_view text, std::string_view mark, std::string_view replacement)
{
    std::string result;
    for (auto at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + mark.size());
    }
    return result.append(text);
}

} // namespace ivel
