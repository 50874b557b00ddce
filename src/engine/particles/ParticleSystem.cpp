/*
 * Simulates and paints particles in fixed frame steps. Each frame moves the living particles,
 * removes the expired ones and then, while emitting, adds those that are due. A particle's random
 * values are drawn once at birth; painting only blends between its start and end values by age.
 * Stopping ends the emission, but the frame handler goes on moving the rest.
 */
#include "engine/particles/ParticleSystem.h"

#include <numbers>

namespace ivel {

namespace {

constexpr auto STEP = static_cast<float>(FRAME_TIME.count());
constexpr float RADIANS_A_DEGREE = std::numbers::pi_v<float> / 180;

} // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, Texture texture, Point emitter)
    : _config(config), _texture(std::move(texture)), _emitter(emitter)
{
    // Emission stops at this count, so the list never has to grow beyond the reserve.
    _particles.reserve(config.count);
    setTouchable(false);
    setBlendMode(config.additive ? BlendMode::Add : BlendMode::Normal);
    onFrame(lifetime(), [this] { advance(); });
}

void ParticleSystem::stop(bool clear)
{
    _emitFor = 0s;
    if (clear)
        _particles.clear();
}

void ParticleSystem::paint(Painter& painter, const PaintState& state) const
{
    // Puts the texture's middle on the particle's position, so that it turns and scales about its
    // centre.
    const Matrix centred = Matrix::translation({-_texture.width() / 2, -_texture.height() / 2});
    PaintState own = state;
    for (const Particle& particle : _particles) {
        // Stays below 1, since particles that reach their life are erased in the same frame.
        const float t = particle.age / particle.life;
        const auto channel = [&](std::size_t i) {
            // Spreads can carry a channel out of range: 0.9 with spread 0.3 may draw 1.2.
            return std::clamp(std::lerp(particle.startColor[i], particle.endColor[i], t), 0.f, 1.f);
        };
        const auto byte = [&](std::size_t i) { return static_cast<Rgb>(channel(i) * 255); };
        // Size is the drawn width: 16 for a 32-wide texture gives scale 0.5, for the height too. A
        // size below 0 draws as 0.
        const float scale = std::max(0.f, std::lerp(particle.startSize, particle.endSize, t)) / _texture.width();
        own.matrix = state.matrix * Matrix::placing(particle.position, particle.rotation, scale, scale) * centred;
        own.alpha = state.alpha * channel(3);
        painter.paint(own, _texture, byte(0) << 16 | byte(1) << 8 | byte(2));
    }
}

void ParticleSystem::advance()
{
    for (Particle& particle : _particles) {
        const Point velocity = particle.velocity;
        // The velocity turned a quarter, at length 1 times the swirl. The floor of 1 avoids
        // dividing by zero and weakens the swirl of slow particles.
        const Point sideways = Point{-velocity.y, velocity.x} * (particle.swirl / std::max(velocity.length(), 1.f));
        particle.velocity = velocity + (_config.gravity + sideways) * STEP;
        particle.position = particle.position + particle.velocity * STEP;
        particle.rotation += particle.spin * STEP;
        particle.age += STEP;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!isEmitting())
        return;
    _emitFor -= FRAME_TIME;
    // Count over mean life is the rate that keeps the number up: 100 particles of 2 seconds need
    // 50 a second, so a step of 0.02 would owe one. What is owed is paid off even when the system
    // is full, so no burst follows later.
    for (_owed += static_cast<float>(_config.count) / _config.life.value * STEP; _owed >= 1; --_owed)
        if (numParticles() < _config.count)
            emit();
}

void ParticleSystem::emit()
{
    const float angle = draw(_config.angle) * RADIANS_A_DEGREE;
    const auto shade = [this](const ParticleConfig::Shade& channels) {
        return std::array{draw(channels[0]), draw(channels[1]), draw(channels[2]), draw(channels[3])};
    };
    // The emitter's coordinates serve as the middle and the area as the spread, so an area of 10
    // reaches 10 to either side.
    _particles.push_back({.position = {draw({_emitter.x, _config.area.x}), draw({_emitter.y, _config.area.y})},
                          .velocity = Point{std::cos(angle), std::sin(angle)} * draw(_config.speed),
                          .swirl = draw(_config.swirl),
                          .age = 0,
                          .life = draw(_config.life),
                          .rotation = draw(_config.rotation) * RADIANS_A_DEGREE,
                          .spin = draw(_config.spin) * RADIANS_A_DEGREE,
                          .startSize = draw(_config.startSize),
                          .endSize = draw(_config.endSize),
                          .startColor = shade(_config.startColor),
                          .endColor = shade(_config.endColor)});
}

float ParticleSystem::draw(ParticleConfig::Varied varied)
{
    return varied.value + varied.spread * std::uniform_real_distribution<float>(-1, 1)(_random);
}

} // namespace ivel
