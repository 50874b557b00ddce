#pragma once

#include "engine/display/Sprite.h"

namespace ivel {

class Renderer;

/// The statistics overlay: the draw calls of a frame and the memory that textures take.
class StatsPanel : public Sprite
{
public:
    explicit StatsPanel(Renderer& renderer);
};

} // namespace ivel
