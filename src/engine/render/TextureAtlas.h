#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ivel {

/// The code asked for a picture that the art lacks.
struct MissingPicture : std::logic_error
{
    explicit MissingPicture(std::string_view name) : std::logic_error("no picture named " + std::string(name)) {}
};

/// The named regions of one texture, read from the XML description that the baker writes.
class TextureAtlas
{
public:
    /// Throws std::runtime_error when the description cannot be read.
    TextureAtlas(const Texture& texture, std::string_view xml);

    bool contains(std::string_view name) const { return _regions.contains(name); }

    /// Throws MissingPicture.
    const Texture& getTexture(std::string_view name) const;

    /// One frame of a family: ("yesBtn", 2) is "yesBtn0002". Throws MissingPicture.
    const Texture& getTexture(std::string_view family, int frame) const;

    /// All frames of a family, that is its name followed by four digits, in order. Throws MissingPicture for none.
    std::vector<Texture> getTextures(std::string_view family) const;

    static std::string frameName(std::string_view family, int frame);

private:
    std::map<std::string, Texture, std::less<>> _regions;
};

} // namespace ivel
