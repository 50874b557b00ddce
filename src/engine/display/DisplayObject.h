#pragma once

#include "engine/Geometry.h"
#include "engine/Scope.h"
#include "engine/Signal.h"
#include "engine/input/Touch.h"
#include "engine/render/Painter.h"

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace ivel {

class Sprite;

/// Anything on a display tree: it has a place, a look and listeners. Parents own their children through shared
/// pointers, so an object can move between parents, and can be removed from inside its own handler.
///
/// An object at alpha 0 is not drawn but still takes touches; an invisible or untouchable one takes none.
class DisplayObject : public std::enable_shared_from_this<DisplayObject>
{
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// Where the pivot lies in the parent.
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(float x) { _position.x = x; }
    void setY(float y) { _position.y = y; }
    void setPosition(Point position) { _position = position; }
    void setPosition(float x, float y) { _position = {x, y}; }

    /// The point of the object that it is placed by, and that it turns and scales about.
    Point pivot() const { return _pivot; }
    void setPivot(Point pivot) { _pivot = pivot; }
    void setPivot(float x, float y) { _pivot = {x, y}; }
    void centrePivot() { _pivot = localBounds().centre(); }

    /// A negative scale mirrors.
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    void setScaleX(float scale) { _scaleX = scale; }
    void setScaleY(float scale) { _scaleY = scale; }
    void setScale(float scale) { _scaleX = _scaleY = scale; }

    /// Radians, clockwise.
    float rotation() const { return _rotation; }
    void setRotation(float radians) { _rotation = radians; }

    /// The extent in the parent. Setting one sets the scale.
    float width() const { return bounds().width; }
    float height() const { return bounds().height; }
    void setWidth(float width);
    void setHeight(float height);

    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = std::clamp(alpha, 0.f, 1.f); }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    const Filter& filter() const;
    /// `{}` removes the filter.
    void setFilter(const Filter& filter);

    Sprite* parent() const { return _parent; }
    void removeFromParent();
    bool isOnStage() const;
    /// On a stage, with neither itself nor an ancestor invisible or untouchable.
    bool takesTouches() const;

    /// From the object's own coordinates to its parent's, and to those of its tree's root.
    Matrix matrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point local) const { return globalMatrix().apply(local); }
    Point globalToLocal(Point global) const;

    /// The upright rectangle around the object: in its own coordinates, its parent's, or those of any object.
    Rect localBounds() const { return boundsUnder({}).value_or(Rect{}); }
    Rect bounds() const;
    Rect boundsIn(const DisplayObject& space) const;
    Rect globalBounds() const { return boundsUnder(globalMatrix()).value_or(Rect{}); }

    /// The topmost object that a touch at this point of the parent would begin on, or null.
    DisplayObject* hitTest(Point inParent);

    /// Touches that began on the object or a descendant.
    void onTouch(Scope& scope, std::function<void(const TouchEvent&)> listener);

    /// Every frame while the object is on a running stage, visible or not.
    void onFrame(Scope& scope, std::function<void()> listener);

    /// Events of any type that this object or a descendant dispatches.
    template <class Event>
    void on(Scope& scope, std::function<void(const Event&)> listener)
    {
        listen(scope, typeid(Event),
               [listener = std::move(listener)](const void* event) { listener(*static_cast<const Event*>(event)); });
    }

    /// Hands the event to this object's listeners, then to those of each ancestor.
    template <class Event>
    void dispatch(const Event& event)
    {
        bubble(typeid(Event), &event);
    }

    /// A scope that ends with the object.
    Scope& lifetime() { return _lifetime; }

    /// Draws the object inside a parent that is drawn with `outer`.
    void render(Painter& painter, const PaintState& outer) const;

protected:
    /// The bounds after `matrix` has mapped the object's own coordinates. None for an object without any extent.
    virtual std::optional<Rect> boundsUnder(const Matrix& matrix) const = 0;
    virtual void paint(Painter& painter, const PaintState& state) const = 0;
    /// By default the object is hit anywhere inside its bounds.
    virtual DisplayObject* hit(Point local);
    virtual void collectFrameListeners(std::vector<std::weak_ptr<DisplayObject>>& found);

private:
    friend class Sprite;
    friend class Stage;
    friend class TouchRouter;
    struct Listeners;

    virtual bool isStage() const { return false; }
    Listeners& listeners();
    void listen(Scope& scope, std::type_index type, std::function<void(const void*)> listener);
    void bubble(std::type_index type, const void* event);
    void receive(const TouchEvent& event);
    void receiveFrame();

    Sprite* _parent = nullptr;
    Point _position;
    Point _pivot;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    float _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    BlendMode _blendMode = BlendMode::Inherit;
    // Few objects have either, and a frame walks them all.
    std::unique_ptr<Filter> _filter;
    std::unique_ptr<Listeners> _listeners;
    Scope _lifetime;
};

} // namespace ivel
