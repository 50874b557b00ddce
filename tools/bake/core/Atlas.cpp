/*
 * Draws each picture to a trimmed region, gives every distinct region a padded cell in one sheet,
 * and writes the XML that says where each name lies. buildAtlas sorts and checks the pictures and
 * makes the cache key; assemble runs only when the cache has no entry, and does the drawing,
 * packing and encoding. Pictures and regions are matched by index, so their order must not change
 * within assemble.
 */
#include "bake/core/Atlas.h"

#include "bake/core/BakeError.h"
#include "bake/core/Codecs.h"
#include "bake/core/Jobs.h"
#include "bake/core/Packer.h"
#include "bake/core/Raster.h"
#include "bake/core/Xml.h"

#include <algorithm>
#include <map>

namespace ivel::bake {

namespace {

/// A region's edge pixels are repeated this far around it, so that filtering, down to a quarter of the size, finds
/// neither a neighbour's colours nor transparency. Cells are multiples of it: no compressed block spans two.
constexpr int PADDING = 4;

/// Trimming keeps this much of a transparent border, for the outline to fade into when it is turned or scaled.
constexpr int TRIM_MARGIN = 2;

struct Region
{
    Bitmap pixels;
    PixelRect frame; ///< where the pixels lie in the untrimmed frame, and that frame's size
    // Covers the pixels and their width but not the frame, so equal pixels can share a cell while
    // each name keeps its own frame.
    std::string digest;
};

// A wholly transparent picture has empty ink at 0, 0, so up to 2 x 2 pixels of its top left corner
// are kept and the region is not empty.
PixelRect keptArea(const Bitmap& bitmap)
{
    const PixelRect ink = bitmap.inkBounds();
    const int left = std::max(0, ink.x - TRIM_MARGIN);
    const int top = std::max(0, ink.y - TRIM_MARGIN);
    const int right = std::min(bitmap.width(), ink.right() + TRIM_MARGIN);
    const int bottom = std::min(bitmap.height(), ink.bottom() + TRIM_MARGIN);
    return {left, top, right - left, bottom - top};
}

Region drawRegion(const Picture& picture, const Cache& cache)
{
    const Bitmap whole = rasterise(picture, cache);
    const PixelRect kept = picture.trim ? keptArea(whole) : PixelRect{0, 0, whole.width(), whole.height()};

    Region region{whole.cropped(kept), {kept.x, kept.y, whole.width(), whole.height()}};
    const auto pixels = region.pixels.pixels();
    const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
    // The width is needed because the bytes alone are the same for a 2 x 8 and a 4 x 4 picture of
    // one colour.
    region.digest = Key("pixels").add(kept.width).add(bytes).hex();
    return region;
}

// Rounds up to a multiple of PADDING and adds the padding on both sides: 10 pixels become 12 + 8 =
// 20.
int cellSide(int pixels)
{
    return (pixels + PADDING - 1) / PADDING * PADDING + 2 * PADDING;
}

// Walks the whole cell, so that coordinates outside the picture clamp to its edge pixels and fill
// the padding and the rounding.
void fillCell(Bitmap& sheet, const PixelRect& cell, const Bitmap& pixels)
{
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x)
            sheet.at(cell.x + x, cell.y + y) = pixels.clampedAt(x - PADDING, y - PADDING);
    }
}

void describe(pugi::xml_node entry, const Region& region, const PixelRect& cell)
{
    setAttribute(entry, "x", cell.x + PADDING);
    setAttribute(entry, "y", cell.y + PADDING);
    setAttribute(entry, "width", region.pixels.width());
    setAttribute(entry, "height", region.pixels.height());
    // Nothing was trimmed, so the frame would only repeat the region's own size.
    if (region.frame == PixelRect{0, 0, region.pixels.width(), region.pixels.height()})
        return;
    setAttribute(entry, "frameX", region.frame.x);
    setAttribute(entry, "frameY", region.frame.y);
    setAttribute(entry, "frameWidth", region.frame.width);
    setAttribute(entry, "frameHeight", region.frame.height);
}

[[noreturn]] void failOverfull(const AtlasSettings& settings, const std::vector<Picture>& pictures,
                               const std::vector<Region>& regions)
{
    const auto area = [](const Region& region) { return region.pixels.pixels().size(); };
    std::size_t total = 0;
    for (const Region& region : regions)
        total += area(region);
    // Padding and gaps are not counted, so this can be below 100 although the packing failed.
    const auto percent = total * 100 / (MAX_TEXTURE_SIDE * MAX_TEXTURE_SIDE);
    const auto largest = std::ranges::max_element(regions, {}, area) - regions.begin();
    throw BakeError(pictures[largest].source, "is the largest picture of " + settings.texture +
                                                  ", which does not fit a texture (its pixels alone fill " +
                                                  std::to_string(percent) + "%); lower some densities");
}

Bytes encode(const Bitmap& sheet, TextureFormat format, Jobs& jobs)
{
    if (format == TextureFormat::Dxt5)
        return encodeDds(sheet, jobs);
    return format == TextureFormat::Png ? encodePng(sheet) : encodePacked(sheet);
}

Atlas assemble(const AtlasSettings& settings, const std::vector<Picture>& pictures, const Cache& cache, Jobs& jobs)
{
    const auto regions =
        jobs.map(settings.texture, pictures, [&](const Picture& picture) { return drawRegion(picture, cache); });

    // Regions with the same pixels share a cell.
    std::map<std::string, std::size_t> cellOf;
    std::vector<PixelSize> sizes;
    for (const Region& region : regions) {
        // The size of the list is the index that a new cell is about to get. Digests A, B, A give
        // cells 0, 1 and 0, and only two sizes.
        if (cellOf.emplace(region.digest, sizes.size()).second)
            sizes.push_back({cellSide(region.pixels.width()), cellSide(region.pixels.height())});
    }
    const auto packing = pack(sizes, MAX_TEXTURE_SIDE);
    if (!packing)
        failOverfull(settings, pictures, regions);

    // An atlas without pictures still gets a sheet of at least 4 x 4, since encoding reads pixels
    // from it.
    Bitmap sheet(std::max(PADDING, packing->sheet.width), std::max(PADDING, packing->sheet.height));
    pugi::xml_document description;
    auto root = description.append_child("TextureAtlas");
    setAttribute(root, "density", settings.density);
    for (std::size_t index = 0; index < regions.size(); ++index) {
        const PixelRect& cell = packing->places[cellOf.at(regions[index].digest)];
        fillCell(sheet, cell, regions[index].pixels);

        auto entry = root.append_child("SubTexture");
        setAttribute(entry, "name", pictures[index].name);
        describe(entry, regions[index], cell);
        if (pictures[index].density != settings.density)
            setAttribute(entry, "density", pictures[index].density);
    }
    return {encode(sheet, settings.format, jobs), printXml(root)};
}

} // namespace

Atlas buildAtlas(const AtlasSettings& settings, std::vector<Picture> pictures, const Cache& cache, Jobs& jobs)
{
    // Sorting makes the key and the result independent of the order of arrival, and brings equal
    // names together for the check below.
    std::ranges::stable_sort(pictures, {}, &Picture::name);
    if (const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::name); twin != pictures.end()) {
        throw BakeError(twin[1].source,
                        settings.texture + " already has \"" + twin->name + "\" from " + twin->source.string());
    }

    // PADDING and TRIM_MARGIN are not part of the key, so changing either calls for a new number
    // here. The asset names are left out because they appear only in messages and job titles.
    Key key("atlas 2");
    key.add(settings.density).add(static_cast<int>(settings.format));
    for (const Picture& picture : pictures)
        key.add(picture.name).add(picture.trim).add(keyOf(picture).hex());

    // One entry holds both files, parted by a zero byte, which XML cannot contain.
    const Bytes both = cache.fetch(key, [&] {
        const Atlas atlas = assemble(settings, pictures, cache, jobs);
        return atlas.description + '\0' + atlas.texture;
    });
    // The first zero byte ends the description. The texture may hold zero bytes of its own, so it
    // has to come second.
    const auto end = both.find('\0');
    return {both.substr(end + 1), both.substr(0, end)};
}

} // namespace ivel::bake
