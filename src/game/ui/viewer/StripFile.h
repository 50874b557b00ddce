#pragma once

#include "platform/Bytes.h"

#include <string>

namespace ivel {

/// Writes a strip into the device's strip folder, under its title and beside any earlier strip of that title.
/// Answers the path, or the empty text when the write failed.
std::string saveStripFile(const std::string& title, platform::ByteView jpeg);

} // namespace ivel
