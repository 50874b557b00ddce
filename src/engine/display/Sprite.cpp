/*
 * Keeps the child list and each child's parent pointer in step, and passes painting, bounds, hit
 * tests and the search for frame listeners down to the children. List order is drawing order, so
 * painting runs forwards and hit testing backwards. The clip rectangle is in the sprite's own
 * coordinates and is mapped by the matrix at hand before it limits bounds or painting.
 */
#include "engine/display/Sprite.h"

#include <algorithm>

namespace ivel {

namespace {

Rect onWholePixels(const Rect& rect)
{
    // Rounds edges, not sizes: x 0.4 and width 1.2 give edges 0 and 2, so rectangles that share an
    // edge still meet.
    return Rect::fromEdges(std::round(rect.x), std::round(rect.y), std::round(rect.right()), std::round(rect.bottom()));
}

} // namespace

Sprite::~Sprite()
{
    // Children held elsewhere outlive the sprite and must not keep a pointer to it.
    removeChildren();
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child)
{
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    // Comes before the clamp, which must count the list without this child: moving a to index 2 in
    // a, b, c gives b, c, a.
    child->removeFromParent();
    child->_parent = this;
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Sprite::removeChild(DisplayObject& child)
{
    const int index = getChildIndex(child);
    if (index < 0)
        return;
    // Freed only once the list is in order again, since its destructor may come back here.
    const auto removed = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    removed->_parent = nullptr;
}

void Sprite::removeChildren()
{
    // The list is emptied first, so a child's destructor that looks here finds no children.
    for (const auto& child : std::exchange(_children, {}))
        child->_parent = nullptr;
}

int Sprite::getChildIndex(const DisplayObject& child) const
{
    const auto found = std::ranges::find_if(_children, [&](const auto& held) { return held.get() == &child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

std::optional<Rect> Sprite::boundsUnder(const Matrix& matrix) const
{
    std::optional<Rect> all;
    for (const auto& child : _children)
        if (const auto bounds = child->boundsUnder(matrix * child->matrix()))
            all = all ? all->united(*bounds) : *bounds;
    if (all && _clipRect)
        return all->intersection(matrix.apply(*_clipRect));
    return all;
}

void Sprite::paint(Painter& painter, const PaintState& state) const
{
    PaintState inner = state;
    if (_clipRect)
        inner.clip = state.clip.intersection(onWholePixels(state.matrix.apply(*_clipRect)));
    if (inner.clip.empty())
        return;
    for (const auto& child : _children)
        child->render(painter, inner);
}

DisplayObject* Sprite::hit(Point local)
{
    if (_clipRect && !_clipRect->contains(local))
        return nullptr;
    // Later children are drawn on top, so they get the touch first.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DisplayObject* target = (*child)->hitTest(local))
            return target;
    return nullptr;
}

void Sprite::collectFrameListeners(std::vector<std::weak_ptr<DisplayObject>>& found)
{
    DisplayObject::collectFrameListeners(found);
    for (const auto& child : _children)
        child->collectFrameListeners(found);
}

} // namespace ivel
