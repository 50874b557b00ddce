#pragma once

#include "bake/doll/Wardrobe.h"

namespace ivel::bake {

/// The pictures of the wardrobe's cells, each made from its item's own drawing.
struct Thumbnails
{
    std::vector<Picture> hub;   ///< "thumbAll", "thumbHair", "thumbLips" and the three layers of the eyes
    std::vector<Picture> level; ///< "extHair" to "extBand"

    /// The cell faces that belong to no item.
    static Thumbnails ofCells(const Wardrobe& wardrobe);
    static Thumbnails ofItem(const Wardrobe& wardrobe, Category category, int id);
};

/// The item as a whole cell, whatever its category.
Picture drawCell(const Wardrobe& wardrobe, Category category, int id);

} // namespace ivel::bake
