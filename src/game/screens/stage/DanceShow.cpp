/*
 * Runs a show as a chain of timed steps, for the player's own characters or for a friend's.
 * readyDance darkens the stage, startDance sets the scene, standBy brings in the music and
 * realStartDance starts the dance and the clock, which leads to the ending. Each step schedules
 * the next in _phase, so clearing _phase cancels whatever was still to come. stopDance breaks in
 * at any step, and realStopDance puts the editor back. Whether _friends is active decides which
 * buttons show and how the ending finishes.
 */
#include "game/screens/stage/DanceShow.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/StopTimerBtn.h"
#include "game/objects/ani/CharSp.h"
#include "game/screens/stage/Choreographer.h"
#include "game/screens/stage/ShowStar.h"
#include "game/screens/stage/StageScene.h"
#include "game/util/Effect.h"

namespace ivel {

namespace {

constexpr Seconds FADE = 0.5s;
constexpr auto PLAY_TIME = 20s;
constexpr auto TIMER_INTERVAL = 100ms;
// 20 s in steps of 100 ms make 200 ticks.
constexpr int TICKS = PLAY_TIME / TIMER_INTERVAL;

constexpr Point NAME_PLATE_PLACE{80, 4};
constexpr Point NAME_PLACE{13, 24};
constexpr Point STOP_PLACE{744, 56};
constexpr float CORNER_GAP = 4;

} // namespace

DanceShow::DanceShow(Host& host, CharSp& chars, StageScene& scene, Choreographer& choreographer, Point backPlace)
    : _host(host), _chars(chars), _scene(scene), _choreographer(choreographer)
{
    const TextureAtlas& atlas = Assets::getStage();
    _flashes = add<Effect>("ParticleConfigPhoto", atlas.getTexture("flashPS0000"), STAGE_CENTRE);
    _bursts = add<Effect>("ParticleConfigEff1", atlas.getTexture("stageEffPS0000"));
    buildNamePlate();
    // Added before the buttons, so it covers the stage, the effects and the name plate but leaves
    // the buttons above it.
    _mk = add<Quad>(STAGE_WIDTH, STAGE_HEIGHT, BLACK);
    _mk->setVisible(false);

    _friLowBtn = add<Button>(atlas.getTexture(langFrame("friendBtn")));
    _friLowBtn->setPosition(STAGE_WIDTH - _friLowBtn->width() - CORNER_GAP,
                            STAGE_HEIGHT - static_cast<float>(Game::adMaskY()) - _friLowBtn->height() - CORNER_GAP);
    _friLowBtn->onTriggered(lifetime(), [this] { nextFriend(); });
    _friBackBtn = addAt<Button>(backPlace, atlas.getTexture("backBtn0000"));
    _friBackBtn->onTriggered(lifetime(), [this] {
        SoundMgr::getInstance().playSound(SOUND_CLICK);
        stopDance();
    });
    showFriendButtons(false);

    _stopBtn = addAt<StopTimerBtn>(STOP_PLACE, [this] { stopDance(); });
    _danceStar = add<ShowStar>([this](Point place) { burstAt(place); });
}

void DanceShow::readyDance()
{
    _phase.clear();
    _mk->setVisible(true);
    _mk->setAlpha(0);
    fadeCover(1);
    fadeMusic(1, 0);
    // The cover needs half a second to turn black, so the stage is fully dark when startDance
    // changes it.
    _phase.after(1s, [this] { startDance(); });

    _host.lockEditing();
    // A friend's show can follow another without realStopDance in between. The old listener has to
    // go, or one touch would set off two bursts.
    _coverTouches.clear();
    _mk->onTouch(_coverTouches, [this](const TouchEvent& event) {
        if (const Touch* touch = event.getTouch(*_mk, TouchPhase::Began)) {
            burstAt(touch->position);
            SoundMgr::getInstance().playSound(SOUND_CLICK);
        }
    });
}

void DanceShow::stopDance()
{
    _phase.clear();
    _danceStar->stop();
    _stopBtn->hide();
    showFriendButtons(false);
    fadeCover(1);
    // Starts from the present volume, as the music may be in the middle of a fade.
    fadeMusic(SoundMgr::getInstance().mVolume(), 0);
    _scene.sparkles().stop();
    _flashes->stop();
    // Waits for the cover to turn black, so that the change back to the editor is not seen.
    _phase.after(FADE, [this] { realStopDance(); });
}

void DanceShow::chkMoveFriend()
{
    // Without a friend at hand, more are asked for and the same attempt is made again when the
    // answer comes.
    if (_friends.takeNext()) {
        readyDance();
        return;
    }
    // A show that begins meanwhile ends the phase, and with it the wait.
    ConnectMgr::getInstance().getRandData({_phase, [this] {
                                               if (_friends.takeNext())
                                                   readyDance();
                                               else if (_friends.active())
                                                   stopDance();
                                           }});
}

// Puts back what would outlast the show: the friend's looks and a volume that a fade may have left
// low.
void DanceShow::abandon()
{
    _friends.restore();
    SoundMgr::getInstance().setMVolume(1);
}

void DanceShow::buildNamePlate()
{
    _namePlate = addAt<Sprite>(NAME_PLATE_PLACE);
    _namePlate->setTouchable(false);
    _namePlate->setVisible(false);
    _namePlate->add<Image>(Assets::getStage().getTexture(langFrame("stageNameBg")));
    const TextFormat format{
        .font = langFont(), .size = byLang(18.f, 16.f, 18.f), .color = WHITE, .bold = true, .wrap = false};
    _name = _namePlate->addAt<TextField>(NAME_PLACE, 210, 30, "", format);
    _name->setFilter(Glow{.blur = 1.5f});
}

void DanceShow::startDance()
{
    // The cover is still black at this moment, so the changes below are made out of sight and
    // appear as it clears.
    fadeCover(0);
    _host.hideEditing();
    if (_friends.active()) {
        _friends.putOn();
        _name->setText(_friends.nick());
        _namePlate->setVisible(true);
    }
    // Holds until realStartDance. Without it, a call to nextDragBar during the opening would start
    // the dance early.
    _choreographer.setWaiting(true);
    _chars.changeDanceAll(DanceQueue::NEUTRAL);
    _scene.showWideView();
    _scene.setConcert(true);
    _scene.sparkles().start();
    _flashes->start();
    // Has to come before the applause, which it would otherwise silence.
    SoundMgr::getInstance().stopAll();
    SoundMgr::getInstance().playSound(SOUND_CLAP2, SoundMgr::ENDLESS);
    _phase.after(1.5s, [this] { standBy(); });
}

void DanceShow::standBy()
{
    _chars.changeDanceAll(DanceQueue::STAND_BY);
    SoundMgr::getInstance().playMusic(_host.nextDanceTrack());
    fadeMusic(0, 1);
    _phase.after(2s, [this] { realStartDance(); });
}

void DanceShow::realStartDance()
{
    _scene.startCameraWalk();
    _choreographer.setWaiting(false);
    // Follows setWaiting(false), since all slots would still count as empty before it. The step of
    // 0 lets the first slot itself be chosen.
    _choreographer.nextDragBar(0, 0);
    if (_friends.active())
        showFriendButtons(true);
    else
        _stopBtn->init();
    _ticks = 0;
    _stopBtn->setTime(0);
    _phase.every(TIMER_INTERVAL, [this] { updatePlayTime(); });
    _danceStar->start(!_friends.active());
}

void DanceShow::updatePlayTime()
{
    // Counts up before dividing, so tick 50 shows 0.25 and the last one exactly 1.
    _stopBtn->setTime(static_cast<float>(++_ticks) / TICKS);
    if (_ticks == TICKS)
        gotoEnding();
}

void DanceShow::gotoEnding()
{
    // Ends the ticking as well, so the ending is reached once.
    _phase.clear();
    _stopBtn->hide();
    fadeCover(1);
    fadeMusic(1, 0);
    _scene.stopCamera();
    _phase.after(FADE, [this] { showEnding(); });
}

void DanceShow::showEnding()
{
    _danceStar->stop();
    _danceStar->hide();
    fadeCover(0);
    _scene.showWideView();
    SoundMgr::getInstance().playSound(SOUND_CLAP3);
    _chars.showEnding();
    // The player's own show closes by itself. A friend's stays at its ending until one of the two
    // friend buttons is pressed.
    if (!_friends.active())
        _phase.after(5s, [this] { stopDance(); });
}

void DanceShow::realStopDance()
{
    fadeCover(0);
    // Kept in _phase, so that a show begun during this half second cancels it and does not lose
    // its cover.
    _phase.after(FADE, [this] { _mk->setVisible(false); });
    _coverTouches.clear();
    _namePlate->setVisible(false);

    // Read before restore, which may change the answer.
    const bool ownShow = !_friends.active();
    _friends.restore();
    _host.resumeEditing(ownShow);
    _chars.restoreDance();
    // Draws the slots from the characters' choreography, so it comes after restoreDance. It also
    // lifts the waiting, in case the show was stopped during its opening.
    _choreographer.rewind();
    _scene.setConcert(false);
    _scene.showRestingView();

    SoundMgr::getInstance().stopAll();
    SoundMgr::getInstance().playMusic(SoundMgr::BGM1);
    fadeMusic(0, 1);
    // The step is 0 and the bar is at the first slot, so the preview begins with the first filled
    // one.
    _phase.after(1s, [this] { _choreographer.chkAndStartDance(); });
    _phase.after(0.4s, [] { AdMgr::getInstance().showFullBanner(); });
}

void DanceShow::nextFriend()
{
    // Must precede chkMoveFriend, which puts its request or the next show's first step into
    // _phase.
    _phase.clear();
    _danceStar->stop();
    showFriendButtons(false);
    _chars.restoreDance();
    _scene.showRestingView();
    AdMgr::getInstance().showFullBanner(AdMgr::getInstance().full_banner_prob2());
    chkMoveFriend();
}

void DanceShow::showFriendButtons(bool visible)
{
    _friBackBtn->setVisible(visible);
    _friLowBtn->setVisible(visible);
}

void DanceShow::fadeCover(float alpha)
{
    // Belongs to the lifetime and not to _phase, as clearing the phase would leave the cover half
    // faded.
    lifetime().tween(*_mk, FADE, {.alpha = alpha});
}

void DanceShow::fadeMusic(float from, float to)
{
    SoundMgr& sound = SoundMgr::getInstance();
    // Set at once, so the volume is right even before the tween's first step.
    sound.setMVolume(from);
    lifetime().tweenValue(&sound, from, to, FADE, [&sound](float volume) { sound.setMVolume(volume); });
}

void DanceShow::burstAt(Point place)
{
    _bursts->setEmitter(place);
    _bursts->start(0.1s);
}

} // namespace ivel
