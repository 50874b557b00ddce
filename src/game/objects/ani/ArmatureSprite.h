#pragma once

#include "engine/display/Sprite.h"

#include <string_view>

namespace ivel {

class Armature;

/// A sprite around one of the small armatures: what the title, the post, the level star and the guide have in common.
class ArmatureSprite : public Sprite
{
public:
    Armature& armature() const { return *_armature; }

protected:
    /// Begins hidden and still.
    explicit ArmatureSprite(std::string_view name, float scale = 1);

    /// The armature moves from now on, whenever somebody advances the shared clock.
    void joinClock();
    /// The same, and this sprite advances the clock in every frame.
    void driveClock();
    void leaveClock();

private:
    std::shared_ptr<Armature> _armature;
    Scope _driving;
};

} // namespace ivel
