/*
 * Builds the whole stage tree in one go and then passes requests from screens, popups and managers
 * to the object concerned. The constructor fixes the banner height, makes Members, lays the masks
 * on top and only then hands the new objects to the managers. Popups are opened by a text key,
 * while screen changes are left to the switcher inside Members. Nothing is shown as the title
 * until init is called, which Main does once the splash is gone.
 */
#include "game/Game.h"

#include "engine/display/Image.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/extensions/ContactMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/HouseAdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/StarMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/StarBtn.h"
#include "game/root/LoadingSpinner.h"
#include "game/root/RatePrompt.h"
#include "game/root/ScreenSwitcher.h"
#include "game/screens/InBoard.h"
#include "game/screens/InCartoon.h"
#include "game/screens/InGame.h"
#include "game/screens/InPhoto.h"
#include "game/screens/InSetup.h"
#include "game/screens/InStage.h"
#include "game/screens/Intro.h"
#include "game/ui/PopAwards.h"
#include "game/ui/PopCaQueen.h"
#include "game/ui/PopCartoon.h"
#include "game/ui/PopImgNotice.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopNewGame.h"
#include "game/ui/PopQueen.h"
#include "game/ui/PopRandVote.h"
#include "game/ui/PopStar.h"
#include "game/ui/PopTip.h"
#include "game/ui/Tips.h"

namespace ivel {
namespace {

constexpr double HINT_SKIP_PROB = 0.7;
constexpr Point ADFREE_HOLDER{745, 55};
constexpr float ANDROID_LEVEL_POPUP_SHIFT = 70;
constexpr Point UPPER_MASK{-80, -75};
constexpr Point LOWER_MASK{-80, 555};

// Debug runs and runs without ads get 0. On Android a dp from 1 to 400 gives 44, so 360 gives 44
// and 401 gives 64. Elsewhere dp is taken as 0, which falls outside that range and gives 64.
int bannerHeight()
{
    constexpr int LOW = 44;
    constexpr int HIGH = 64;
    constexpr int SMALL_SCREEN_DP = 400;

    if (Run::settings().debug || !Run::settings().adFlag)
        return 0;
    const int dp = Run::isAndroid() ? ContactMgr::getInstance().getDp() : 0;
    return dp >= 1 && dp <= SMALL_SCREEN_DP ? LOW : HIGH;
}

/// Adds a popup that draws in stage coordinates and scales about the centre of the stage.
template <class Child>
std::shared_ptr<Child> addCentred(Game& game)
{
    // Position and pivot are the same point and cancel out at scale 1, so the popup's (0, 0) falls
    // on the stage's (0, 0). At other scales only the centre stays put.
    auto popup = game.addAt<Child>(STAGE_CENTRE, game);
    popup->setPivot(STAGE_CENTRE);
    return popup;
}

} // namespace

/// Made from top to bottom, which is also the order of drawing.
struct Game::Members
{
    template <class T>
    using Shared = std::shared_ptr<T>;

    // Must stay the first member: the initializers below run in order of declaration and add their
    // objects to it.
    Game& game;

    Shared<InGame> inGame = game.add<InGame>(game);
    Shared<InBoard> inBoard = game.add<InBoard>(game);
    Shared<InPhoto> inPhoto = game.add<InPhoto>(game);
    Shared<InStage> inStage = game.add<InStage>(game);
    Shared<InCartoon> inCartoon = game.add<InCartoon>(game);
    Shared<InSetup> inSetup = game.add<InSetup>(game);
    Shared<Intro> intro = game.add<Intro>(game);

    // The popups come after all the screens, so they are drawn above them.
    Shared<PopQueen> popQueen = addCentred<PopQueen>(game);
    Shared<PopCaQueen> popCaQueen = addCentred<PopCaQueen>(game);
    Shared<PopCartoon> popCartoon = addCentred<PopCartoon>(game);
    Shared<PopTip> popTip = game.addAt<PopTip>(STAGE_CENTRE);
    Shared<PopRandVote> popRandVote = addCentred<PopRandVote>(game);
    // Made without a parent, unlike its neighbours; a screen or popup adds it where it is needed.
    Shared<StarBtn> starBtn = std::make_shared<StarBtn>(game);
    Shared<PopStar> popStar = game.addAt<PopStar>(STAGE_CENTRE, game);
    Shared<PopMsg> popMsg = game.addAt<PopMsg>(STAGE_CENTRE, game);
    Shared<PopImgNotice> popImgNotice = game.addAt<PopImgNotice>(
        STAGE_CENTRE, Assets::getPopup().getTexture("xBtn0000"), PicturePopup::Sounds{SOUND_POP_OPEN, SOUND_POP_CLOSE});
    Shared<Sprite> adfreeHolder = game.addAt<Sprite>(ADFREE_HOLDER);
    // Lies above the screens and the popups made before it, but below popAwards, popNewGame, the
    // cover and the spinner, which are added later.
    Shared<Veil> veil = game.add<Veil>();
    Shared<PopAwards> popAwards = game.add<PopAwards>();
    Shared<PopNewGame> popNewGame = game.add<PopNewGame>();
    Shared<TransitionCover> cover = game.add<TransitionCover>();
    Shared<LoadingSpinner> spinner = game.add<LoadingSpinner>(*veil);
    Shared<HouseAdMgr> houseAds = game.add<HouseAdMgr>();
    // Stays null unless addMasks finds a banner height above 0.
    Shared<Image> adMask;

    RatePrompt ratePrompt;
    // Holds on to the cover and the screens by reference, so it has to be declared after them; it
    // is then also destroyed before them.
    ScreenSwitcher switcher{game, *cover, {*intro, *inSetup, *inGame, *inPhoto, *inStage, *inCartoon, *inBoard}};
};

Game::Game()
{
    // Set before Members is made, so that the constructors of screens and popups can already ask
    // adMaskY.
    Run::state().adMaskY = bannerHeight();
    // Until this assignment is done _members is null, so nothing made inside Members may call a
    // Game method that uses it from its constructor.
    _members = std::make_unique<Members>(*this);
    // A pivot of -70 puts the popup's own origin 70 units to the right of the stage centre.
    if (Run::isAndroid())
        _members->popStar->setPivot(-ANDROID_LEVEL_POPUP_SHIFT, 0);
    addMasks();

    // The managers receive objects that live in Members, so this has to follow its making.
    StarMgr::getInstance().init(*_members->starBtn);
    AdMgr::getInstance().setAdfreeBtn(*_members->adfreeHolder);
    AniMgr::getInstance().init(*_members->inGame, *_members->inStage, *_members->inCartoon);
    ConnectMgr::getInstance().setGame(*this, *_members->intro);
}

// Defined here because the unique_ptr can only delete Members where that type is complete.
Game::~Game() = default;

void Game::addMasks()
{
    if (Run::isIos()) {
        addAt<Image>(UPPER_MASK, Assets::getTexture("Bgmask"));
        // The same picture turned upside down: with a vertical scale of -1 it reaches upwards from
        // its position.
        addAt<Image>(LOWER_MASK, Assets::getTexture("Bgmask"))->setScaleY(-1);
    }
    if (adMaskY() > 0) {
        // Its top edge lies 44 or 64 units above STAGE_HEIGHT, and it stays hidden until onAdMask.
        _members->adMask = addAt<Image>({0, STAGE_HEIGHT - adMaskY()}, Assets::getTexture("Bgmask"));
        _members->adMask->setVisible(false);
    }
}

int Game::adMaskY()
{
    return Run::state().adMaskY;
}

void Game::init()
{
    _members->intro->initialize();
}

// The branches that call std::get directly throw std::bad_variant_access if a holds another type
// than the key calls for. "star" tests first and falls back to Asked, so it can be opened without
// an argument.
void Game::showCustomPopup(std::string_view key, const PopupArgument& a, const std::string& b)
{
    if (key == "newgame")
        _members->popNewGame->init();
    else if (key == "queen")
        _members->popQueen->init(std::get<BoardDataPtr>(a));
    else if (key == "caqueen")
        _members->popCaQueen->init(std::get<BoardDataPtr>(a));
    else if (key == "tip")
        showTip(std::get<std::string>(a));
    else if (key == "randvote")
        _members->popRandVote->init();
    else if (key == "star")
        _members->popStar->init(std::holds_alternative<StarOccasion>(a) ? std::get<StarOccasion>(a)
                                                                        : StarOccasion::Asked);
    else if (key == "award")
        _members->popAwards->init();
    else if (key == "notice_img_data")
        _members->popImgNotice->initData(std::get<std::string>(a), b);
    else if (key == "notice_img")
        _members->popImgNotice->init();
}

void Game::showTip(const std::string& kind)
{
    const Tip* tip = findTip(kind);
    // The chance is only tried for a known tip that is a hint. Other tips, and kinds that findTip
    // does not know, go straight on to popTip.
    const bool skipped = tip && tip->isHint && Run::chance(HINT_SKIP_PROB);
    if (!skipped)
        _members->popTip->init(kind);
}

void Game::showCartoonPopup(CartoonShowing showing)
{
    _members->popCartoon->init(std::move(showing));
}

void Game::hideCartoonPopup(bool animated)
{
    if (_members->popCartoon->visible())
        _members->popCartoon->hide(animated);
}

const std::shared_ptr<StarBtn>& Game::getStarBtn() const
{
    return _members->starBtn;
}

void Game::reinitStarBtn()
{
    // There may be no current screen, and then the button stays where it is.
    if (Screen* screen = _members->switcher.nowScreen())
        screen->reinitStarBtn();
}

void Game::showMk()
{
    _members->spinner->show();
}

void Game::hideMk()
{
    _members->spinner->hide();
}

void Game::onAdMask()
{
    // Null when the banner height is 0, so there is no band to show.
    if (_members->adMask)
        _members->adMask->setVisible(true);
}

void Game::actLevelup()
{
    _members->inGame->actLevelup();
}

void Game::saveFile(const Bitmap& picture)
{
    if (Run::isAndroid())
        _members->inPhoto->saveFile(picture);
}

InCartoon& Game::getInCartoon() const
{
    return *_members->inCartoon;
}

InBoard& Game::getInBoard() const
{
    return *_members->inBoard;
}

// Silences the sound only; Main stops the engine itself, right after this call.
void Game::pauseGame()
{
    SoundMgr::getInstance().pauseSound();
}

void Game::continueGame()
{
    SoundMgr::getInstance().continueSound();
}

void Game::linkScorePop()
{
    _members->ratePrompt.perhapsAsk();
}

} // namespace ivel
