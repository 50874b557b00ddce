#pragma once

#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "game/Assets.h"

namespace ivel {

/// A particle effect that can be used without asking whether it exists: under software rendering it is an empty sprite.
///
///     _sparkle = add<Effect>("ParticleConfigSelect", Assets::getPopup().getTexture("starPS0000"), Point{0, 160});
class Effect : public Sprite
{
public:
    Effect(std::string_view config, const Texture& texture, Point emitter = {})
        : _particles(Assets::createParticles(config, texture, emitter))
    {
        setTouchable(false);
        if (_particles)
            addChild(_particles);
    }

    /// Emits for a while, or until it is stopped.
    void start(Seconds duration = Seconds::max())
    {
        if (_particles)
            _particles->start(duration);
    }

    /// The particles under way live on, unless they are cleared.
    void stop(bool clear = false)
    {
        if (_particles)
            _particles->stop(clear);
    }

    void setEmitter(Point emitter)
    {
        if (_particles)
            _particles->setEmitter(emitter);
    }

    bool isEmitting() const { return _particles && _particles->isEmitting(); }

private:
    std::shared_ptr<ParticleSystem> _particles;
};

} // namespace ivel
