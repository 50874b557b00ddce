#pragma once

#include "engine/display/Sprite.h"

namespace ivel {

class Button;
class Effect;

/// The hub's sparkling button that offers stars for watching a video, at most once a visit.
class VideoOffer : public Sprite
{
public:
    VideoOffer();

    /// Shows if a video is ready and its cool-down is over, and takes presses until the visit ends.
    void start(Scope& visit);
    void stop();

private:
    std::shared_ptr<Button> _button;
    std::shared_ptr<Effect> _sparkle;
};

} // namespace ivel
