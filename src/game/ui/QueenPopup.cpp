/*
 * Builds the winner's screen anew at each opening and frees it after closing. init() stacks the
 * parts in the order they are added, asking the derived class for the picture's address and the
 * button's face. _loader fetches the picture and later hands its bitmap to act(). The listeners
 * hang on _opening, so popOut() disarms both buttons as soon as dismiss() calls it.
 */
#include "game/ui/QueenPopup.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Effect.h"

namespace ivel {
namespace {

constexpr Rect PICTURE{200, 88, 400, 268};
constexpr Point HEADING_PLACE{190, 6};
constexpr Point ROSETTE_PLACE{122, 24};
constexpr Point CLOSE_PLACE{734, 10};
// These two are lifted over the banner.
constexpr Point NAME_PLATE_PLACE{235, 410};
constexpr Point ACTION_PLACE{684, 384};

constexpr Rect NICK_ON_PLATE{53.5f, 8, 223, 35};
constexpr float NICK_SIZE = 18;
constexpr Rgb NICK_COLOR = 0x5B3348;
constexpr float DIMMED_MUSIC = 0.3f;

// Moves a place up by the banner's mask: if that is 50, y = 410 becomes 360.
Point lifted(Point place)
{
    return {place.x, place.y - static_cast<float>(Game::adMaskY())};
}

} // namespace

void QueenPopup::init(const BoardDataPtr& queen)
{
    // Normally the closing has emptied the popup already. If it is reopened while still shrinking,
    // popIn() cancels that cleanup, and the old parts would remain under the new ones.
    removeChildren();
    popIn();
    // Over the whole screen, the event button would lie on the picture or on the close button.
    AdMgr::getInstance().tuckAdfreeBtn(_opening);

    const TextureAtlas& atlas = Assets::getPopup();
    // With an alpha of 0 the sheet is unseen, but it still keeps touches from what lies below.
    addBackdrop(0, STAGE_CENTRE);
    add<Image>(Assets::getTexture(_look.background));
    addPicture(*queen);
    addAt<Image>(HEADING_PLACE, atlas.getTexture(langFrame(_look.heading)));
    addAt<Image>(ROSETTE_PLACE, atlas.getTexture(_look.rosette));
    addNamePlate(queen->nick);
    const auto actionBtn = addAt<Button>(lifted(ACTION_PLACE), atlas.getTexture(actionFace()));
    const auto closeBtn = addAt<Button>(CLOSE_PLACE, atlas.getTexture("xBtn0000"));
    const auto flashes = add<Effect>("ParticleConfigPhoto", atlas.getTexture("flashPS0000"), STAGE_CENTRE);

    // The bitmap is asked for at the tap and not here, where it can hardly have arrived.
    actionBtn->onTriggered(_opening, [this, queen] { act(queen, _loader->getBitData()); });
    closeBtn->onTriggered(_opening, [this, flashes] { dismiss(*flashes); });

    SoundMgr& sound = SoundMgr::getInstance();
    sound.musicVolume(DIMMED_MUSIC);
    sound.playSound(SOUND_WIN);
    sound.playSound(SOUND_CLAP1);
    flashes->start();
}

void QueenPopup::addPicture(const BoardData& queen)
{
    const auto picture = addAt<Image>({PICTURE.x, PICTURE.y}, Assets::getPopup().getTexture("defaultImg0000"));
    picture->setSize(PICTURE.width, PICTURE.height);
    picture->setTouchable(false);
    // Destroys the loader of an earlier opening, if one is left, before making the new one.
    _loader.emplace(pictureAddress(queen), picture);
}

void QueenPopup::addNamePlate(const std::string& nick)
{
    const auto plate = addAt<Sprite>(lifted(NAME_PLATE_PLACE));
    plate->add<Image>(Assets::getPopup().getTexture("winNameBg0000"));
    const float size = byLang(NICK_SIZE, _look.japaneseNickSize, NICK_SIZE);
    plate->addAt<TextField>({NICK_ON_PLATE.x, NICK_ON_PLATE.y}, NICK_ON_PLATE.width, NICK_ON_PLATE.height, nick,
                            TextFormat{.font = langFont(), .size = size, .color = NICK_COLOR, .wrap = false});
}

void QueenPopup::dismiss(Effect& flashes)
{
    flashes.stop();
    // Undoes the dimming from init().
    SoundMgr::getInstance().musicVolume(1);
    SoundMgr::getInstance().playSound(SOUND_CLICK);

    // Waits until the popup has shrunk, as the parts are still seen until then. The background's
    // bitmap goes last, after the image that shows it has been removed.
    const auto freeDisplay = [this] {
        _loader.reset();
        removeChildren();
        Assets::removeBitmap(_look.background);
    };
    popOut(freeDisplay, {.scale = 0.3f, .ease = Ease::BackIn});
}

} // namespace ivel
