/*
 * Bakes the numbered sticker drawings for the screen and for the saved pictures. For each drawing
 * of a set, bakeSet adds a picture to the set's screen atlas, a scaled one to each of its sticker
 * sheets, and, where the set has a cell family, one composed on a cell. The tables SETS and the
 * two sheets decide what goes where. The number in the file name ties it together, since the frame
 * names are made from it. bakeStickers registers the sheets before the sets add to them.
 */
#include "bake/stickers/Stickers.h"

#include "bake/core/BakeError.h"
#include "bake/core/Bakery.h"
#include "bake/core/Svg.h"
#include "bake/core/Text.h"

#include <array>

namespace ivel::bake {
namespace {

struct StickerSheet
{
    const char* atlas;
    const char* texture;
    const char* description;
    /// Pixels of the saved picture to a stage unit.
    double scale;
};

constexpr StickerSheet PHOTO_SHEET{"photo-stickers", "StickerSheetImage", "StickerSheetXml", 1};
constexpr StickerSheet STRIP_SHEET{"strip-stickers", "CaStickerSheetImage", "CaStickerSheetXml", 0.85};

/// A folder of drawings numbered from 00.
struct StickerSet
{
    const char* folder;
    const char* atlas;
    // Makes the frame name from the sticker's number, as the sets differ in where the number goes.
    std::string (*nameOf)(int number);
    /// The frames that show each sticker on its cell; null where the game has none, or composes them itself.
    const char* cellFamily;
    // A set with one sheet leaves the second pointer null, which bakeSet skips.
    std::array<const StickerSheet*, 2> sheets;
};

// The number is padded to two digits before the frame number is added: 7 gives "decoThumb07" and
// 12 gives "decoThumb12". The extra and cartoon names are not padded.
std::string photoName(int number)
{
    return frameName((number < 10 ? "decoThumb0" : "decoThumb") + std::to_string(number), 0);
}

std::string extraName(int number)
{
    return frameName("decoExt" + std::to_string(number), 0);
}

std::string cartoonName(int number)
{
    return frameName("realDeco" + std::to_string(number), 0);
}

// Here the stickers are frames of one family, so the number is the frame number itself.
std::string stampName(int number)
{
    return frameName("titleS", number);
}

constexpr std::array SETS = std::to_array<StickerSet>({
    {"photo", "photo", photoName, nullptr, {&PHOTO_SHEET}},
    {"extra", "photo", extraName, "extIcon", {&PHOTO_SHEET}},
    {"cartoon", "cartoon-view", cartoonName, "thumbBg", {&STRIP_SHEET}},
    {"stamp", "photo", stampName, nullptr, {&PHOTO_SHEET, &STRIP_SHEET}},
});

/// How much of a cell's width its sticker takes.
constexpr double CELL_FILL = 0.9;

/// The game centres a sheet's rectangle on the sticker's place and knows nothing of frames, so nothing is trimmed.
Picture forSheet(Svg sticker, const Picture& onScreen, const StickerSheet& sheet)
{
    // The size follows the picture on the screen, so both show the sticker in the same
    // proportions. On the strip sheet a width of 200 becomes 170.
    setAttribute(sticker.root(), "width", onScreen.width * sheet.scale);
    setAttribute(sticker.root(), "height", onScreen.height * sheet.scale);
    Picture picture = sticker.toPicture(onScreen.name, 1);
    picture.trim = false;
    return picture;
}

Svg onCell(Svg cell, const Svg& sticker)
{
    const Box from = sticker.view();
    const Box to = cell.view();
    // Fits the width only, so the height follows from the sticker's shape. SVG scales first and
    // then moves, which is why the sticker's centre is multiplied by the scale before it is
    // subtracted. A view of 200 by 100 at the origin on a cell of 100 by 100 gets scale 0.45, x 5
    // and y 27.5.
    const double scale = to.width * CELL_FILL / from.width;
    const double x = to.x + to.width / 2 - (from.x + from.width / 2) * scale;
    const double y = to.y + to.height / 2 - (from.y + from.height / 2) * scale;
    setAttribute(cell.embed(cell.root(), sticker, "sticker-"), "transform",
                 "translate(" + formatNumber(x) + " " + formatNumber(y) + ") scale(" + formatNumber(scale) + ")");
    return cell;
}

Svg loadCell(const Bakery& bakery, const std::string& folder)
{
    return Svg::load(bakery.art() / "stickers" / "cells" / (folder + ".svg"));
}

void checkNumber(const Path& file, int number)
{
    // Only the part of the name before the first dash is the number, as in "07-star.svg". It must
    // equal the file's place in the list, so a gap or a repeated number stops the bake.
    if (parseNumber(split(file.stem().string(), "-").at(0)) != number) {
        throw BakeError(file, "stickers are numbered from 00 without a gap; expected " + std::to_string(number));
    }
}

void bakeSet(Bakery& bakery, const StickerSet& set)
{
    ContactSheet overview;
    int number = 0;
    for (const Path& file : listFiles(bakery.art() / "stickers" / set.folder, ".svg")) {
        checkNumber(file, number);
        const Svg sticker = Svg::load(file);
        const Picture picture = sticker.toPicture(set.nameOf(number));
        bakery.addPicture(set.atlas, picture);
        for (const StickerSheet* sheet : set.sheets) {
            if (sheet) {
                bakery.addPicture(sheet->atlas, forSheet(sticker, picture, *sheet));
            }
        }
        if (set.cellFamily) {
            // The cell is loaded again for each sticker, because onCell changes the drawing it is
            // given.
            const Svg cell = onCell(loadCell(bakery, set.folder), sticker);
            bakery.addPicture(set.atlas, cell.toPicture(frameName(set.cellFamily, number)));
        }
        overview.pictures.push_back(picture);
        ++number;
    }
    // The sheet is copied into the closure, since the local one is gone when the function returns.
    bakery.addSheet(std::string("stickers/") + set.folder, [overview] { return overview; });
}

} // namespace

void bakeStickers(Bakery& bakery)
{
    for (const StickerSheet& sheet : {PHOTO_SHEET, STRIP_SHEET}) {
        bakery.addAtlas(sheet.atlas, {sheet.texture, sheet.description, 1, TextureFormat::Png});
    }
    for (const StickerSet& set : SETS) {
        bakeSet(bakery, set);
    }
    // The photo set has no cell family, so its empty cell is added once, as a frame of its own.
    bakery.addPicture("photo", loadCell(bakery, "photo").toPicture(frameName("decoThumbBg", 0)));
}

} // namespace ivel::bake
