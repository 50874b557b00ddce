#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <optional>
#include <vector>

namespace ivel {

/// The game's one scrolling list: a row or column of items that is dragged, coasts on and springs back at its ends.
/// It leaves taps to the items' owner; see onTap.
class ScrollSprite : public Sprite
{
public:
    enum Direction
    {
        ROW,
        COL,
    };

    struct Layout
    {
        /// Its length along the list decides how far the items can be moved.
        Rect view;
        Direction direction = ROW;
        /// From one item to the next; a negative step means each item's own size.
        float step = -1;
        bool clip = true;
        /// Items outside it get alpha 0, which spares drawing them.
        std::optional<Rect> window;
    };

    /// Takes the place of any earlier items. The first item keeps its position, and the others are lined up behind it.
    template <class Item>
    void initData(const std::vector<std::shared_ptr<Item>>& items, const Layout& layout)
    {
        _content->removeChildren();
        for (const auto& item : items)
            _content->addChild(item);
        lineUp(layout);
    }

    /// Starts taking touches and frames.
    void init(bool reset = true);
    void destroy();

    /// Measures the items again, after their owner has changed them.
    void update(bool reset = true);
    void disposeData() { _content->removeChildren(); }
    void chkRealVisible();

    /// How far the items have been moved: 0 at the start, negative further on.
    float offset() const { return along(_content->position()); }

private:
    void lineUp(const Layout& layout);
    void drag(const TouchEvent& event);
    void advance();
    void coast();
    void rest(bool backToStart);
    float along(Point point) const { return _layout.direction == ROW ? point.x : point.y; }
    float lengthOf(const Rect& rect) const { return along({rect.width, rect.height}); }
    void place(DisplayObject& object, float position) const;

    std::shared_ptr<Sprite> _content = add<Sprite>();
    Layout _layout;
    float _lowerBound = 0;
    /// Units a frame.
    float _speed = 0;
    /// The offset in the last frame of dragging.
    float _recordedOffset = 0;
    std::optional<int> _finger;
    Scope _running;
};

} // namespace ivel
