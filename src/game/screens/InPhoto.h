#pragma once

#include "game/manager/Sounds.h"
#include "game/screens/Screen.h"

#include <string>

namespace ivel {

/// The photo studio. The characters pose before one of fourteen places; the photo is cut out of the stage and handed
/// to the result popup. The studio also writes photos into the device's folder, whether or not it is on show.
class InPhoto : public Screen
{
public:
    /// Where the studio and its result popup stand the event button: between the back or close button and the contest
    /// button, which rises with the taller banner strip, and off the list. Only a smaller button fits between them
    /// there.
    static constexpr Point EVENT_BUTTON_PLACE{48, 196};
    static constexpr float EVENT_BUTTON_SCALE = 0.8f;

    explicit InPhoto(Game& game);
    ~InPhoto() override;

    /// Answers the path, or the empty text after a failure.
    std::string saveFile(const Bitmap& picture);
    void shareImage(const Bitmap& picture);

    /// The photo of this moment, 506 x 340, without any of the studio's gear, controls or stars.
    Bitmap capture();

private:
    struct View;

    void build() override;
    void enter() override;
    void leave() override;

    void buildButtons();
    void buildList();
    void changeBg(int index);
    void placeFrames(Point place, float scale);
    void readyScreenShot();
    void goTo(std::string_view id, EffectSound sound);

    std::unique_ptr<View> _view;
    int _bgIdx = 0;
};

} // namespace ivel
