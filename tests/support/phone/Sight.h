#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>
#include <string>
#include <vector>

namespace ivel {
class Engine;
}

namespace ivel::test {

/// What a player would find on the screen, and where a finger could reach it.
class Sight
{
public:
    using Objects = std::vector<DisplayObject*>;
    using Filter = std::function<bool(const DisplayObject&)>;

    /// "yesBtn0001" matches that picture alone, "yesBtn" every frame of it.
    static Filter picture(std::string_view name);
    /// Text fields that contain these words.
    static Filter text(std::string_view words);

    explicit Sight(Engine& engine) : _engine(engine) {}

    /// In drawing order: not invisible, not at alpha 0, and neither off the screen nor clipped away. They may be
    /// covered.
    Objects shown(const Filter& filter) const { return collect(filter, false); }

    /// In drawing order, the pixels at which a finger lands on the matching objects, those at alpha 0 included.
    std::vector<Point> reachable(const Filter& filter) const;
    std::optional<Point> reach(const DisplayObject& object) const;

    /// The pictures and texts that are shown, for the message of a failed test.
    std::string describe() const;

private:
    Objects collect(const Filter& filter, bool alsoTransparent) const;
    Rect pixelsOf(const DisplayObject& object) const;

    Engine& _engine;
};

} // namespace ivel::test
