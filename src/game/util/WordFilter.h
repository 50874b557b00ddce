#pragma once

#include <string>

namespace ivel {

/// The text with a fixed list of sexual and abusive words cut out, wherever they stand. Matching is case-sensitive,
/// and each word of the list sees the text as the words before it left it.
std::string filterWords(std::string text);

} // namespace ivel
