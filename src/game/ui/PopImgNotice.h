#pragma once

#include "engine/render/Texture.h"
#include "game/manager/Sounds.h"
#include "game/ui/Popup.h"

namespace ivel {

class Game;

/// Shows the server's image notices, one after the other.
// UNFINISHED
class PopImgNotice : public Popup
{
public:
    PopImgNotice(Game& /*game*/, const Texture& /*closeButton*/, EffectSound /*opening*/, EffectSound /*closing*/) {}

    void initData(const std::string& /*picture*/, const std::string& /*action*/) {}
    void init() {}
};

} // namespace ivel
