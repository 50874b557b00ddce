#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace ivel {

/// The round button that ends a dance show, placed by its centre. Its face is a pie that fills as the show goes on.
class StopTimerBtn : public Sprite
{
public:
    explicit StopTimerBtn(std::function<void()> onStop);

    /// Shows the button and lets it take touches.
    void init();
    void hide();

    /// `elapsed` runs from 0 to 1.
    void setTime(float elapsed);

private:
    std::shared_ptr<Image> addHalf(int frame, float turns);
    void follow(const TouchEvent& event);

    std::function<void()> _onStop;
    // Two halves of the face that remains, and two of the face that is spent; the left spent one sweeps around.
    std::shared_ptr<Image> _remainingRight = addHalf(0, 0.5f);
    std::shared_ptr<Image> _remainingLeft = addHalf(0, 0);
    std::shared_ptr<Image> _spentRight = addHalf(1, 0.5f);
    std::shared_ptr<Image> _sweep = addHalf(1, 0);
    /// A touch that began on the button has not left it.
    bool _overFlag = false;
    Scope _listening;
};

} // namespace ivel
