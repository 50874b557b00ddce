/*
 * Objects are found by walking the engine's three display trees with a filter, and a finger's
 * place is found by trying hit tests on them. `collect` does the walk for both `shown` and
 * `reachable`, and `pixelsOf` tells it which objects have any part left on the screen. `reach`
 * uses the same rectangle to choose its points, so both agree on what can be seen.
 */
#include "support/phone/Sight.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

#include <set>

namespace ivel::test {

namespace {

constexpr std::size_t FRAME_DIGITS = 4;

/// Where to try a finger, as shares of an object's width and height: the middle first.
constexpr float PROBES[] = {0.5F, 0.3F, 0.7F, 0.1F, 0.9F};

/// A parent no larger than this many times a picture is taken to be the control that the picture belongs to.
constexpr float CONTROL_AREA = 4;
// A picture of 100 by 50 has an area of 5000 and accepts a parent of up to 20000. One of 200 by
// 100 would accept 80000, but this cap holds it to 62500, so that a large picture does not claim a
// whole panel.
constexpr float LARGEST_CONTROL_AREA = 250 * 250;

bool isWithin(const DisplayObject* object, const DisplayObject* ancestor)
{
    // An object counts as within itself, and null is within nothing, so a hit test that found
    // nothing can be passed in.
    while (object && object != ancestor)
        object = object->parent();
    return object != nullptr;
}

/// A cell is made of stacked pictures, and a finger on any of them is a finger on the cell.
bool belongTogether(const DisplayObject& object, const DisplayObject* landing)
{
    const auto area = [](const DisplayObject& some) { return some.globalBounds().width * some.globalBounds().height; };
    // There is a parent here, because `pixelsOf` has already needed one for the same object.
    const Sprite& parent = *object.parent();
    return area(parent) <= std::min(CONTROL_AREA * area(object), LARGEST_CONTROL_AREA) && isWithin(landing, &parent);
}

} // namespace

Sight::Filter Sight::picture(std::string_view name)
{
    // The filter keeps a view, not a copy, so the characters of `name` must outlive it. The same
    // goes for `text`.
    return [name](const DisplayObject& object) {
        const auto* image = dynamic_cast<const Image*>(&object);
        if (!image || !image->texture() || !image->texture().name().starts_with(name))
            return false;
        const std::string frame = image->texture().name().substr(name.size());
        // For "yesBtn" the picture "yesBtn0001" leaves "0001" and matches, while "yesBtnBig0001"
        // leaves "Big0001" and does not.
        return frame.empty() || (frame.size() == FRAME_DIGITS && frame.find_first_not_of("0123456789") == frame.npos);
    };
}

Sight::Filter Sight::text(std::string_view words)
{
    return [words](const DisplayObject& object) {
        const auto* field = dynamic_cast<const TextField*>(&object);
        return field && field->text().find(words) != std::string::npos;
    };
}

std::vector<Point> Sight::reachable(const Filter& filter) const
{
    std::vector<Point> pixels;
    for (const DisplayObject* object : collect(filter, true)) {
        if (const auto pixel = reach(*object))
            pixels.push_back(*pixel);
    }
    return pixels;
}

std::optional<Point> Sight::reach(const DisplayObject& object) const
{
    // `pixelsOf` needs a stage at the root, so a detached object gets an empty area instead and
    // ends as unreachable.
    const Rect area = object.isOnStage() ? pixelsOf(object) : Rect();
    if (area.empty())
        return std::nullopt;

    for (const float down : PROBES) {
        for (const float across : PROBES) {
            // Points go row by row, the middle row first. For an area at x 100 with a width of 40,
            // the tries are at 120, 112, 128, 104 and 136.
            const Point pixel{area.x + area.width * across, area.y + area.height * down};
            const DisplayObject* landing = _engine.hitTest(pixel);
            // A button answers for its face and its label.
            if (landing && (isWithin(landing, &object) || isWithin(&object, landing)))
                return pixel;
        }
    }
    // No probe landed on the object itself, so the last resort is whatever lies at its middle, if
    // both belong to one small control.
    if (belongTogether(object, _engine.hitTest(area.centre())))
        return area.centre();
    return std::nullopt;
}

std::string Sight::describe() const
{
    std::set<std::string> names;
    // The set lists a picture or text once however often it is shown, and sorts them, so the
    // message does not depend on drawing order.
    for (const DisplayObject* object : shown([](const DisplayObject&) { return true; })) {
        if (const auto* image = dynamic_cast<const Image*>(object); image && image->texture())
            names.insert(image->texture().name());
        else if (const auto* field = dynamic_cast<const TextField*>(object))
            names.insert('"' + field->text() + '"');
    }
    std::string description;
    for (const std::string& name : names)
        description += ' ' + name;
    return description;
}

Sight::Objects Sight::collect(const Filter& filter, bool alsoTransparent) const
{
    Objects found;
    const auto visit = [&](const auto& self, const Sprite& parent) -> void {
        for (const auto& child : parent.children()) {
            // This skips the whole subtree, so a visible child of a hidden parent is not found.
            if (!child->visible() || (child->alpha() == 0 && !alsoTransparent))
                continue;
            // An object that fails here may still have children that match, so the walk goes on
            // below it. A parent is listed before its children.
            if (filter(*child) && !pixelsOf(*child).empty())
                found.push_back(child.get());
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
                self(self, *sprite);
        }
    };
    for (const Stage* tree : {&_engine.stage(), &_engine.overlay(), &_engine.systemLayer()})
        visit(visit, *tree);
    return found;
}

Rect Sight::pixelsOf(const DisplayObject& object) const
{
    Rect area = object.globalBounds();
    const Sprite* root = nullptr;
    for (const Sprite* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        // A clip is given in its ancestor's own coordinates and must be mapped before it can cut.
        // Nested clips each take their share; the object's own clip is not applied.
        if (ancestor->clipRect())
            area = area.intersection(ancestor->globalMatrix().apply(*ancestor->clipRect()));
        root = ancestor;
    }
    const auto [width, height] = _engine.screenSize();
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Clipping is done in the stage's units and the cut to the screen in pixels, hence the
    // conversion between them. An area from x -100 with a width of 300 keeps 0 to 200. A root that
    // is no Stage makes the cast throw.
    return dynamic_cast<const Stage&>(*root).toScreen().apply(area).intersection(screen);
}

} // namespace ivel::test
