/*
 * Collects the frame's listeners before calling them, then skips those that handlers have freed or
 * taken off stage.
 */
#include "engine/display/Stage.h"

namespace ivel {

void Stage::enterFrame()
{
    collectFrameListeners(_frameListeners);
    for (const auto& listener : _frameListeners)
        if (const auto object = listener.lock(); object && object->isOnStage())
            object->receiveFrame();
    _frameListeners.clear();
}

} // namespace ivel
