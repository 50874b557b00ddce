#pragma once

#include "engine/display/Image.h"

#include <vector>

namespace ivel {

/// An image that shows one of a family of frames, each at its own size.
class Clip : public Image
{
public:
    /// Needs at least one frame, and starts on the first.
    explicit Clip(std::vector<Texture> frames) : Image(frames.at(0)), _frames(std::move(frames)) {}

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _currentFrame; }

    /// Throws std::out_of_range for a frame that the art lacks.
    void setCurrentFrame(int frame)
    {
        setTexture(_frames.at(frame));
        readjustSize();
        _currentFrame = frame;
    }

private:
    std::vector<Texture> _frames;
    int _currentFrame = 0;
};

} // namespace ivel
