#pragma once

#include "engine/render/Painter.h"

#include <array>

namespace ivel {

/// The GL programs, one for each kind of batch, each compiled when it is first needed.
class Shaders
{
public:
    enum Attribute : unsigned
    {
        POSITION,
        UV,
        COLOR,
    };

    /// Makes the batch's program current, with its settings. `projection` maps pixels to GL's square.
    void use(const Batch& batch, const Matrix& projection, PixelSize target);

    /// Deletes the programs from the current context. After a lost context, assign a new object instead.
    void release();

private:
    struct Program
    {
        unsigned name = 0;
        int projection = -1;
        int rows = -1;
        int rimColor = -1;
        int reach = -1;
    };

    static Program build(unsigned features);

    std::array<Program, 8> _programs;
};

} // namespace ivel
