// Everything that the owner of a local server decides: where its data lives, what it offers and what time it is.
#pragma once

#include "localserver/EmbeddedFile.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ivel::server {

struct ServerOptions
{
    /// Where the database lives; made when missing. Empty keeps everything in memory.
    std::filesystem::path dataFolder;

    /// Portal contents, samples and pictures, as a rule `embeddedFiles()`. They must outlive the server.
    std::span<const EmbeddedFile> files;

    /// The portal content "portal/<name>.json" among the files: "quiet" or "full".
    std::string portal = "quiet";

    /// A JSON merge patch laid over the portal content, such as `{"gameInfo": {"max_cartoon_num": 5}}`.
    std::string portalPatch = "{}";

    /// Whether the contest is stocked with the samples listed in "samples.json".
    bool samples = true;

    /// The game's application id and series code, which mark its own row in the list of the maker's games.
    std::string appId;
    std::string seriesCode;

    /// What the game scrambles offerwall user ids with.
    std::string scramblerKey;
    std::string scramblerAlphabet;

    /// Called on the server's threads. The contest day turns at 01:00 in the process's time zone.
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;

    /// Fixes the order of the random shows and pairs; without it every start differs.
    std::optional<std::uint32_t> seed;
};

} // namespace ivel::server
