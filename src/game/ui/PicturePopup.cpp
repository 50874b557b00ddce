/*
 * Puts a picture and its close button on a veil, and ties the listeners to the current opening.
 * The picture hangs in a holder sprite that outlives it, so pictures can come and go while the
 * popup is open.
 */
#include "game/ui/PicturePopup.h"

#include "engine/display/Button.h"
#include "game/StageSize.h"
#include "game/manager/SoundMgr.h"

namespace ivel {

namespace {

constexpr float VEIL_ALPHA = 0.7f;

void play(const std::optional<EffectSound>& sound)
{
    if (sound)
        SoundMgr::getInstance().playSound(*sound);
}

} // namespace

PicturePopup::PicturePopup(const Texture& closeButton, Sounds sounds, Point closeWithoutPicture) : _sounds(sounds)
{
    addBackdrop(VEIL_ALPHA);
    _picture = add<Sprite>();
    _closeBtn = addAt<Button>(closeWithoutPicture, closeButton);
}

void PicturePopup::setPicture(Bitmap picture)
{
    dropPicture();
    const auto image = _picture->add<Image>(Texture::fromBitmap(std::move(picture)));
    image->centrePivot();

    // A picture larger than the stage must not carry the way out off the screen.
    const Point corner{std::min(image->width(), STAGE_WIDTH) / 2, std::min(image->height(), STAGE_HEIGHT) / 2};
    // For a picture of 400 by 300 that fits the stage and a button 40 wide, this gives (160,
    // -150): the button ends at the picture's right edge.
    _closeBtn->setPosition(corner.x - _closeBtn->width(), -corner.y);
}

void PicturePopup::beginOpening(std::function<void()> onCloseButton)
{
    _closeBtn->onTriggered(_opening, std::move(onCloseButton));
    play(_sounds.opening);
}

void PicturePopup::onPictureTouched(std::function<void()> listener)
{
    // Listening on the holder keeps the listener working when setPicture swaps the image.
    _picture->onTouch(_opening, [this, listener = std::move(listener)](const TouchEvent& event) {
        if (event.getTouch(*_picture, TouchPhase::Began))
            listener();
    });
}

void PicturePopup::dismiss()
{
    close();
    play(_sounds.closing);
}

} // namespace ivel
