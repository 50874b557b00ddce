/*
 * Searches the embedded files in their order and returns views into their bytes without a copy, so
 * a view lasts only as long as that data. Pictures and JSON are both found through `find`.
 */
#include "localserver/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ivel::server {

std::optional<std::string_view> Files::find(std::string_view name) const
{
    const auto file = std::ranges::find(_files, name, &EmbeddedFile::name);
    if (file == _files.end())
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(file->bytes.data()), file->bytes.size());
}

std::optional<std::string_view> Files::findPicture(const std::string& stem) const
{
    const auto png = find(stem + ".png");
    return png ? png : find(stem + ".jpg");
}

nlohmann::json Files::readJson(const std::string& name) const
{
    const auto text = find(name);
    if (!text)
        throw std::runtime_error("local server: no file " + name);
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // Adds the file's name, which the parser's message lacks.
        throw std::runtime_error("local server: " + name + ": " + error.what());
    }
}

bool isJpeg(std::string_view bytes)
{
    // Tests the opening marker only; the rest may still fail to decode.
    return bytes.starts_with("\xFF\xD8\xFF");
}

} // namespace ivel::server
