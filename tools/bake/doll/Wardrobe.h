#pragma once

#include "bake/core/Cache.h"
#include "bake/core/Svg.h"
#include "bake/doll/Rig.h"

#include <map>
#include <mutex>

namespace ivel::bake {

/// All that a doll can reach while standing, in drawing coordinates.
inline constexpr Box DOLL_CANVAS{-130, -200, 260, 380};

/// A drawing with the style sheet that colours it. Without a drawing it shows nothing.
struct Look
{
    Path drawing;
    Path style;
};

/// What one layer shows of one look.
struct Piece
{
    Picture picture;
    Box box; ///< where it was drawn, before any mirroring
};

/// The sources in art/doll/ and art/wardrobe/, cut into pieces on demand. Any thread may ask.
class Wardrobe
{
public:
    Wardrobe(const Path& art, Cache cache);

    const Rig& rig() const { return _rig; }
    const Cache& cache() const { return _cache; }
    Path dollFile(std::string_view name) const { return _art / "doll" / name; }

    /// The items that have been drawn, by id.
    const std::map<int, Path>& items(Category category) const { return _items[static_cast<std::size_t>(category)]; }

    /// For NO_ITEM: the plain top, the plain shorts, the skin of a mannequin, or else nothing.
    Look look(Category category, int id, int lipColour = 0) const;
    Look face() const { return {dollFile("face.svg"), {}}; }

    /// The look's drawing with its style, and with what it takes from wardrobe/shared.svg.
    Svg open(const Look& look) const;

    /// Null if the look leaves the layer empty. The piece lives as long as the wardrobe.
    const Piece* piece(const Look& look, const RigNode& layer, char hand, std::size_t display = 0) const;

private:
    std::optional<Piece> cut(const Look& look, const RigNode& layer, std::string group) const;

    Path _art;
    Cache _cache;
    Rig _rig;
    Svg _shared;
    Svg _hands;
    std::array<std::map<int, Path>, CATEGORIES.size()> _items;
    std::vector<Path> _lipColours;

    mutable std::mutex _mutex;
    mutable std::map<std::string, std::optional<Piece>> _pieces;
};

} // namespace ivel::bake
