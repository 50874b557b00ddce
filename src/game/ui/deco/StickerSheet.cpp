/*
 * Cuts named pieces out of one big picture and draws them into bitmaps. The constructor reads only
 * the rectangles from the XML; pixelsOf asks Assets for the picture at each call and crops the
 * piece, and both draw methods go through it. A name without a rectangle ends in MissingPicture.
 */
#include "game/ui/deco/StickerSheet.h"

#include "game/Assets.h"
#include "game/Lang.h"

#include <pugixml.hpp>

namespace ivel {

StickerSheet::StickerSheet(std::string image, std::string_view xml) : _image(std::move(image))
{
    const std::string_view description = Assets::getXml(xml);
    pugi::xml_document document;
    document.load_buffer(description.data(), description.size());
    for (const pugi::xml_node node : document.document_element().children("SubTexture")) {
        const auto number = [node](const char* name) { return node.attribute(name).as_int(); };
        // A later entry of the same name replaces the earlier one, and a missing number reads as
        // 0.
        _imageDic[node.attribute("name").value()] = {number("x"), number("y"), number("width"), number("height")};
    }
}

void StickerSheet::drawSticker(Bitmap& picture, const PlacedSticker& sticker, Point origin) const
{
    Bitmap pixels = pixelsOf(sticker.name);
    if (sticker.mirrored)
        pixels = pixels.mirrored();
    const Point size{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
    // A 41 by 30 sticker centred at (100, 80) with origin (0, 0) gives the corner (79.5, 65),
    // which lround makes (80, 65).
    const Point corner = sticker.centre - origin - size * 0.5f;
    picture.draw(pixels, static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y)));
}

void StickerSheet::drawStamp(Bitmap& picture, int x, int y) const
{
    picture.draw(pixelsOf(stampName()), x, y);
}

std::string StickerSheet::stampName() const
{
    const std::string name = langFrame("titleS");
    return _imageDic.contains(name) ? name : "titleS0001";
}

Bitmap StickerSheet::pixelsOf(std::string_view name) const
{
    const auto found = _imageDic.find(name);
    if (found == _imageDic.end())
        throw MissingPicture(name);
    return Assets::getBitmap(_image).cropped(found->second);
}

} // namespace ivel
