#pragma once

#include "engine/display/Sprite.h"
#include "game/Singleton.h"
#include "game/net/Replies.h"

namespace ivel {

/// The title's banner for the maker's other games.
// UNFINISHED
class HouseAdMgr : public Sprite, public Singleton<HouseAdMgr>
{
public:
    void init(const std::vector<HouseAdRow>& /*rows*/, const std::string& /*path*/, int /*seconds*/,
              double /*alertProb*/)
    {}
    void hide() {}
};

} // namespace ivel
