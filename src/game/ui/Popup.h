#pragma once

#include "engine/display/Sprite.h"

namespace ivel {

class Quad;

/// What the popups have in common: they start hidden, and whatever one opening sets going ends when it closes.
///
///     popIn();
///     _closeBtn->onTriggered(_opening, [this] { popOut([this] { removeChildren(); }); });
class Popup : public Sprite
{
protected:
    static constexpr Seconds POP_TIME = 0.3s;

    Popup() { setVisible(false); }

    /// Shows the popup at full size. It ends the opening before, so listeners are attached afterwards.
    void open();

    /// Opens by growing from half size.
    void popIn(Ease ease = Ease::BackOut);

    /// Ends the opening and hides the popup.
    void close();

    /// Ends the opening at once, so that no button answers twice, and closes when the popup has reached `goals`.
    void popOut(std::function<void()> onClosed = {}, TweenTo goals = {.scale = 0.5f, .ease = Ease::BackIn});

    /// Adds a black sheet around `centre` that takes every touch, and still covers the stage at half size.
    std::shared_ptr<Quad> addBackdrop(float alpha, Point centre = {});

    /// For an opening that has just begun: the event button, which lies above the popups, stays off `frame` until
    /// the opening ends.
    void keepEventButtonOff(const DisplayObject& frame);

    /// Owns every listener, tween, delayed call and request of one opening.
    Scope _opening;
};

} // namespace ivel
