#pragma once

#include "engine/Geometry.h"
#include "engine/render/Filters.h"
#include "engine/render/Texture.h"

#include <optional>
#include <span>
#include <vector>

namespace ivel {

enum class BlendMode
{
    /// Whatever the parent uses.
    Inherit,
    Normal,
    /// Replaces what lies below; the quickest way to draw an opaque backdrop.
    None,
    Add,
    Screen,
};

/// What an object has inherited from its ancestors by the time it is drawn.
struct PaintState
{
    /// The state at the root of a target of that size.
    static PaintState onto(PixelSize size, const Matrix& matrix = {})
    {
        return {.matrix = matrix, .clip = {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)}};
    }

    /// From the object's own coordinates to pixels.
    Matrix matrix;
    float alpha = 1;
    BlendMode blend = BlendMode::Normal;
    /// In whole pixels.
    Rect clip;
    const ColorMatrix* colorMatrix = nullptr;
};

struct Vertex
{
    Point position;
    Point uv;
    Pixel color;
};

/// Quads that one draw call can show.
struct Batch
{
    /// None for plain colour.
    Texture texture;
    BlendMode blend = BlendMode::Normal;
    Rect clip;
    std::optional<ColorMatrix> colorMatrix;
    /// Four a quad.
    std::vector<Vertex> vertices;
    Rect bounds;
    /// When set, the batch is instead one quad that shows the `glowing` batches before it as one picture with a rim.
    std::optional<Glow> glow;
    bool glowing = false;
};

/// Records a frame as batches, without touching GL. Quads with the same texture and settings share a batch, even with
/// others painted in between, as long as that cannot be seen. Its memory is used again, so a steady frame allocates
/// nothing.
class Painter
{
public:
    /// Forgets the recorded frame and lets go of its textures.
    void reset();

    /// Paints a texture with the top left corner of its frame at the origin of `state.matrix`.
    void paint(const PaintState& state, const Texture& texture, Rgb color = WHITE);

    void fill(const PaintState& state, const Rect& area, Rgb color);

    /// What is painted between the two gets one rim. Glows do not nest: beginGlow answers false inside another.
    bool beginGlow();
    void endGlow(const PaintState& state, Glow glow);

    std::span<const Batch> batches() const { return std::span(_batches).first(_used); }

private:
    void addQuad(const PaintState& state, const Texture& texture, const Rect& area, const Rect& uv, Rgb color);
    Batch& batchFor(const PaintState& state, const Texture& texture, const Rect& bounds);
    Batch& openBatch(const PaintState& state, const Texture& texture, const Rect& bounds);

    std::vector<Batch> _batches;
    std::size_t _used = 0;
    /// Batches before this one take no more quads.
    std::size_t _firstOpen = 0;
    bool _glowing = false;
};

} // namespace ivel
