/*
 * Builds the title picture while the screen is constructed, so it is already drawn when enter()
 * adds the logo animation and the falling leaves. A tap on the background only requests the game
 * info; the way out of the title is chkAndGoGame(), which calls itself again until a video is
 * ready or its checks run out. Listeners and delayed calls hang on the visit, so they end with it.
 */
#include "game/screens/Intro.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/input/Touch.h"
#include "engine/text/TextField.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/HouseAdMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/SoundBtn.h"
#include "game/objects/ani/TitleAni.h"
#include "game/ui/PopMsg.h"
#include "game/util/Effect.h"
#include "game/util/Text.h"

namespace ivel {
namespace {

constexpr Point LOGO{57, -10};
constexpr Point TAP_TEXT{400, 370};
constexpr Point MORE_GAMES{0, 170};
constexpr float SOUND_MARGIN = 5;
constexpr Point LEAF_EMITTER{400, -10};
constexpr Rect VERSION_LABEL{680, 460, 120, 20};

constexpr Seconds LOGO_DELAY = 0.33s;
constexpr float PULSE_PER_FRAME = 6.f / FRAME_RATE;
constexpr float PULSE_DEPTH = 0.05f;

// The first check comes at once and the seventh leaves in any case, so the wait is at most six
// intervals, or 6 seconds.
constexpr int VIDEO_CHECKS = 7;
constexpr Seconds VIDEO_CHECK_INTERVAL = 1s;

} // namespace

Intro::Intro(Game& game) : Screen(game, {"intro"})
{
    drawGame();
}

void Intro::build()
{
    const auto background = add<Image>(Assets::getIntro().getTexture("intro0000"));
    background->setBlendMode(BlendMode::None);
    // The reference is enough because the visit, which owns this listener, is cleared before the
    // children are removed.
    background->onTouch(_visit, [&background = *background](const TouchEvent& event) {
        if (event.getTouch(background, TouchPhase::Began))
            ConnectMgr::getInstance().getGameInfo();
    });
    addTapText();
    addButtons();
    addVersionLabel();
}

void Intro::addTapText()
{
    const auto text = addAt<Image>(TAP_TEXT, Assets::getIntro().getTexture(langFrame("taptostart")));
    // With the pivot in the middle the text pulses about its centre, and TAP_TEXT says where that
    // centre lies. Rounding down keeps the pivot on whole pixels.
    text->setPivot(std::floor(text->width() / 2), std::floor(text->height() / 2));
    text->setTouchable(false);
    text->onFrame(_visit, [&text = *text, angle = 0.f]() mutable {
        angle += PULSE_PER_FRAME;
        // The scale swings between 0.95 and 1.05.
        text.setScale(1 + std::sin(angle) * PULSE_DEPTH);
    });
}

void Intro::addButtons()
{
    const auto moreGames = addAt<Button>(MORE_GAMES, Assets::getIntro().getTexture(langFrame("moreGamesM")));
    moreGames->onTriggered(_visit, [] { ConnectMgr::getInstance().linkMoreGames(); });

    _soundBtn = add<SoundBtn>(Assets::getIntro(), _visit);
    _soundBtn->setPosition(STAGE_WIDTH - _soundBtn->width() - SOUND_MARGIN, SOUND_MARGIN);
}

void Intro::addVersionLabel()
{
    const std::string version = "Ver. " + Run::settings().GAME_PUB + decimalText(Run::state().GAME_VERSION);
    const auto label = add<TextField>(VERSION_LABEL.width, VERSION_LABEL.height, version);
    label->setPosition(VERSION_LABEL.x, VERSION_LABEL.y);
    label->setTouchable(false);
}

void Intro::enter()
{
    _titleAni = std::make_shared<TitleAni>();
    _titleAni->setPosition(LOGO);
    _titleAni->setTouchable(false);
    // Index 1 is just above the background, which build() added first, and below the text and the
    // buttons.
    addChildAt(_titleAni, 1);
    _titleAni->init();
    _visit.after(LOGO_DELAY, [this] { _titleAni->ani(); });

    const auto leaves =
        std::make_shared<Effect>("ParticleConfigIntro", Assets::getIntro().getTexture("leafPS0000"), LEAF_EMITTER);
    // The leaves fall in front of the sound button but behind the version label, which was added
    // after it. This needs the button from build().
    addChildAt(leaves, getChildIndex(*_soundBtn) + 1);
    leaves->start();

    _chkAndGoCnt = 0;
    ConnectMgr::getInstance().chkVersion();
    SoundMgr::getInstance().playMusic(SoundMgr::BGM2);
}

void Intro::leave()
{
    // There is no animation if the screen is left before enter() has run.
    if (_titleAni)
        _titleAni->destroy();
    _titleAni.reset();
    _soundBtn.reset();
}

void Intro::chkAndGoGame()
{
    ++_chkAndGoCnt;
    // The count is raised before this test, so calls one to six may wait and the seventh goes on
    // without a video.
    if (!AdMgr::getInstance().havePreload() && _chkAndGoCnt < VIDEO_CHECKS) {
        _visit.after(VIDEO_CHECK_INTERVAL, [this] { chkAndGoGame(); });
        return;
    }
    HouseAdMgr::getInstance().hide();
    PopMsg::getInstance().hideLoading();
    SoundMgr::getInstance().stopAll();
    navigate(SaveMgr::getInstance().isSave() ? "introToGame" : "introToSetup");
}

} // namespace ivel
