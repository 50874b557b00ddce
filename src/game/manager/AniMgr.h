#pragma once

#include "engine/armature/ArmatureClock.h"
#include "engine/armature/ArmatureFactory.h"
#include "game/Singleton.h"
#include "game/objects/ani/CharHosts.h"

namespace ivel {

class CharSp;

/// Owns the armature factory, the clock that all armatures share, and the one container of the characters.
/// The characters' art is large, so it is loaded only when the first screen asks for them.
class AniMgr : public Singleton<AniMgr>
{
public:
    AniMgr();

    /// Loads the small armatures, and keeps the screens that the characters will call back.
    void init(CharHub& hub, CharStage& stage, CharCartoon& cartoon);

    ArmatureFactory& getFactory() { return _factory; }
    ArmatureClock& clock() { return _clock; }

    /// A screen shows it with `addChild(getCharSp())`, and so takes it from the screen before.
    const std::shared_ptr<CharSp>& getCharSp();

private:
    void parseChar();

    ArmatureFactory _factory;
    ArmatureClock _clock;
    std::optional<CharHosts> _hosts;
    std::shared_ptr<CharSp> _charSp;
};

} // namespace ivel
