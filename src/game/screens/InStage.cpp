/*
 * Moves the dance screen between editing and showing. Editing means that the buttons listen
 * through the View's editing scope; startShow() hands over to DanceShow, and lockEditing(),
 * hideEditing() and resumeEditing() take the controls out of use and bring them back. The View
 * lasts for one visit, from build() to leave(), while the turn of the music is kept beyond it.
 */
#include "game/screens/InStage.h"

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/StarMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ani/CharSp.h"
#include "game/screens/stage/Choreographer.h"
#include "game/screens/stage/StageScene.h"
#include "game/ui/PopMsg.h"

namespace ivel {

namespace {

constexpr Point BACK_PLACE{622, 6};
constexpr Point START_PLACE{586, 88};
/// Below the level star, clear of the dance list; the show leaves the corner free, but the button stays put.
constexpr Point EVENT_BUTTON_PLACE{48, 145};
constexpr float RANDOM_X = 4;
constexpr float RESET_X = 91;
constexpr float FRIEND_X = 589;
constexpr Point RANDOM_STAR_OFFSET{30, 30};

} // namespace

// The parts of one visit. The characters are shared with other screens and merely borrowed.
struct InStage::View
{
    std::shared_ptr<CharSp> chars;
    std::shared_ptr<StageScene> scene;
    /// Everything that a show hides.
    std::shared_ptr<Sprite> controls;
    std::shared_ptr<Button> backBtn;
    std::shared_ptr<Button> friBtn;
    std::shared_ptr<Button> randomBtn;
    std::shared_ptr<Button> resetBtn;
    std::shared_ptr<Button> startBtn;
    std::shared_ptr<Choreographer> choreographer;
    std::shared_ptr<DanceShow> show;
    // Shorter than the visit: it holds the button handlers, is cleared for a show and filled again
    // by listen().
    Scope editing;
};

InStage::InStage(Game& game) : Screen(game, {"stage"}) {}

// Defined here, where View is complete, as its unique_ptr needs for deleting it.
InStage::~InStage() = default;

void InStage::danceFinished()
{
    // The call can arrive when no visit is on, and then there is no choreographer to move along.
    if (_view)
        _view->choreographer->nextDragBar();
}

void InStage::build()
{
    _view = std::make_unique<View>();
    View& view = *_view;
    view.chars = AniMgr::getInstance().getCharSp();
    view.scene = add<StageScene>();
    view.controls = add<Sprite>();

    const TextureAtlas& atlas = Assets::getStage();
    // Places a button by its own height, so that the lower edges line up on top of the banner
    // strip whatever the pictures measure.
    const auto addToBottomRow = [&](float x, std::string_view picture) {
        auto button = view.controls->add<Button>(atlas.getTexture(langFrame(picture)));
        button->setPosition(x, STAGE_HEIGHT - static_cast<float>(Game::adMaskY()) - button->height());
        return button;
    };
    view.backBtn = view.controls->addAt<Button>(BACK_PLACE, atlas.getTexture("backBtn0000"));
    view.friBtn = addToBottomRow(FRIEND_X, "friendBtn");
    view.randomBtn = addToBottomRow(RANDOM_X, "randomBtn");
    view.resetBtn = addToBottomRow(RESET_X, "resetBtn");
    view.startBtn = view.controls->addAt<Button>(START_PLACE, atlas.getTexture(langFrame("startShow")));
    // Placed inside the controls and so hidden along with them, whereas the show below is a child
    // of the screen and stays visible.
    view.choreographer = view.controls->add<Choreographer>(*view.chars);

    DanceShow::Host& host = *this;
    view.show = add<DanceShow>(host, *view.chars, *view.scene, *view.choreographer, BACK_PLACE);
}

// The characters are seated in the scene and set to dance mode before the choreographer rewinds.
// The dance begins only after 2.5 s, while the buttons already listen.
void InStage::enter()
{
    _view->scene->seat(_view->chars);
    _view->chars->init(false, false, CharSp::CHAR_MODE_DANCE);
    listen();
    _view->choreographer->rewind();
    _visit.after(2.5s, [this] { _view->choreographer->chkAndStartDance(); });
    _view->choreographer->slideIn(_visit);
    askForTip("stage", "tipStage");
    takeStarBtn();
    AdMgr::getInstance().isAdoru();
    AdMgr::getInstance().moveAdfreeBtn(EVENT_BUTTON_PLACE, _visit);
}

void InStage::leave()
{
    // The show is given up first, while the characters and the scene it works with are still in
    // place. The characters then leave the scene and return to the origin before the View goes.
    _view->show->abandon();
    _view->chars->destroy();
    _view->chars->removeFromParent();
    _view->chars->setPosition(0, 0);
    _view.reset();
}

// Drops the handlers but leaves the controls on show; hideEditing() is the separate step that
// takes them out of sight.
void InStage::lockEditing()
{
    _view->editing.clear();
}

void InStage::hideEditing()
{
    _view->controls->setVisible(false);
}

void InStage::resumeEditing(bool afterOwnShow)
{
    _view->controls->setVisible(true);
    // Relies on lockEditing() having cleared the scope before; otherwise a press would be handled
    // twice.
    listen();
    if (afterOwnShow)
        _game.showCustomPopup("tip", "end_stage");
    _game.linkScorePop();
}

// Answers the current track and stores the other one for the next call: DANCE_MUSIC0 is answered
// while DANCE_MUSIC1 is stored, then the reverse.
int InStage::nextDanceTrack()
{
    const bool first = _musicNum == SoundMgr::DANCE_MUSIC0;
    return std::exchange(_musicNum, first ? SoundMgr::DANCE_MUSIC1 : SoundMgr::DANCE_MUSIC0);
}

// The handlers may capture the View by reference because their scope is a member of it and ends
// with it.
void InStage::listen()
{
    View& view = *_view;
    view.choreographer->listen(view.editing);
    view.backBtn->onTriggered(view.editing, [this] { goBack(); });
    view.startBtn->onTriggered(view.editing, [this] { startShow(); });
    view.resetBtn->onTriggered(view.editing, [&view] { view.choreographer->resetDance(); });
    view.randomBtn->onTriggered(view.editing, [&view] {
        view.choreographer->setRandDance();
        // The star starts 30 right of and below the button's corner, so at x 34 for a button at 4.
        StarMgr::getInstance().makeStar(view.randomBtn->position() + RANDOM_STAR_OFFSET, StarMgr::DANCE_RANDOM);
    });
    view.friBtn->onTriggered(view.editing, [&view] {
        SoundMgr::getInstance().playSound(SOUND_CLICK);
        view.show->chkMoveFriend();
    });
}

void InStage::goBack()
{
    SaveMgr::getInstance().saveLocal();
    SoundMgr::getInstance().stopAll();
    SoundMgr::getInstance().playSound(SOUND_CLICK);
    navigate("stageToGame");
}

void InStage::startShow()
{
    // With no dance chosen, the player gets a message, and nothing is saved, sent or started.
    if (_view->choreographer->isEmpty()) {
        PopMsg::getInstance().init("dance_more");
        return;
    }
    // The choreography is saved on the device and its JSON handed to ConnectMgr before the show
    // takes over.
    SaveMgr::getInstance().saveLocal();
    ConnectMgr::getInstance().saveData(_view->chars->getWebJSON());
    SoundMgr::getInstance().playSound(SOUND_LOOK);
    _view->show->readyDance();
}

} // namespace ivel
