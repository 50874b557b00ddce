/*
 * Turns paint calls into a list of batches in drawing order. A quad outside the clip is dropped;
 * any other goes to batchFor, which finds a recent batch with the same settings or has openBatch
 * start one. Between beginGlow and endGlow new batches are marked as glowing, and endGlow adds one
 * more that covers them with the rim. `_used` separates this frame's batches from spare ones, and
 * `_firstOpen` keeps quads from crossing the edges of a glow.
 */
#include "engine/render/Painter.h"

namespace ivel {

namespace {

/// How many batches back a quad looks for one that it can join.
constexpr std::size_t LOOK_BACK = 8;

const GpuTexture* gpuOf(const Texture& texture)
{
    return texture ? &texture.gpu() : nullptr;
}

/// Additive quads ride in normal batches: with premultiplied alpha, an alpha of 0 adds the colour and hides nothing.
BlendMode batchBlend(const PaintState& state)
{
    return state.blend == BlendMode::Add && !state.colorMatrix ? BlendMode::Normal : state.blend;
}

bool accepts(const Batch& batch, const PaintState& state, const Texture& texture)
{
    // The matrix is compared by value, since the batch holds a copy and the state a pointer.
    return gpuOf(batch.texture) == gpuOf(texture) && batch.blend == batchBlend(state) && batch.clip == state.clip &&
           (state.colorMatrix ? batch.colorMatrix == *state.colorMatrix : !batch.colorMatrix);
}

void append(Batch& batch, const Matrix& matrix, const Rect& area, const Rect& uv, Pixel color)
{
    const Point corner = matrix.apply(Point{area.x, area.y});
    const Point across = Point{matrix.a, matrix.b} * area.width;
    const Point down = Point{matrix.c, matrix.d} * area.height;
    batch.vertices.push_back({corner, {uv.x, uv.y}, color});
    batch.vertices.push_back({corner + across, {uv.right(), uv.y}, color});
    batch.vertices.push_back({corner + down, {uv.x, uv.bottom()}, color});
    batch.vertices.push_back({corner + across + down, {uv.right(), uv.bottom()}, color});
}

} // namespace

void Painter::reset()
{
    // The batches themselves stay, and with them the memory of their vertices.
    for (std::size_t i = 0; i < _used; ++i)
        _batches[i].texture = {};
    _used = 0;
    _firstOpen = 0;
    _glowing = false;
}

void Painter::paint(const PaintState& state, const Texture& texture, Rgb color)
{
    if (texture)
        addQuad(state, texture, texture.drawnArea(), texture.uv(), color);
}

void Painter::fill(const PaintState& state, const Rect& area, Rgb color)
{
    addQuad(state, {}, area, {}, color);
}

bool Painter::beginGlow()
{
    if (_glowing)
        return false;
    _glowing = true;
    // Closes the earlier batches, so that nothing painted inside the glow joins one outside it.
    _firstOpen = _used;
    return true;
}

void Painter::endGlow(const PaintState& state, Glow glow)
{
    _glowing = false;
    if (_used == _firstOpen)
        return;
    Rect bounds = _batches[_firstOpen].bounds;
    for (const Batch& batch : batches().subspan(_firstOpen))
        bounds = bounds.united(batch.bounds);
    // From the parent's units to pixels: a blur of 4 at scale 2 becomes 8, and the bounds grow by
    // 9.
    glow.blur *= state.matrix.largestScale();
    bounds = bounds.grown(glow.blur + 1).intersection(state.clip);

    // `_glowing` is already false, so this batch does not count among those it shows.
    Batch& batch = openBatch(state, {}, bounds);
    batch.glow = glow;
    // The bounds are in pixels already, and serve as texture coordinates too.
    append(batch, {}, bounds, bounds, Pixel::of(WHITE, state.alpha));
    _firstOpen = _used;
}

void Painter::addQuad(const PaintState& state, const Texture& texture, const Rect& area, const Rect& uv, Rgb color)
{
    const Rect bounds = state.matrix.apply(area);
    if (bounds.empty() || !bounds.intersects(state.clip))
        return;
    Batch& batch = batchFor(state, texture, bounds);
    Pixel pixel = Pixel::of(color, state.alpha);
    // They differ just for an additive quad in a normal batch.
    if (batch.blend != state.blend)
        pixel.a = 0;
    append(batch, state.matrix, area, uv, pixel);
}

Batch& Painter::batchFor(const PaintState& state, const Texture& texture, const Rect& bounds)
{
    // Goes back over at most 8 batches. Overlap within the accepting batch is harmless, as its
    // quads keep their order. Overlap with one that does not accept ends the search, because in an
    // earlier batch the quad would end up beneath what it should cover.
    for (std::size_t i = _used; i > _firstOpen && _used - i < LOOK_BACK; --i) {
        Batch& batch = _batches[i - 1];
        if (accepts(batch, state, texture)) {
            batch.bounds = batch.bounds.united(bounds);
            return batch;
        }
        if (batch.bounds.intersects(bounds))
            break;
    }
    return openBatch(state, texture, bounds);
}

Batch& Painter::openBatch(const PaintState& state, const Texture& texture, const Rect& bounds)
{
    if (_used == _batches.size())
        _batches.emplace_back();
    // A reused slot still holds values from an earlier frame, so every field has to be set here.
    // Growing the vector above invalidates references to batches.
    Batch& batch = _batches[_used++];
    batch.texture = texture;
    batch.blend = batchBlend(state);
    batch.clip = state.clip;
    batch.colorMatrix = state.colorMatrix ? std::optional(*state.colorMatrix) : std::nullopt;
    batch.vertices.clear();
    batch.bounds = bounds;
    batch.glow.reset();
    batch.glowing = _glowing;
    return batch;
}

} // namespace ivel
