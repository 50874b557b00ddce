#pragma once

#include "game/manager/Sounds.h"
#include "game/ui/Popup.h"

namespace ivel {

class Bitmap;
class Button;
class Image;
class Texture;

/// A popup that is one picture from the portal on a veil, with a close button in the picture's top right corner.
/// It can be opened and closed before its picture has arrived, and without one.
class PicturePopup : public Popup
{
public:
    struct Sounds
    {
        std::optional<EffectSound> opening;
        std::optional<EffectSound> closing;
    };

    /// Holds the picture on show, if one has arrived.
    const Sprite& picture() const { return *_picture; }

protected:
    /// Until a picture has arrived, the close button stands with its top left corner at `closeWithoutPicture`.
    PicturePopup(const Texture& closeButton, Sounds sounds, Point closeWithoutPicture = {330, -225});

    /// Takes the place of any earlier picture.
    void setPicture(Bitmap picture);
    void dropPicture() { _picture->removeChildren(); }

    /// Both are for an opening that has just begun, and end with it.
    void beginOpening(std::function<void()> onCloseButton);
    void onPictureTouched(std::function<void()> listener);

    void dismiss();

private:
    Sounds _sounds;
    std::shared_ptr<Sprite> _picture;
    std::shared_ptr<Button> _closeBtn;
};

} // namespace ivel
