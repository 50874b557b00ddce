#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/particles/ParticleConfig.h"

#include <random>
#include <vector>

namespace ivel {

/// An emitter and its particles. It moves with the frames of its stage, takes no touches and has no extent.
/// It draws from a generator of its own, so that decoration never changes what the game's chance brings.
class ParticleSystem : public DisplayObject
{
public:
    ParticleSystem(const ParticleConfig& config, Texture texture, Point emitter = {});

    Point emitter() const { return _emitter; }
    void setEmitter(Point emitter) { _emitter = emitter; }

    /// Emits for a while, or until it is stopped.
    void start(Seconds duration = Seconds::max()) { _emitFor = duration; }
    /// The particles under way live on, unless they are cleared.
    void stop(bool clear = false);

    bool isEmitting() const { return _emitFor > 0s; }
    int numParticles() const { return static_cast<int>(_particles.size()); }

protected:
    std::optional<Rect> boundsUnder(const Matrix&) const override { return std::nullopt; }
    void paint(Painter& painter, const PaintState& state) const override;

private:
    struct Particle
    {
        Point position;
        Point velocity;
        float swirl;
        float age;
        float life;
        float rotation;
        float spin;
        float startSize;
        float endSize;
        std::array<float, 4> startColor;
        std::array<float, 4> endColor;
    };

    void advance();
    void emit();
    float draw(ParticleConfig::Varied varied);

    ParticleConfig _config;
    Texture _texture;
    Point _emitter;
    Seconds _emitFor{};
    /// Particles that are due, with the fraction left over from earlier frames.
    float _owed = 0;
    std::minstd_rand _random;
    std::vector<Particle> _particles;
};

} // namespace ivel
