#pragma once

#include "engine/display/Sprite.h"

namespace ivel {

/// The root of a display tree, with the map from its coordinates to the screen's pixels.
class Stage : public Sprite
{
public:
    const Matrix& toScreen() const { return _toScreen; }
    void setToScreen(const Matrix& matrix) { _toScreen = matrix; }
    Point fromScreen(Point pixel) const { return _toScreen.inverted().value_or(Matrix{}).apply(pixel); }

    /// Sends the frame event to the objects of this tree, parents first.
    void enterFrame();

private:
    bool isStage() const override { return true; }

    Matrix _toScreen;
    std::vector<std::weak_ptr<DisplayObject>> _frameListeners;
};

} // namespace ivel
