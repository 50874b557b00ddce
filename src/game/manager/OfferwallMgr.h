#pragma once

#include "game/manager/SaveMgr.h"
#include "game/manager/StarMgr.h"

namespace ivel {

/// The offerwalls, and the stars that they pay.
// UNFINISHED
class OfferwallMgr : public Singleton<OfferwallMgr>
{
public:
    void init() { SaveMgr::getInstance().loadLvLocal(); }
    void igawStart() {}
    void igawEnd() {}
    void makeStar(int stars) { StarMgr::getInstance().makeReward(stars); }
    void showToast(const std::string& /*text*/) {}
    void showDAV() {}
    void showAdpop() {}
    void openNas(const std::string& /*userId*/) {}
};

} // namespace ivel
