/*
 * Turns attribute text into trimmed pieces and numbers, and numbers back into text that does not
 * depend on the locale.
 */
#include "bake/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace ivel::bake {

// The result is a view into the argument, valid only as long as the characters behind it.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.emplace_back(piece);
        // Skips the separator; after the last piece end is the text's size, so start passes it and
        // the loop ends.
        start = end + 1;
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops early and "inf" is not finite, so both give nothing, as does an empty text.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string formatNumber(double value)
{
    constexpr double STEPS = 1e4;
    // Adding zero turns a negative zero into a plain one.
    const double rounded = std::round(value * STEPS) / STEPS + 0.0;
    std::array<char, 320> digits;
    const auto result = std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed);
    return {digits.begin(), result.ptr};
}

std::string frameName(std::string_view family, int number)
{
    constexpr std::size_t WIDTH = 4;
    const std::string digits = std::to_string(number);
    // The minimum keeps the subtraction from wrapping below zero: 12345 has five digits and gets
    // no padding.
    return std::string(family) + std::string(WIDTH - std::min(WIDTH, digits.size()), '0') + digits;
}

} // namespace ivel::bake
