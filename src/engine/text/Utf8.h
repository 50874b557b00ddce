#pragma once

#include <string>
#include <string_view>

namespace ivel {

/// The characters of a text. Bytes that are no valid UTF-8 are left out.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

} // namespace ivel
