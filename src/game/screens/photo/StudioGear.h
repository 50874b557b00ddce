#pragma once

#include "engine/display/Sprite.h"

namespace ivel {

/// What makes the studio look like one, and must not be in the photo: the lamps and their flashes, the viewfinder's
/// corners and the aim mark. It takes no touches.
class StudioGear : public Sprite
{
public:
    StudioGear();

    /// Lets the aim mark blink at a point of the stage, if that lies in the viewfinder.
    void cameraAniStart(Point place);

private:
    void flash();
    void cameraAni(int step);

    std::shared_ptr<Sprite> _flashLights;
    std::shared_ptr<DisplayObject> _aimMark;
    int _flashIdx = 0;
    Scope _aiming;
};

} // namespace ivel
