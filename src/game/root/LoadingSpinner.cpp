/*
 * Turns a picture in the middle of the stage and shows a separate veil along with it. The turning
 * is a frame handler held by _turning, so hide ends it by clearing that scope.
 */
#include "game/root/LoadingSpinner.h"

#include "game/Assets.h"
#include "game/StageSize.h"

namespace ivel {
namespace {

constexpr float VEIL_ALPHA = 0.1f;
constexpr float TURN_PER_FRAME = -0.2f;
/// From the middle of the picture to the middle of its ring.
constexpr Point RING_OFFSET{-4, 0};

} // namespace

Veil::Veil() : Quad(2 * STAGE_WIDTH, 2 * STAGE_HEIGHT, BLACK)
{
    setPosition(-STAGE_WIDTH, -STAGE_HEIGHT);
    setAlpha(VEIL_ALPHA);
    setVisible(false);
}

LoadingSpinner::LoadingSpinner(Veil& veil) : Image(Assets::getPopup().getTexture("loadingArrow0000")), _veil(veil)
{
    // The pivot is the ring's centre, not the picture's, so that the ring turns in place.
    setPivot(localBounds().centre() + RING_OFFSET);
    setPosition(STAGE_CENTRE);
    setVisible(false);
}

void LoadingSpinner::show()
{
    // Calls do not nest: after two shows, one hide stops the spinner.
    if (visible())
        return;
    setVisible(true);
    _veil.setVisible(true);
    onFrame(_turning, [this] { setRotation(rotation() + TURN_PER_FRAME); });
}

void LoadingSpinner::hide()
{
    setVisible(false);
    _veil.setVisible(false);
    _turning.clear();
}

} // namespace ivel
