#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

namespace ivel {

class CharSp;
class Effect;

/// What the camera looks at: the concert stage, the practice room that covers it between shows, the characters and
/// the glitter. Scaling and placing this layer is the camera work.
class StageScene : public Sprite
{
public:
    StageScene();

    void seat(const std::shared_ptr<CharSp>& chars);

    /// The concert with its moving lights, or the practice room.
    void setConcert(bool concert);
    Effect& sparkles() { return *_sparkles; }

    /// Each of the three takes the camera from whatever it was doing.
    void showRestingView();
    void showWideView();
    /// Goes through the show's cuts, over and over.
    void startCameraWalk() { cameraWalk(0); }

    /// The camera stays where it is.
    void stopCamera() { _camera.clear(); }

private:
    void cut(float scale, Point place);
    void cameraWalk(std::size_t step);

    std::shared_ptr<Clip> _bg;
    std::shared_ptr<Image> _danceRoomBg;
    std::shared_ptr<Effect> _sparkles;
    Scope _lights;
    Scope _camera;
};

} // namespace ivel
