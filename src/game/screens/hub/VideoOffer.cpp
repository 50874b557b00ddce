/*
 * Decides once, at the start of a visit, whether the video button shows. A press opens the popup
 * and hides the whole sprite, which stays hidden until start asks AdMgr again. The sparkle runs
 * from start to stop, whether or not the button shows.
 */
#include "game/screens/hub/VideoOffer.h"

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/Lang.h"
#include "game/manager/AdMgr.h"
#include "game/ui/PopMsg.h"
#include "game/util/Effect.h"

namespace ivel {

VideoOffer::VideoOffer()
{
    const TextureAtlas& atlas = Assets::getAdfree();
    _button = add<Button>(atlas.getTexture(langFrame("freeStarBtn")));
    _button->setScale(0.95f);
    _sparkle = add<Effect>("ParticleConfigBee7", atlas.getTexture("evtPs0000"), Point{40, 40});
}

void VideoOffer::start(Scope& visit)
{
    _button->onTriggered(visit, [this] {
        PopMsg::getInstance().init("ready_video_star");
        setVisible(false);
    });
    _sparkle->start();
    setVisible(AdMgr::getInstance().hasVideoAd() && AdMgr::getInstance().chkVideoDelay());
}

void VideoOffer::stop()
{
    _sparkle->stop();
}

} // namespace ivel
