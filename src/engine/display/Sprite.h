#pragma once

#include "engine/display/DisplayObject.h"

#include <memory>
#include <optional>
#include <vector>

namespace ivel {

/// A container that owns its children and draws the later ones on top. Its bounds include hidden children.
class Sprite : public DisplayObject
{
public:
    ~Sprite() override;

    /// Makes a child on top of the others: `auto button = add<Button>(texture);`
    template <class Child, class... Arguments>
    std::shared_ptr<Child> add(Arguments&&... arguments)
    {
        auto child = std::make_shared<Child>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// The same, placed: `auto button = addAt<Button>({5, 5}, texture);`
    template <class Child, class... Arguments>
    std::shared_ptr<Child> addAt(Point position, Arguments&&... arguments)
    {
        auto child = add<Child>(std::forward<Arguments>(arguments)...);
        child->setPosition(position);
        return child;
    }

    /// Both take the child from any parent that it has, this one too. An index beyond the end means on top.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// A removed child is freed unless someone else holds it. Removing an object that is no child does nothing.
    void removeChild(DisplayObject& child);
    void removeChildren();

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// -1 for an object that is no child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index) { addChildAt(child.shared_from_this(), index); }

    /// Nothing outside this rectangle of the sprite's own coordinates is drawn, touched or counted in its bounds.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }

protected:
    std::optional<Rect> boundsUnder(const Matrix& matrix) const override;
    void paint(Painter& painter, const PaintState& state) const override;
    DisplayObject* hit(Point local) override;
    void collectFrameListeners(std::vector<std::weak_ptr<DisplayObject>>& found) override;

private:
    std::vector<std::shared_ptr<DisplayObject>> _children;
    std::optional<Rect> _clipRect;
};

} // namespace ivel
