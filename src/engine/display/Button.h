#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace ivel {

/// A picture that fires when a finger is lifted inside it. While it is held it shows its down face, or shrinks when it
/// has none.
class Button : public Sprite
{
public:
    explicit Button(Texture upState, Texture downState = {});

    void onTriggered(Scope& scope, std::function<void()> listener) { _triggered.connect(scope, std::move(listener)); }

    const Texture& upState() const { return _upState; }
    void setUpState(Texture texture);
    void setDownState(Texture texture);
    /// How far a button without a down face shrinks.
    void setScaleWhenDown(float scale) { _scaleWhenDown = scale; }

    /// A disabled button is half transparent and does not fire.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// What shrinks: the face, and whatever is added to lie on it.
    Sprite& contents() { return *_contents; }

protected:
    /// The face at rest, so that neither layout nor the finger's target changes while it is held.
    std::optional<Rect> boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hit(Point local) override { return localBounds().contains(local) ? this : Sprite::hit(local); }

private:
    void follow(const TouchEvent& event);
    void show(bool down);

    Texture _upState;
    Texture _downState;
    std::shared_ptr<Sprite> _contents;
    std::shared_ptr<Image> _face;
    std::optional<int> _finger;
    float _scaleWhenDown = 0.9f;
    bool _enabled = true;
    Signal<> _triggered;
};

} // namespace ivel
