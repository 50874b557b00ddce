// A file that the local server carries inside the program: a portal content file, the list of samples or a picture.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ivel::server {

struct EmbeddedFile
{
    /// The path below art/server, with ".png" or ".jpg" in place of ".svg": "portal/quiet.json".
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

/// Everything baked from art/server. The baker defines this function; the server itself never calls it.
std::span<const EmbeddedFile> embeddedFiles();

} // namespace ivel::server
