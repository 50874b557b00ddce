/*
 * Carries a popup through opening and closing, and ties what one opening starts to _opening. Each
 * transition clears that scope first, so reopening during a closing cancels the shrinking and its
 * onClosed call.
 */
#include "game/ui/Popup.h"

#include "engine/display/Quad.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"

namespace ivel {

void Popup::open()
{
    _opening.clear();
    // A closing cut short may have left the popup partly shrunk or faded.
    setScale(1);
    setAlpha(1);
    setVisible(true);
}

void Popup::popIn(Ease ease)
{
    open();
    setScale(0.5f);
    _opening.tween(*this, POP_TIME, {.scale = 1, .ease = ease});
}

void Popup::close()
{
    _opening.clear();
    setVisible(false);
}

void Popup::popOut(std::function<void()> onClosed, TweenTo goals)
{
    _opening.clear();
    _opening.tween(*this, POP_TIME, std::move(goals));
    _opening.after(POP_TIME, [this, onClosed = std::move(onClosed)] {
        close();
        if (onClosed)
            onClosed();
    });
}

std::shared_ptr<Quad> Popup::addBackdrop(float alpha, Point centre)
{
    // Reaches one stage size from the centre on each side, so at scale 0.5 it still measures
    // exactly one stage.
    auto backdrop = addAt<Quad>(centre - Point{STAGE_WIDTH, STAGE_HEIGHT}, 2 * STAGE_WIDTH, 2 * STAGE_HEIGHT, BLACK);
    backdrop->setAlpha(alpha);
    return backdrop;
}

void Popup::keepEventButtonOff(const DisplayObject& frame)
{
    // Where the frame will be once the popup has grown to its full size.
    Rect area = frame.boundsIn(*this);
    area.x += x();
    area.y += y();
    AdMgr::getInstance().keepAdfreeBtnOff(area, _opening);
}

} // namespace ivel
