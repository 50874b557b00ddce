#pragma once

#include "bake/core/Files.h"

namespace ivel::bake {

/// Pixels a stage unit, unless a picture or its atlas asks for another.
inline constexpr double DEFAULT_DENSITY = 2;

/// A rectangle in stage units.
struct Box
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// A frame that is yet to be drawn. It is cheap to make and says all about its pixels, so an atlas whose pictures
/// are unchanged is found in the cache without drawing any. Made by Svg::toPicture().
struct Picture
{
    std::string name;
    Path source;     ///< blamed when it cannot be drawn
    std::string svg; ///< refers to no other file
    double width = 0;
    double height = 0;
    double density = DEFAULT_DENSITY;
    bool trim = true; ///< whether an atlas may leave out its transparent border
};

} // namespace ivel::bake
