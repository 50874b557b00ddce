#pragma once

#include <string>
#include <string_view>

namespace ivel::platform {

/// Escapes every byte but letters, digits, "-._~" and those in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});

/// A percent sign without two hexadecimal digits stands for itself.
std::string percentDecode(std::string_view text);

} // namespace ivel::platform
