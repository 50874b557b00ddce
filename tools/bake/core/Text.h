#pragma once

// The little parsing and printing that attribute values need.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ivel::bake {

inline constexpr std::string_view WHITE_SPACE = " \t\r\n";

std::string_view trimmed(std::string_view text);

/// The non-empty, trimmed pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = WHITE_SPACE);

/// Nothing unless the whole text is a finite number.
std::optional<double> parseNumber(std::string_view text);

/// At most four decimals, and no trailing zeros.
std::string formatNumber(double value);

/// "yesBtn" and 2 make "yesBtn0002".
std::string frameName(std::string_view family, int number);

} // namespace ivel::bake
