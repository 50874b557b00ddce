#pragma once

// Writing photos and strips where the device's gallery finds them, on Android.

#include "platform/Bytes.h"

#include <string>

namespace ivel {

/// Of every photo and strip that is saved or entered.
inline constexpr int PICTURE_QUALITY = 85;

/// Writes the file whole or not at all, and tells the player with a toast. Answers the path, or the empty text after
/// a failure.
std::string saveToDeviceFolder(const std::string& path, platform::ByteView jpeg);

/// Opens the share chooser for what saveToDeviceFolder answered; after a failure it does nothing.
void shareSavedFile(const std::string& path);

} // namespace ivel
