#pragma once

#include "engine/display/DisplayObject.h"

#include <set>
#include <string_view>
#include <vector>

namespace ivel::test {

class TestPhone;

/// A screen or a popup that is on show.
struct Place
{
    std::string_view name;
    DisplayObject* object = nullptr;
};

/// The class names of every screen and popup of the game.
std::set<std::string_view> allPlaces();

/// From the bottom up.
std::vector<Place> placesShown(TestPhone& phone);

} // namespace ivel::test
