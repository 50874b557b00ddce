// Finds the server's embedded files by name. No request ever reaches the real file system.
#pragma once

#include "localserver/EmbeddedFile.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace ivel::server {

class Files
{
public:
    explicit Files(std::span<const EmbeddedFile> files) : _files(files) {}

    std::optional<std::string_view> find(std::string_view name) const;
    /// The picture of this name, whether it was baked as ".png" or as ".jpg".
    std::optional<std::string_view> findPicture(const std::string& stem) const;
    /// Throws when the file is missing or no JSON.
    nlohmann::json readJson(const std::string& name) const;

private:
    std::span<const EmbeddedFile> _files;
};

bool isJpeg(std::string_view bytes);

} // namespace ivel::server
