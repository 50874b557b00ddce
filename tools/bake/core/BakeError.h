#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ivel::bake {

/// A source that cannot be baked. It stops the bake, and the artist reads "file: reason".
class BakeError : public std::runtime_error
{
public:
    BakeError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason)
    {}
};

} // namespace ivel::bake
