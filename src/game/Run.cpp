#include "game/Run.h"

#include "engine/Engine.h"
#include "game/AssetEmbeds_1x.h"
#include "game/Assets.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/ExtItemMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/StarMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/PictureLoads.h"

namespace ivel {

/// The singletons, made from top to bottom and destroyed from bottom to top: each may use the engine and those above
/// it in its constructor and its destructor.
struct Run::Members
{
    Assets assets;
    PictureLoads pictureLoads;
    SoundMgr soundMgr;
    BoardMgr boardMgr;
    SaveMgr saveMgr;
    ConnectMgr connectMgr;
    ExtItemMgr extItemMgr;
    StarMgr starMgr;
    OfferwallMgr offerwallMgr;
    AdMgr adMgr;
    AniMgr aniMgr;
};

Run::Run(platform::Phone& phone, Settings settings, PixelSize screenSize)
    : _phone(phone), _settings(std::move(settings)), _engine(std::make_unique<Engine>(phone.keyboard, screenSize))
{
    _engine->fonts().registerFont("Verdana", AssetEmbeds_1x::get("Verdana").bytes);
    _members = std::make_unique<Members>();
}

Run::~Run()
{
    // What is on display may use the managers as it ends.
    _engine->stage().removeChildren();
    _engine->stageOverlay().removeChildren();
    _engine->overlay().removeChildren();
}

} // namespace ivel
