#pragma once

#include "engine/picture/Bitmap.h"
#include "game/Lang.h"
#include "game/Settings.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>

namespace ivel::test {

/// The phone and the servers of a test: `TestPhone phone({.lang = Lang::ko, .portal = "full"});`
struct PhoneOptions
{
    Lang lang = Lang::en;
    /// Any locale name, in place of the usual one of `lang`.
    std::string locale;
    /// Hosts that are left empty are the local server.
    Settings settings;
    PixelSize screen{800, 480};
    std::uint32_t seed = 1;

    /// The local portal's content, "quiet" or "full", and a JSON merge patch to lay over it.
    std::string portal = "quiet";
    std::string portalPatch = "{}";
    /// Whether the contest starts out with the sample entries, shows and queens.
    bool samples = true;

    std::string deviceId = "device-one";
    /// None: the provider never answers.
    std::optional<std::string> advertisingId = "advertising-one";
    std::set<std::string> missingExtensions;

    /// In place of the GPU driver's description; one with "software" in it switches the particles off.
    std::string driver = "Test GPU";

    std::chrono::seconds epochTime{1'750'075'200}; ///< 2025-06-16 12:00 UTC
    std::chrono::seconds utcOffset{0};
};

} // namespace ivel::test
