/*
 * Packs rectangles by trying several sheet widths and keeping the result of the smallest area. For
 * each width, packWithin() goes through the sizes from tall to low and asks FreeSpace for a place.
 * FreeSpace cuts that place out of its free rectangles, so earlier sizes decide what is left for
 * later ones. One size without a place gives up that width, and pack() returns nothing when no
 * width works.
 */
#include "bake/core/Packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ivel::bake {

namespace {

bool overlap(const PixelRect& a, const PixelRect& b)
{
    // Touching edges do not count, so a free rectangle beside the used place is left whole.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool contains(const PixelRect& outer, const PixelRect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

long areaOf(const PixelSize& size)
{
    return static_cast<long>(size.width) * size.height;
}

/// What is left of a sheet, kept as all its largest free rectangles, which overlap one another.
class FreeSpace
{
public:
    FreeSpace(int width, int height) : _free{{0, 0, width, height}} {}

    /// Takes the topmost place that holds the size.
    std::optional<PixelRect> take(const PixelSize& size)
    {
        std::optional<PixelRect> best;
        for (const PixelRect& room : _free) {
            const bool fits = room.width >= size.width && room.height >= size.height;
            if (fits && (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)))
                best = PixelRect{room.x, room.y, size.width, size.height};
        }
        if (best)
            cutOut(*best);
        return best;
    }

private:
    void cutOut(const PixelRect& used)
    {
        // Cutting 4 by 3 from the corner of a 10 by 10 room leaves {4, 0, 6, 10} on the right and
        // {0, 3, 10, 7} below, which overlap. The strips on the left and above have no extent and
        // are dropped.
        std::vector<PixelRect> rests;
        for (const PixelRect& room : _free) {
            if (!overlap(room, used))
                continue;
            rests.push_back({room.x, room.y, used.x - room.x, room.height});
            rests.push_back({room.x, room.y, room.width, used.y - room.y});
            rests.push_back({used.right(), room.y, room.right() - used.right(), room.height});
            rests.push_back({room.x, used.bottom(), room.width, room.bottom() - used.bottom()});
        }
        std::erase_if(_free, [&](const PixelRect& room) { return overlap(room, used); });
        std::erase_if(rests, [](const PixelRect& rest) { return rest.width <= 0 || rest.height <= 0; });

        // Larger ones first, so that a rest never holds one that was kept before it.
        std::ranges::stable_sort(rests, std::greater(), [](const PixelRect& rest) { return rest.width + rest.height; });
        for (const PixelRect& rest : rests) {
            // Equal rests hold each other, so one of them stays. A kept room needs no check
            // against a rest, which is part of a room that did not hold it.
            if (std::ranges::none_of(_free, [&](const PixelRect& room) { return contains(room, rest); }))
                _free.push_back(rest);
        }
    }

    std::vector<PixelRect> _free;
};

std::optional<Packing> packWithin(const std::vector<PixelSize>& sizes, int width, int height)
{
    // Indexes are sorted, not sizes, so that the places can be filled in the caller's order.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t index) { return std::pair(sizes[index].height, sizes[index].width); });

    Packing packing{.places = std::vector<PixelRect>(sizes.size())};
    FreeSpace space(width, height);
    for (const std::size_t index : order) {
        const auto place = space.take(sizes[index]);
        if (!place)
            return std::nullopt;
        packing.places[index] = *place;
        // The sheet ends where the places do, however much room was given.
        packing.sheet.width = std::max(packing.sheet.width, place->right());
        packing.sheet.height = std::max(packing.sheet.height, place->bottom());
    }
    return packing;
}

} // namespace

std::optional<Packing> pack(const std::vector<PixelSize>& sizes, int maxSide)
{
    double area = 0;
    for (const PixelSize& size : sizes)
        area += static_cast<double>(areaOf(size));

    std::optional<Packing> best;
    const double side = std::sqrt(area);
    // A single 200 by 50 has a side of 100, so the widths from 100 to 160 fail, and maxSide holds
    // it if it is at least 200. Without sizes, the sheet is 0 by 0.
    for (const double width : {side, side * 1.15, side * 1.3, side * 1.6, static_cast<double>(maxSide)}) {
        auto packing = packWithin(sizes, std::min(maxSide, static_cast<int>(width)), maxSide);
        if (packing && (!best || areaOf(packing->sheet) < areaOf(best->sheet)))
            best = std::move(packing);
    }
    return best;
}

} // namespace ivel::bake
