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
    name += "/" + group + (layer.from ? "-below-" + layer.from->name : "");
    return layer.skirtSide && layer.mirrored ? name + std::string(OTHER_SIDE) : name;
}

/// Reaches below the calf's widest.
constexpr double LONG_HEM = 100;

/// A long skirt lends each thigh its own half from the hip down, so that the cloth goes out with a leg that kicks or
/// spreads, and no leg comes out through its side. At rest that half lies exactly under the skirt. The other side's
/// half is turned over here, as its layer is mirrored. False for a shorter skirt.
bool cutSkirtSide(Svg& skirt, const RigNode& layer, const Cache& cache)
{
    skirt.setView(DOLL_CANVAS);
    const PixelRect ink = rasterise(skirt.toPicture("skirt", 1), cache).inkBounds();
    if (DOLL_CANVAS.y + ink.bottom() < LONG_HEM)
        return false;

    const std::string id = "skirt-side";
    auto clipPath = skirt.defs().append_child("clipPath");
    setAttribute(clipPath, "id", id);
    auto area = clipPath.append_child("rect");
    setAttribute(area, "y", layer.from->pivot.y);
    setAttribute(area, "width", -DOLL_CANVAS.x);
    setAttribute(area, "height", DOLL_CANVAS.y + DOLL_CANVAS.height - layer.from->pivot.y);

    auto clipped = skirt.root().append_child("g");
    setAttribute(clipped, "clip-path", "url(#" + id + ")");
    auto turned = clipped.append_child("g");
    if (layer.mirrored)
        setAttribute(turned, "transform", "scale(-1 1)");
    for (const auto& drawn : skirt.root().select_nodes("*[not(self::defs or self::style)]")) {
        if (drawn.node() != clipped)
            turned.append_move(drawn.node());
    }
    return true;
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
    if (!layer.skirtSide)
        cutLimb(svg, layer);
    else if (!cutSkirtSide(svg, layer, _cache))
        return {};
    const std::string name = nameOf(look, layer, group);
    svg.setView(DOLL_CANVAS);
    const PixelRect ink = rasterise(svg.toPicture(name, 1), _cache).inkBounds();
    if (ink.width <= 0)
        return {};
    const Box box = boxAround(ink);
    svg.setView(box);
    return Piece{svg.toPicture(name, layer.density), box};
}

} // namespace ivel::bake
