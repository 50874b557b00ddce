#include "bake/doll/Wardrobe.h"

#include "bake/core/BakeError.h"
#include "bake/core/Raster.h"
#include "bake/core/Text.h"
#include "bake/doll/LimbCut.h"

#include <algorithm>
#include <cmath>

namespace ivel::bake {

namespace {

/// A group with this ending replaces its namesake on the mirrored side.
constexpr std::string_view OTHER_SIDE = "-mirrored";

std::map<int, Path> listItems(const Path& folder, const CategoryInfo& info)
{
    std::map<int, Path> items;
    const auto ids = info.ids();
    for (const Path& file : listFiles(folder)) {
        const auto id = std::ranges::find(ids, parseNumber(split(file.filename().string(), "-").front()).value_or(-1));
        if (id == ids.end())
            throw BakeError(file, "does not begin with the number of an item of this category");
        if (!items.emplace(*id, file).second)
            throw BakeError(file, "has the number of " + items[*id].filename().string());
    }
    return items;
}

std::string nameOf(const Look& look, const RigNode& layer, const std::string& group)
{
    std::string name = look.drawing.parent_path().filename().string() + "/" + look.drawing.stem().string();
    if (!look.style.empty())
        name += "/" + look.style.stem().string();
    return name + "/" + group + (layer.from ? "-below-" + layer.from->name : "");
}

/// Reaches below the calf's widest.
constexpr double LONG_HEM = 100;

/// How softly a half of a long skirt fades in along its inner edge and where it is cut across.
constexpr double FEATHER = 4;

/// A skirt cut the same on both sides, whose halves can share one picture. Its print may differ: the half lies under
/// the skirt at rest, and where a leg turns it out, no one can follow a pattern across the fold.
bool isMirrorImage(const Bitmap& drawn)
{
    constexpr int MOST_DIFFERENT = 32;
    int different = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width() / 2; ++x)
            different += std::abs(drawn.at(x, y).a - drawn.at(drawn.width() - 1 - x, y).a) > 64;
    }
    return different <= MOST_DIFFERENT;
}

/// A gradient from black to white and back between two points, with "stops" as how far from the first and whether
/// white.
void appendFade(pugi::xml_node defs, const std::string& id, Pivot from, Pivot to,
                const std::vector<std::pair<double, bool>>& stops)
{
    auto gradient = defs.append_child("linearGradient");
    setAttribute(gradient, "id", id);
    setAttribute(gradient, "gradientUnits", "userSpaceOnUse");
    setAttribute(gradient, "x1", from.x);
    setAttribute(gradient, "y1", from.y);
    setAttribute(gradient, "x2", to.x);
    setAttribute(gradient, "y2", to.y);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    for (const auto& [at, isWhite] : stops) {
        auto stop = gradient.append_child("stop");
        setAttribute(stop, "offset", at / length);
        setAttribute(stop, "stop-color", isWhite ? "#fff" : "#000");
    }
}

/// A long skirt lends each leg its own half, so that the cloth goes out with a leg that kicks or spreads, and no leg
/// comes out through its side. At rest that half lies under the skirt. It reaches its lap past each of its joints: the
/// thigh's just below the knee, the shin's up under the thigh's, so that a bent knee opens no gap between them and a
/// kick shows each part of the skirt once. It fades out over the end of that reach and along its inner edge, so that a
/// turned half reads as a fold and not as a cut flap. The other side's half is turned over here when "turnedOver". The
/// skirt is seen through the doll's canvas.
void cutSkirtSide(Svg& skirt, const RigNode& layer, bool turnedOver)
{
    const double top = layer.from->pivot.y - layer.lap;
    const double bottom = layer.to ? layer.to->pivot.y + layer.lap : DOLL_CANVAS.y + DOLL_CANVAS.height;
    const double height = bottom - top;
    std::vector<std::pair<double, bool>> down = {{0, false}, {FEATHER, true}};
    if (layer.to)
        down.insert(down.end(), {{height - FEATHER, true}, {height, false}});
    auto defs = skirt.defs();
    const double width = -DOLL_CANVAS.x;
    appendFade(defs, "skirt-side-across", {0, 0}, {FEATHER, 0}, {{0, false}, {FEATHER, true}});
    appendFade(defs, "skirt-side-down", {0, top}, {0, bottom}, down);

    // The fades multiply: one mask's rectangle is itself masked by the other.
    const auto appendMask = [&](const std::string& id, const std::string& fill) {
        auto mask = defs.append_child("mask");
        setAttribute(mask, "id", id);
        setAttribute(mask, "maskUnits", "userSpaceOnUse");
        setAttribute(mask, "x", 0);
        setAttribute(mask, "y", top);
        setAttribute(mask, "width", width);
        setAttribute(mask, "height", height);
        auto area = mask.append_child("rect");
        setAttribute(area, "y", top);
        setAttribute(area, "width", width);
        setAttribute(area, "height", height);
        setAttribute(area, "fill", "url(#" + fill + ")");
        return area;
    };
    appendMask("skirt-side-down-mask", "skirt-side-down");
    setAttribute(appendMask("skirt-side", "skirt-side-across"), "mask", "url(#skirt-side-down-mask)");

    auto masked = skirt.root().append_child("g");
    setAttribute(masked, "mask", "url(#skirt-side)");
    auto turned = masked.append_child("g");
    if (turnedOver)
        setAttribute(turned, "transform", "scale(-1 1)");
    for (const auto& drawn : skirt.root().select_nodes("*[not(self::defs or self::style)]")) {
        if (drawn.node() != masked)
            turned.append_move(drawn.node());
    }
}

/// Even sizes, so that every density in halves gives whole pixels.
Box boxAround(const PixelRect& ink)
{
    const auto padded = [](int size) { return std::ceil(size / 2.0) * 2 + 2; };
    return {DOLL_CANVAS.x + ink.x - 1, DOLL_CANVAS.y + ink.y - 1, padded(ink.width), padded(ink.height)};
}

} // namespace

Wardrobe::Wardrobe(const Path& art, Cache cache)
    : _art(art), _cache(std::move(cache)), _rig(Rig::load(dollFile("rig.xml"))),
      _shared(Svg::load(art / "wardrobe" / "shared.svg")), _hands(Svg::load(dollFile("hands.svg"))),
      _lipColours(listFiles(dollFile("lip-colours")))
{
    for (std::size_t index = 0; index < CATEGORIES.size(); ++index)
        _items[index] = listItems(art / "wardrobe" / CATEGORIES[index].folder, CATEGORIES[index]);
    if (_lipColours.size() != LIP_COLOURS)
        throw BakeError(dollFile("lip-colours"), "must hold ten style sheets");
}

Look Wardrobe::look(Category category, int id, int lipColour) const
{
    const auto item = items(category).find(id);
    const bool drawn = item != items(category).end();
    if (category == Category::Skin)
        return {dollFile("body.svg"), drawn ? item->second : dollFile("mannequin.css")};
    if (drawn)
        return {item->second, category == Category::Lips ? _lipColours.at(lipColour) : Path()};
    if (id == NO_ITEM && (category == Category::Top || category == Category::Pants))
        return {dollFile(category == Category::Top ? "plain-top.svg" : "plain-shorts.svg"), {}};
    return {};
}

Svg Wardrobe::open(const Look& look) const
{
    Svg svg = Svg::parse(readFile(look.drawing), look.drawing);
    svg.addBaseStyle(_shared.root().child_value("style"));
    if (!look.style.empty())
        svg.addStyle(readFile(look.style));
    for (const auto& id : svg.missingIds()) {
        if (!_shared.find(id))
            throw BakeError(look.drawing, "refers to \"#" + id + "\", which neither it nor shared.svg has");
        svg.borrow(_shared, id);
    }
    return svg;
}

const Piece* Wardrobe::piece(const Look& look, const RigNode& layer, char hand, std::size_t display) const
{
    if (look.drawing.empty())
        return nullptr;
    std::string group = layer.groups.at(display);
    std::ranges::replace(group, '*', hand);

    const std::string key = nameOf(look, layer, group) + std::string(layer.mirrored ? OTHER_SIDE : "");
    std::unique_lock lock(_mutex);
    auto known = _pieces.find(key);
    if (known == _pieces.end()) {
        lock.unlock();
        auto made = cut(look, layer, group);
        lock.lock();
        known = _pieces.emplace(key, std::move(made)).first;
    }
    return known->second ? &*known->second : nullptr;
}

std::optional<Piece> Wardrobe::cut(const Look& look, const RigNode& layer, std::string group) const
{
    Svg whole = open(look);
    if (layer.mirrored && whole.find(group + std::string(OTHER_SIDE)))
        group += OTHER_SIDE;
    if (const auto hand = _hands.find(group); hand && !whole.find(group))
        whole.root().append_copy(hand);
    if (!whole.find(group))
        return {};

    Svg svg = whole.only(group);
    std::string name = nameOf(look, layer, group);
    if (!layer.skirtSide) {
        cutLimb(svg, layer);
    } else {
        svg.setView(DOLL_CANVAS);
        const Bitmap drawn = rasterise(svg.toPicture("skirt", 1), _cache);
        // A shorter skirt has no halves.
        if (DOLL_CANVAS.y + drawn.inkBounds().bottom() < LONG_HEM)
            return {};
        const bool turnedOver = layer.mirrored && !isMirrorImage(drawn);
        cutSkirtSide(svg, layer, turnedOver);
        if (turnedOver)
            name += OTHER_SIDE;
    }
    svg.setView(DOLL_CANVAS);
    const PixelRect ink = rasterise(svg.toPicture(name, 1), _cache).inkBounds();
    if (ink.width <= 0)
        return {};
    const Box box = boxAround(ink);
    svg.setView(box);
    return Piece{svg.toPicture(name, layer.density), box};
}

} // namespace ivel::bake
