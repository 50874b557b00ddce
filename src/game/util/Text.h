#pragma once

#include <string>
#include <string_view>

namespace ivel {

/// The shortest decimal form that reads back as the same number, never with an exponent: "1.44", "2", "0.0001".
std::string decimalText(double number);

/// The text with every `mark` replaced. What is put in is not searched again.
std::string replaced(std::string_view text, std::string_view mark, std::string_view replacement);

} // namespace ivel
