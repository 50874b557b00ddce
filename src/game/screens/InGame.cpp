/*
 * Drives visits to the dressing room. build() lays out backdrop, buttons and wardrobe, enter()
 * borrows the shared characters from AniMgr and starts the arrival, and leave() gives them back at
 * normal size. Listeners, tweens and timers hang on _visit; the event button has a scope of its
 * own, because a zoom takes it away and puts it back within one visit. Backdrop and wardrobe are
 * made anew for a visit, while the post and the video offer are kept from the first arrival on.
 */
#include "game/screens/InGame.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/StarMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharSp.h"
#include "game/screens/hub/EventPost.h"
#include "game/screens/hub/VideoOffer.h"
#include "game/util/Tap.h"

namespace ivel {
namespace {

// Characters and backdrop share this centre, so both grow away from the same spot. A point 100
// right of it, at x 380, moves to 460 on the characters and to 430 on the backdrop.
constexpr Point ZOOM_CENTRE{280, 100};
constexpr float CHARACTER_ZOOM = 1.8f;
/// The room is further away, and grows less.
constexpr float BACKDROP_ZOOM = 1.5f;
constexpr Seconds ZOOM_TIME = 0.3s;

/// Until the cover of the screen switch has lifted.
constexpr Seconds ARRIVAL_DELAY = 0.7s;

constexpr Point NAME_PLATE{158, 2};
/// The event button's centre, in the top bar between the name plate's pencil and the tabs, left of the new mark of
/// the top tab: above the dolls' heads, where only the tallest hats and hair of the doll on the right reach, and those
/// reach the pencil further. Only a button smaller than the others fits there.
constexpr Point EVENT_BUTTON_PLACE{481, 26};
constexpr float EVENT_BUTTON_SCALE = 0.5f;
constexpr float COLUMN_X = 6;
constexpr float COLUMN_SCALE = 0.95f;
constexpr float SMALL_SCALE = 0.9f;

struct Door
{
    std::string_view picture;
    float y;
    std::string_view navigationId;
};

constexpr auto DOORS = std::to_array<Door>({
    {"cameraBtn0000", 316, "gameToPhoto"},
    {"stageBtn0000", 372, "gameToStage"},
    {"cartoonBtn0000", 426, "gameToCartoon"},
});

CharSp& characters()
{
    return *AniMgr::getInstance().getCharSp();
}

// Lifts a place by the height of the banner strip: with a strip of 50, a button meant for y 316
// stands at 266. Only y changes.
Point aboveBanner(float x, float y)
{
    return {x, y - static_cast<float>(Game::adMaskY())};
}

// With pivot and position equal and scale 1, the object is drawn exactly where it would be without
// a pivot, so a zoom has to tween the scale alone. A centre of {0, 0} undoes the arrangement.
void turnAbout(DisplayObject& object, Point centre)
{
    object.setPivot(centre);
    object.setPosition(centre);
    object.setScale(1);
}

bool playerIsQueen()
{
    const BoardDataPtr queen = BoardMgr::getInstance().getWeekQueen();
    return queen && queen->id == Run::state().DEVICE_ID;
}

// Falls back to a fixed picture when the atlas has none for the current language.
std::string gameListPicture()
{
    const std::string picture = langFrame("gameListBtn");
    return Assets::getAtlas().contains(picture) ? picture : "gameListBtn0001";
}

} // namespace

InGame::InGame(Game& game) : Screen(game, {"game"}), _entryFlow(game) {}

void InGame::actLevelup()
{
    // The wardrobe is gone between visits, since leave() drops it, so visibility is checked before
    // it is touched. Selecting the category that is already open lists it again.
    if (visible())
        _wardrobe->selectCate(_wardrobe->nowCate());
}

void InGame::setLookScale(bool zoomedIn)
{
    // The exchange stores the new state and answers the old one; asking for the state already held
    // ends here, without restarting the tweens.
    if (std::exchange(_lookScaleBic, zoomedIn) == zoomedIn)
        return;
    const Ease ease = zoomedIn ? Ease::CircOut : Ease::QuadOut;
    // Zoomed, the dolls fill the room, and the offer waits out of sight until they are back at their size.
    _eventButtonPlace.clear();
    AdMgr::getInstance().tuckAdfreeBtn(_eventButtonPlace);
    _visit.tween(characters(), ZOOM_TIME,
                 {.scale = zoomedIn ? CHARACTER_ZOOM : 1,
                  .ease = ease,
                  .onComplete = zoomedIn ? std::function<void()>() : [this] { placeEventButton(); }});
    _visit.tween(*_backdrop, ZOOM_TIME, {.scale = zoomedIn ? BACKDROP_ZOOM : 1, .ease = ease});
}

void InGame::placeEventButton()
{
    // Lets go of the former placement first, so that repeated calls never hold two at once.
    _eventButtonPlace.clear();
    AdMgr::getInstance().moveAdfreeBtn(EVENT_BUTTON_PLACE, _eventButtonPlace, EVENT_BUTTON_SCALE);
}

void InGame::showCustomPopup(std::string_view key, const PopupArgument& a)
{
    _game.showCustomPopup(key, a);
}

void InGame::selectionChanged()
{
    if (visible())
        _wardrobe->chkAllSelect();
}

// The backdrop goes in before the buttons and the wardrobe, because takeCharacters() later slips
// the characters in directly above it and thus below all the rest.
void InGame::build()
{
    _backdrop = add<Image>(Assets::getAtlas().getTexture("stageBg0000"));
    _backdrop->setBlendMode(BlendMode::None);
    turnAbout(*_backdrop, ZOOM_CENTRE);
    addButtons();
    _wardrobe = add<Wardrobe>(*this, _colors);
}

// The order matters: the characters come first, the post and video must exist before
// _video->start(), and the wardrobe gets the arrival delay so that it waits for the screen switch.
void InGame::enter()
{
    takeCharacters();
    // The nickname is known only once the characters have read the outfit file.
    addNamePlate();
    _wardrobe->start(_visit, ARRIVAL_DELAY);
    addPostAndVideo();
    placeEventButton();
    _entryFlow.openPopups();
    takeStarBtn();
    _entryFlow.startAds();
    _video->start(_visit);
}

void InGame::leave()
{
    // Post and video are made together, so one check covers both.
    if (_post) {
        _post->destroy();
        _video->stop();
    }
    // Other screens use the same characters and may set no more than a position, as the photo
    // studio does. A pivot or zoom left on them would shift or enlarge them there.
    turnAbout(characters(), {0, 0});
    characters().destroy();
    // The next visit begins at scale 1. Were the flag still set, the first press of the look
    // button would zoom out from there and seem to do nothing.
    _lookScaleBic = false;
    _eventButtonPlace.clear();
    _backdrop.reset();
    _wardrobe.reset();
}

void InGame::addNamePlate()
{
    const TextureAtlas& atlas = Assets::getAtlas();
    onRelease(*addAt<Image>(NAME_PLATE, atlas.getTexture("nameBg0000")), _visit, [this] { goToSetup(); });
    if (playerIsQueen())
        addAt<Image>(NAME_PLATE + Point{-14, -1}, atlas.getTexture("winMarkS0000"))->setTouchable(false);

    const TextFormat format{.font = langFont(), .size = 18, .color = WHITE, .bold = true, .wrap = false};
    const auto nickname =
        addAt<TextField>(NAME_PLATE + Point{30, 6}, 220, 30, SaveMgr::getInstance().getNick(), format);
    nickname->setFilter(Glow{.color = 0x5E2C7A, .blur = 2});
    // Lets taps on the name fall through to the plate beneath, which opens the setup.
    nickname->setTouchable(false);

    addButton("modifyBtn0000", NAME_PLATE + Point{250, -1}, 1, [this] {
        SaveMgr::getInstance().saveLocal();
        goToSetup();
    });
}

void InGame::addButtons()
{
    addButton(gameListPicture(), {78, 4}, SMALL_SCALE, [this] { showCustomPopup("award"); });
    addButton("lookBtn0000", aboveBanner(COLUMN_X, 262), COLUMN_SCALE, [this] {
        SoundMgr::getInstance().playSound(SOUND_LOOK);
        changeLookScale();
    });
    // The handler may keep a reference to its door because DOORS lives as long as the program.
    for (const Door& door : DOORS)
        addButton(door.picture, aboveBanner(COLUMN_X, door.y), COLUMN_SCALE,
                  [this, &door] { goToRoom(door.navigationId); });

    const Point randomPlace = aboveBanner(358, 415);
    addButton(langFrame("randomBtn"), randomPlace, SMALL_SCALE, [this, randomPlace] { dressAtRandom(randomPlace); });
    addButton(langFrame("resetBtn"), aboveBanner(432, 415), SMALL_SCALE, [this] { resetOutfit(); });
}

void InGame::addButton(std::string_view picture, Point place, float scale, std::function<void()> action)
{
    const auto button = addAt<Button>(place, Assets::getAtlas().getTexture(picture));
    button->setScale(scale);
    button->onTriggered(_visit, std::move(action));
}

void InGame::takeCharacters()
{
    // Directly above the backdrop, whatever index that has.
    addChildAt(AniMgr::getInstance().getCharSp(), getChildIndex(*_backdrop) + 1);
    turnAbout(characters(), ZOOM_CENTRE);
    characters().eyeAni("e1");
    characters().init(true, true);
}

// The first arrival creates the pair. They outlast the visit, so each arrival adds them to the
// display again, after the children that build() has made.
void InGame::addPostAndVideo()
{
    if (!_post) {
        _post = addAt<EventPost>({2, 96}, _game);
        _post->setScale(SMALL_SCALE);
        _video = addAt<VideoOffer>(aboveBanner(72, 404));
    }
    addChild(_post);
    addChild(_video);
    _visit.after(ARRIVAL_DELAY, [this] { _post->start(_visit); });
}

void InGame::goToSetup()
{
    SoundMgr::getInstance().playSound(SOUND_NICK);
    navigate("gameToSetup");
}

// Saves before leaving. The sounds are stopped before the click is played, or the stop would cut
// the click off too.
void InGame::goToRoom(std::string_view navigationId)
{
    SaveMgr::getInstance().saveLocal();
    SoundMgr::getInstance().stopAll();
    SoundMgr::getInstance().playSound(SOUND_LOOK);
    navigate(navigationId);
}

// Changes the selected character only. The wardrobe then marks the new clothes, the star flies
// from the button's place, and the save comes after the change so that it holds the new outfit.
void InGame::dressAtRandom(Point buttonPlace)
{
    SoundMgr::getInstance().playSound(SOUND_RANDOM);
    characters().getSelectChar().changeRandomFashion();
    _wardrobe->chkAllSelect();
    StarMgr::getInstance().makeStar(buttonPlace, StarMgr::INGAME_RANDOM);
    SaveMgr::getInstance().saveLocal();
}

void InGame::resetOutfit()
{
    SoundMgr::getInstance().playSound(SOUND_RESET);
    characters().getSelectChar().changeResetFashion();
    _wardrobe->chkAllSelect();
    SaveMgr::getInstance().saveLocal();
}

} // namespace ivel
