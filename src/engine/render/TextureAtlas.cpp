/*
 * Cuts one texture into named regions from an XML list and finds them again by name or by family.
 * All regions are made in the constructor; lookups only search the sorted map. Zero-padded numbers
 * make the order of names the order of frames.
 */
#include "engine/render/TextureAtlas.h"

#include <pugixml.hpp>

namespace ivel {

namespace {

constexpr std::size_t FRAME_DIGITS = 4;

} // namespace

TextureAtlas::TextureAtlas(const Texture& texture, std::string_view xml)
{
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root)
        throw std::runtime_error("not an atlas description");

    // A region's own density wins over the atlas's, which defaults to 1.
    const float atlasDensity = root.attribute("density").as_float(1);
    for (const pugi::xml_node node : root.children("SubTexture")) {
        const auto number = [node](const char* name, int absent = 0) { return node.attribute(name).as_int(absent); };
        const PixelRect pixels{number("x"), number("y"), number("width"), number("height")};
        // A region without frame attributes was not trimmed, so its frame is its own size at 0, 0.
        const PixelRect frame{number("frameX"), number("frameY"), number("frameWidth", pixels.width),
                              number("frameHeight", pixels.height)};
        const std::string name = node.attribute("name").value();
        // If a name occurs twice, the first region is kept.
        _regions.emplace(name, texture.region(name, pixels, frame, node.attribute("density").as_float(atlasDensity)));
    }
}

const Texture& TextureAtlas::getTexture(std::string_view name) const
{
    const auto found = _regions.find(name);
    if (found == _regions.end())
        throw MissingPicture(name);
    return found->second;
}

const Texture& TextureAtlas::getTexture(std::string_view family, int frame) const
{
    return getTexture(frameName(family, frame));
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view family) const
{
    std::vector<Texture> frames;
    // Names with the same beginning are neighbours in the map, so the walk can stop at the first
    // that differs.
    for (auto it = _regions.lower_bound(family); it != _regions.end() && it->first.starts_with(family); ++it) {
        const std::string_view number = std::string_view(it->first).substr(family.size());
        // The family "yes" also meets "yesBtn0002", whose rest "Btn0002" is no frame number.
        if (number.size() == FRAME_DIGITS && number.find_first_not_of("0123456789") == std::string_view::npos)
            frames.push_back(it->second);
    }
    if (frames.empty())
        throw MissingPicture(family);
    return frames;
}

std::string TextureAtlas::frameName(std::string_view family, int frame)
{
    const std::string number = std::to_string(frame);
    // 12 becomes "0012". The minimum keeps the subtraction from wrapping for 12345, which is
    // appended unpadded.
    return std::string(family).append(FRAME_DIGITS - std::min(number.size(), FRAME_DIGITS), '0').append(number);
}

} // namespace ivel
