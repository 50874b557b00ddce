/*
 * Composes the wardrobe's cell pictures as SVG and hands each out as a numbered frame of a picture
 * family. A Cell stacks faces from cells.svg and drawings of the doll in the order of the add
 * calls, and finish then crops and names the result. Cameras decide which point of the doll lies
 * at the cell's centre and filters decide which of her layers are drawn. Hair, eyes and lips
 * become separate layers for the hub, other base items become whole cells there, and level items
 * also get a whole cell in a family of their own.
 */
#include "bake/doll/Thumbnails.h"

#include "bake/core/Raster.h"
#include "bake/core/Text.h"
#include "bake/doll/DollPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ivel::bake {

namespace {

constexpr double CELL_SIDE = 100;
constexpr Box CELL{0, 0, CELL_SIDE, CELL_SIDE};
constexpr Pivot CELL_CENTRE{50, 49};
// The longer side of an item is scaled to this length in the cell.
constexpr double ITEM_SIDE = 78;
constexpr double LARGEST_SCALE = 7;
constexpr std::uint32_t UNTINTED = 0xFFFFFF;
// Frames 0 to 6 of "thumbAll" are the seven faces made in ofCells, so this has to change with
// their number.
constexpr int FIRST_SKIN_FRAME = 7;

/// Where the game lays the layers of a cell.
constexpr Pivot HAIR_PLACE{8, 7};
constexpr Pivot LIPS_PLACE{17, 27};

struct EyeLayer
{
    std::string_view family;
    Pivot place;
    std::array<std::string_view, 3> groups;
};

constexpr std::array EYE_LAYERS = std::to_array<EyeLayer>({
    {"thumbEyesB", {4.5, 22}, {"eyeball"}},
    {"thumbEyesM", {16.5, 37}, {"iris"}},
    {"thumbEyesT", {4.5, 31}, {"freckles", "shine", "lash"}},
});

struct HairDepth
{
    std::string_view part;
    const char* mask;
};

// Painted in this order, so a later part covers an earlier one. An empty mask leaves the part
// uncut.
constexpr std::array HAIR_DEPTHS = std::to_array<HairDepth>({
    {"Hair_2", "around-bust"},
    {"Hair_3", "around-face"},
    {"Hair_4", "around-face"},
    {"Hair_1", ""},
});

/// The point of the doll that lies at the cell's centre, and how large she is drawn.
struct Camera
{
    Pivot target;
    double scale = 1;
};

constexpr Camera HAIR_CAMERA{{0, -93}, 0.56};
constexpr Camera FACE_CAMERA{{0, -101}, 0.8};
constexpr Camera EYE_CAMERA{{18.5, -98}, 2};
constexpr Camera LIPS_CAMERA{{0, -73.5}, 4.2};

using Filter = decltype(DollPainter::filter);

// A one-piece is shown by the garment parts of both top and pants, so it is picked by role and not
// by category.
Filter wearing(Category category)
{
    return [category](const RigNode& part, const RigNode&) {
        return category == Category::One ? part.role == Role::Garment : part.category == category;
    };
}

bool isNotHair(const RigNode& part, const RigNode&)
{
    return part.category != Category::Hair;
}

/// A cell, built from the bottom up.
class Cell
{
public:
    // The rim is moved into the definitions so that it is not drawn yet. It shows only where
    // add("rim") refers to it, which callers do last to lay it over the doll. _faces must be
    // declared before _svg, which is built from it.
    explicit Cell(const Wardrobe& wardrobe)
        : _faces(wardrobe.open({wardrobe.dollFile("cells.svg"), {}})), _svg(_faces.only("rim"))
    {
        _svg.defs().append_move(_svg.find("rim"));
        _svg.borrow(_faces, "in-cell");
    }

    Cell& add(const std::string& face)
    {
        // A face is borrowed once, and repeated adds refer to the same element.
        if (!_svg.find(face))
            _svg.borrow(_faces, face);
        setAttribute(_svg.root().append_child("use"), "href", "#" + face);
        return *this;
    }

    /// The mask, if there is one, is an element of cells.svg in the doll's coordinates.
    Cell& add(DollPainter painter, const Camera& camera, Filter filter = {}, const std::string& mask = {})
    {
        // The painter is a copy, so neither this density nor the filter reaches the caller. The
        // density grows with the scale to keep an enlarged doll sharp.
        painter.density = std::ceil(camera.scale * DEFAULT_DENSITY);
        painter.filter = std::move(filter);
        auto window = _svg.root().append_child("g");
        // The clip sits on the outer group, in cell coordinates. The transform and the mask sit on
        // the inner one, so the mask is scaled and moved with the doll.
        setAttribute(window, "clip-path", "url(#in-cell)");
        auto doll = painter.drawInto(_svg, window);
        // Puts the target on the cell's centre. For HAIR_CAMERA the y shift is 49 + 93 * 0.56 =
        // 101.08, which takes the doll's y of -93 to 49.
        setAttribute(doll, "transform",
                     "translate(" + formatNumber(CELL_CENTRE.x - camera.target.x * camera.scale) + " " +
                         formatNumber(CELL_CENTRE.y - camera.target.y * camera.scale) + ") scale(" +
                         formatNumber(camera.scale) + ")");
        if (!mask.empty()) {
            _svg.borrow(_faces, mask);
            setAttribute(doll, "mask", "url(#" + mask + ")");
        }
        return *this;
    }

    /// A layer that the game lays at a place in the cell holds only what lies right of and below that place.
    Picture finish(std::string_view family, int frame, Pivot place = {})
    {
        // For HAIR_PLACE the view starts at 8, 7 and measures 92 by 93.
        _svg.setView({place.x, place.y, CELL.width - place.x, CELL.height - place.y});
        return _svg.toPicture(frameName(family, frame));
    }

private:
    Svg _faces;
    Svg _svg;
};

DollPainter modelFor(const Wardrobe& wardrobe, Category category, int id)
{
    DollPainter painter{wardrobe};
    painter.outfit[category] = id;
    return painter;
}

// Draws the filtered doll at density 1, where a pixel is one drawing unit, and measures its ink.
// Ink 60 wide and 130 high gives a scale of 78 / 130 = 0.6. Ink of 5 by 5 would give 15.6 and is
// held at 7. The 1 in the maximum prevents a division by zero when nothing is drawn.
Camera fitted(DollPainter painter, Filter filter)
{
    painter.density = 1;
    painter.filter = std::move(filter);
    const PixelRect ink = rasterise(painter.draw().toPicture("bounds", 1), painter.wardrobe.cache()).inkBounds();
    return {{DOLL_CANVAS.x + ink.x + ink.width / 2.0, DOLL_CANVAS.y + ink.y + ink.height / 2.0},
            std::min(LARGEST_SCALE, ITEM_SIDE / std::max({1, ink.width, ink.height}))};
}

/// Jewellery and gloves are shown singly and on their own, clothes on a mannequin.
void addItem(Cell& cell, DollPainter painter, Category category)
{
    const Filter item = wearing(category);
    if (category == Category::Ear || category == Category::Band || category == Category::Gloves) {
        painter.pose.leftHand = 'b';
        // The pose is set before fitted is called, so the measured ink is that of the arm as it
        // will be drawn.
        painter.pose.bones["L_arm_1"].rotation = category == Category::Gloves ? -150 : 20;
        const Filter single = [&](const RigNode& part, const RigNode& layer) {
            return item(part, layer) && !layer.mirrored;
        };
        cell.add(painter, fitted(painter, single), single);
        return;
    }
    // Without a skin item the wardrobe colours the body with the mannequin's style sheet.
    painter.outfit[Category::Skin] = NO_ITEM;
    // The camera is fitted to the item alone while the body is drawn too, so the item fills the
    // cell and the body may run past its edge, where it is clipped.
    cell.add(painter, fitted(painter, item), [&](const RigNode& part, const RigNode& layer) {
        return item(part, layer) || part.category == Category::Skin;
    });
}

Cell wholeCell(const Wardrobe& wardrobe, Category category, int id)
{
    Cell cell(wardrobe);
    cell.add(id < FIRST_LEVEL_ITEM ? "base" : "level");
    // Relies on Hair, Eyes, Lips and Skin being the first categories of the enum. They are shown
    // on the unfiltered doll, the rest by addItem.
    if (category <= Category::Skin)
        cell.add(modelFor(wardrobe, category, id), category == Category::Hair ? HAIR_CAMERA : FACE_CAMERA);
    else
        addItem(cell, modelFor(wardrobe, category, id), category);
    cell.add("rim");
    return cell;
}

// Adds up the base items of the categories from Skin up to this one: Skin starts at 7, Cap at 17
// and Gloves at 33. Level items take no frames here. An id beyond a category's base items would
// land on the next category's frames.
int firstFrameOf(Category category)
{
    int frame = FIRST_SKIN_FRAME;
    for (const CategoryInfo& info : CATEGORIES) {
        if (info.category >= Category::Skin && info.category < category)
            frame += info.baseItems;
    }
    return frame;
}

/// One layer holds all the hair, so it is cut open where the doll on the cell beneath shows.
Picture hairLayer(const Wardrobe& wardrobe, int id)
{
    DollPainter painter = modelFor(wardrobe, Category::Hair, id);
    painter.outfit.hairColour = UNTINTED;
    Cell cell(wardrobe);
    for (const HairDepth& depth : HAIR_DEPTHS) {
        const auto hair = [&](const RigNode& part, const RigNode&) { return part.name == depth.part; };
        cell.add(painter, HAIR_CAMERA, hair, depth.mask);
    }
    // Level hairs follow the 20 base hairs, so id 103 becomes frame 23.
    const int frame = id < FIRST_LEVEL_ITEM ? id : id - FIRST_LEVEL_ITEM + infoOf(Category::Hair).baseItems;
    return cell.finish("thumbHair", frame, HAIR_PLACE);
}

void addEyeLayers(std::vector<Picture>& pictures, const Wardrobe& wardrobe, int id)
{
    DollPainter painter = modelFor(wardrobe, Category::Eyes, id);
    painter.outfit.eyeColour = UNTINTED;
    for (const EyeLayer& eye : EYE_LAYERS) {
        const auto groups = [&](const RigNode&, const RigNode& layer) {
            // Only the unmirrored eye is drawn, the one EYE_CAMERA is aimed at.
            return !layer.mirrored && std::ranges::count(eye.groups, layer.groups.front()) > 0;
        };
        pictures.push_back(Cell(wardrobe).add(painter, EYE_CAMERA, groups).finish(eye.family, id, eye.place));
    }
}

void addLips(std::vector<Picture>& pictures, const Wardrobe& wardrobe, int id)
{
    DollPainter painter = modelFor(wardrobe, Category::Lips, id);
    for (int colour = 0; colour < LIP_COLOURS; ++colour) {
        painter.outfit.lipColour = colour;
        // Each lip shape takes ten frames in a row: id 3 in colour 4 is frame 34.
        pictures.push_back(Cell(wardrobe)
                               .add(painter, LIPS_CAMERA, wearing(Category::Lips))
                               .finish("thumbLips", id * LIP_COLOURS + colour, LIPS_PLACE));
    }
}

} // namespace

Thumbnails Thumbnails::ofCells(const Wardrobe& wardrobe)
{
    const DollPainter model{wardrobe};
    const Filter brow = [](const RigNode& part, const RigNode& layer) {
        return part.name == "Head" || layer.name == "browL";
    };
    // The order here is the frame order. The array holds copies, because add returns a reference
    // to a temporary cell that is gone after this statement.
    std::array faces = {
        Cell(wardrobe).add("blank"),
        Cell(wardrobe).add("base").add("none").add("rim"),
        Cell(wardrobe).add("base").add("rim"),
        Cell(wardrobe).add("base").add(model, HAIR_CAMERA, isNotHair).add("rim"),
        Cell(wardrobe).add("level").add(model, HAIR_CAMERA, isNotHair).add("rim"),
        Cell(wardrobe).add("base").add(model, EYE_CAMERA, brow).add("rim"),
        Cell(wardrobe).add("base").add(model, LIPS_CAMERA, wearing(Category::Skin)).add("rim"),
    };
    Thumbnails thumbnails;
    for (Cell& face : faces)
        thumbnails.hub.push_back(face.finish("thumbAll", static_cast<int>(thumbnails.hub.size())));
    return thumbnails;
}

Thumbnails Thumbnails::ofItem(const Wardrobe& wardrobe, Category category, int id)
{
    Thumbnails thumbnails;
    if (category == Category::Hair)
        thumbnails.hub.push_back(hairLayer(wardrobe, id));
    else if (category == Category::Eyes)
        addEyeLayers(thumbnails.hub, wardrobe, id);
    else if (category == Category::Lips)
        addLips(thumbnails.hub, wardrobe, id);
    else if (id < FIRST_LEVEL_ITEM)
        thumbnails.hub.push_back(wholeCell(wardrobe, category, id).finish("thumbAll", firstFrameOf(category) + id));

    // Stands apart from the chain above because a level hair needs both: id 103 gives "thumbHair"
    // frame 23 and "extHair" frame 3. A level cap gives only its "extCap" picture and leaves hub
    // empty.
    if (id >= FIRST_LEVEL_ITEM) {
        std::string word(infoOf(category).folder);
        word.front() = static_cast<char>(std::toupper(word.front()));
        thumbnails.level.push_back(wholeCell(wardrobe, category, id).finish("ext" + word, id - FIRST_LEVEL_ITEM));
    }
    return thumbnails;
}

// The frame is the plain id, so level items keep their numbers from 100 up.
Picture drawCell(const Wardrobe& wardrobe, Category category, int id)
{
    return wholeCell(wardrobe, category, id).finish("cell", id);
}

} // namespace ivel::bake
