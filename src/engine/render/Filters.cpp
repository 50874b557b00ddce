/*
 * Builds colour matrices by adjusting the identity that a ColorMatrix starts as, and chains two
 * into one.
 */
#include "engine/render/Filters.h"

namespace ivel {

namespace {

constexpr std::size_t CHANNELS = 3;
constexpr std::size_t OFFSET = 3;

} // namespace

ColorMatrix ColorMatrix::saturation(float change)
{
    constexpr std::array LUMA{0.299f, 0.587f, 0.114f};
    ColorMatrix matrix;
    // The weights sum to 1, so greys stay as they are. A change of 0.5 makes the red row 1.3505,
    // -0.2935, -0.057, and -1 makes all three rows the weights themselves.
    for (Row& row : matrix.rows)
        for (std::size_t i = 0; i < CHANNELS; ++i)
            row[i] += change * (row[i] - LUMA[i]);
    return matrix;
}

ColorMatrix ColorMatrix::brightness(float change)
{
    ColorMatrix matrix;
    for (Row& row : matrix.rows)
        row[OFFSET] = change;
    return matrix;
}

ColorMatrix ColorMatrix::tint(Rgb color, float amount)
{
    const Pixel pixel = Pixel::of(color);
    const std::array channels{pixel.r, pixel.g, pixel.b};
    ColorMatrix matrix;
    for (std::size_t i = 0; i < CHANNELS; ++i) {
        matrix.rows[i][i] = 1 - amount;
        matrix.rows[i][OFFSET] = amount * static_cast<float>(channels[i]) / 255;
    }
    return matrix;
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const
{
    ColorMatrix result;
    for (std::size_t row = 0; row < CHANNELS; ++row) {
        // The product of `next` and this matrix, so the order matters. An earlier offset is scaled
        // by `next`: brightness 0.2 followed by a half tint to black leaves an offset of 0.1.
        result.rows[row] = {0, 0, 0, next.rows[row][OFFSET]};
        for (std::size_t column = 0; column <= OFFSET; ++column)
            for (std::size_t i = 0; i < CHANNELS; ++i)
                result.rows[row][column] += next.rows[row][i] * rows[i][column];
    }
    return result;
}

} // namespace ivel
