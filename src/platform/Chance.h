#pragma once

#include <cstdint>
#include <random>

namespace ivel::platform {

/// The one source of randomness, so that a test can seed or script every draw.
class Chance
{
public:
    virtual ~Chance() = default;

    /// A uniform draw from [0, 1).
    virtual double draw() = 0;

    /// One draw, spread evenly over 0 to count - 1; 0 when count is 0.
    int below(int count) { return static_cast<int>(draw() * count); }
};

/// Chance from a generator: the same seed gives the same draws with every standard library.
class SeededChance : public Chance
{
public:
    explicit SeededChance(std::uint64_t seed) : _generator(seed) {}

    double draw() override;

private:
    std::mt19937_64 _generator;
};

} // namespace ivel::platform
