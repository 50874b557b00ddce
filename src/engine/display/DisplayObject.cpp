/*
 * Places, measures, hits and draws a single object, and carries events to its listeners.
 * Coordinates all rest on matrix, which maps the object into its parent; chaining it upwards gives
 * the global matrix, and its inverse brings points back down. Drawing passes a PaintState down,
 * which render adjusts before the subclass paints. Listeners are created on the first
 * subscription, so code that reads them has to allow for none.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Sprite.h"

namespace ivel {

struct DisplayObject::Listeners
{
    Signal<const TouchEvent&> touch;
    Signal<> frame;
    Signal<std::type_index, const void*> event;
};

DisplayObject::DisplayObject() = default;
// Defined here because destroying the unique_ptr needs the complete Listeners type.
DisplayObject::~DisplayObject() = default;

void DisplayObject::setWidth(float width)
{
    // Back to 1 first, so that the measurement is not affected by the old scale, even one of 0. A
    // natural width of 50 set to 100 gives scale 2; an object without width stays at 1.
    _scaleX = 1;
    if (const float natural = this->width(); natural > 0)
        _scaleX = width / natural;
}

void DisplayObject::setHeight(float height)
{
    _scaleY = 1;
    if (const float natural = this->height(); natural > 0)
        _scaleY = height / natural;
}

const Filter& DisplayObject::filter() const
{
    static constexpr Filter NONE;
    return _filter ? *_filter : NONE;
}

void DisplayObject::setFilter(const Filter& filter)
{
    // No filter is stored as null, which filter() turns back into an empty one.
    _filter = std::holds_alternative<std::monostate>(filter) ? nullptr : std::make_unique<Filter>(filter);
}

void DisplayObject::removeFromParent()
{
    if (_parent)
        _parent->removeChild(*this);
}

bool DisplayObject::isOnStage() const
{
    return _parent ? _parent->isOnStage() : isStage();
}

bool DisplayObject::takesTouches() const
{
    return _visible && _touchable && (_parent ? _parent->takesTouches() : isStage());
}

Matrix DisplayObject::matrix() const
{
    Matrix matrix = Matrix::placing(_position, _rotation, _scaleX, _scaleY);
    // Shifts the origin so that the pivot, not the origin, lands on the position. With position
    // (100, 0), scale 2 and pivot (10, 0), the origin goes to (80, 0) and the pivot to 100.
    const Point origin = matrix.apply(_pivot * -1);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayObject::globalMatrix() const
{
    return _parent ? _parent->globalMatrix() * matrix() : matrix();
}

Point DisplayObject::globalToLocal(Point global) const
{
    const auto inverse = globalMatrix().inverted();
    // An object scaled to nothing has no inverse; its pivot stands in for every point.
    return inverse ? inverse->apply(global) : _pivot;
}

Rect DisplayObject::bounds() const
{
    return boundsUnder(matrix()).value_or(Rect{_position.x, _position.y, 0, 0});
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const
{
    // Climbing to an ancestor needs no inverse, so it is exact, and works while that ancestor is scaled to nothing.
    Matrix toSpace;
    const DisplayObject* link = this;
    for (; link && link != &space; link = link->_parent)
        toSpace = link->matrix() * toSpace;
    // The climb went past the root, so toSpace now holds this object's global matrix, and the way
    // down into the other object's space is still to be added.
    if (!link)
        toSpace = space.globalMatrix().inverted().value_or(Matrix{}) * toSpace;
    return boundsUnder(toSpace).value_or(Rect{toSpace.tx, toSpace.ty, 0, 0});
}

DisplayObject* DisplayObject::hitTest(Point inParent)
{
    if (!_visible || !_touchable)
        return nullptr;
    // An object scaled to nothing cannot be hit.
    const auto inverse = matrix().inverted();
    return inverse ? hit(inverse->apply(inParent)) : nullptr;
}

DisplayObject* DisplayObject::hit(Point local)
{
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::onTouch(Scope& scope, std::function<void(const TouchEvent&)> listener)
{
    listeners().touch.connect(scope, std::move(listener));
}

void DisplayObject::onFrame(Scope& scope, std::function<void()> listener)
{
    listeners().frame.connect(scope, std::move(listener));
}

void DisplayObject::render(Painter& painter, const PaintState& outer) const
{
    if (!_visible || _alpha <= 0)
        return;
    PaintState state = outer;
    state.matrix = outer.matrix * matrix();
    state.alpha *= _alpha;
    if (_blendMode != BlendMode::Inherit)
        state.blend = _blendMode;

    // get_if answers null for a null pointer, so an object without a filter falls through to the
    // plain paint.
    if (const auto* own = std::get_if<ColorMatrix>(_filter.get())) {
        // The object's own matrix applies first, then the one from outside. The state only points
        // to the result, so painting has to happen inside this block.
        const ColorMatrix combined = outer.colorMatrix ? own->then(*outer.colorMatrix) : *own;
        state.colorMatrix = &combined;
        paint(painter, state);
    } else if (const auto* glow = std::get_if<Glow>(_filter.get()); glow && painter.beginGlow()) {
        // The object fades together with its rim; faded on its own, it would let the rim shine through.
        PaintState rimmed = outer;
        // With an outer alpha of 0.5 and an own alpha of 0.5, the object is painted at 1 and the
        // finished glow gets 0.25.
        rimmed.alpha = std::exchange(state.alpha, 1.f);
        paint(painter, state);
        painter.endGlow(rimmed, *glow);
    } else {
        paint(painter, state);
    }
}

void DisplayObject::collectFrameListeners(std::vector<std::weak_ptr<DisplayObject>>& found)
{
    if (_listeners && !_listeners->frame.empty())
        found.push_back(weak_from_this());
}

DisplayObject::Listeners& DisplayObject::listeners()
{
    if (!_listeners)
        _listeners = std::make_unique<Listeners>();
    return *_listeners;
}

void DisplayObject::listen(Scope& scope, std::type_index type, std::function<void(const void*)> listener)
{
    // One signal carries events of all types, and this exact comparison is what makes the cast in
    // on() valid. A listener for a base type does not hear an event dispatched as a derived one.
    listeners().event.connect(scope, [type, listener = std::move(listener)](std::type_index sent, const void* event) {
        if (sent == type)
            listener(event);
    });
}

void DisplayObject::bubble(std::type_index type, const void* event)
{
    // The way up is fixed first, because a listener may take the tree apart.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    // The shared pointers keep each link alive until its turn, even if an earlier listener removes
    // it. Links without listeners are left out, so the loop below needs no check.
    for (DisplayObject* link = this; link; link = link->_parent)
        if (auto held = link->weak_from_this().lock(); held && held->_listeners)
            chain.push_back(std::move(held));
    for (const auto& link : chain)
        link->_listeners->event.emit(type, event);
}

void DisplayObject::receive(const TouchEvent& event)
{
    if (_listeners)
        _listeners->touch.emit(event);
}

void DisplayObject::receiveFrame()
{
    // Needs existing listeners, which holds for the objects that collectFrameListeners picks, as
    // nothing here discards them again.
    _listeners->frame.emit();
}

} // namespace ivel
