/*
 * Shows the level popup with its progress bar, message and item list, and adds a celebration on a
 * level-up. The constructor builds the fixed parts once, while init() sets everything that depends
 * on the level and can run again at any moment. Buttons are armed only after the popup has grown.
 * What moves and sounds during the celebration hangs on _celebration rather than on _opening, so
 * it can outlast the start of the closing.
 */
#include "game/ui/PopStar.h"

#include "engine/display/Button.h"
#include "engine/display/Clip.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/manager/AdMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/ExtItemMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/ani/StarAni.h"
#include "game/util/Effect.h"
#include "game/util/ScrollSprite.h"

#include <numbers>

namespace ivel {
namespace {

constexpr Words CONGRATULATION{"축하합니다! 새로운 아이템을 획득했습니다!",
                               "おめでとうございます！新しいアイテムを獲得しました!",
                               "Congratulations! Received a new items!"};
constexpr Words INVITATION{"별을 획득하여 아래의 아이템을 보상으로 받으세요.",
                           "星を獲得して、以下のアイテムを報酬として得てください.",
                           "To earn a star, please obtain the following items."};

// Where the animated star stands for one level and how far it is turned. celebrate() converts the
// degrees to radians.
struct ArcPlace
{
    Point position;
    float degrees;
};

/// By level - 1. The stars of "starMark" stand on the same places.
constexpr std::array<ArcPlace, BoardMgr::MAX_LEVEL> ARC{{
    {{-146, -75}, -40.7f},
    {{-77, -111}, -19},
    {{-1, -121}, 0},
    {{75, -111}, 19},
    {{142, -75}, 40.7f},
}};

constexpr Point FREE_STAR_PANEL{-432, -104};
constexpr float FREE_STAR_PITCH = 50;
constexpr int DIGITS = 4;
constexpr float DIGIT_PITCH = 12;
constexpr Point SPAN_PLACE{6, -19};
/// Radians a frame.
constexpr float LIGHT_SPEED = 0.03f;

} // namespace

PopStar::PopStar(Game& /*game*/)
{
    ExtItemMgr::getInstance().init();

    const TextureAtlas& atlas = Assets::getPopup();
    addBackdrop(0.7f, {-70, 0});
    addFreeStarPanel();

    _light = add<Image>(atlas.getTexture("lightBgEff0000"));
    _light->centrePivot();
    _light->setScale(2);
    _light->setBlendMode(BlendMode::Add);
    _light->setVisible(false);
    // The light is added after the free star panel and so lies above it; wherever they overlap,
    // taps must still reach the panel's buttons.
    _light->setTouchable(false);

    add<Image>(atlas.getTexture("starPopBg0000"))->centrePivot();
    _arc = addAt<Clip>({-190, -160}, atlas.getTextures("starMark"));
    addAt<Image>({-105, -76}, atlas.getTexture(langFrame("starTxtA")));
    _closeBtn = addAt<Button>({186, -186}, atlas.getTexture("xBtn0000"));
    addProgress();

    const float messageHeight = byLang(24.f, 36.f);
    const TextFormat format{.font = langFont(), .size = byLang(13.f, 10.f, 13.f), .color = 0x83469D};
    // Keeps the text box centred on y = 26 whatever its height: a height of 24 puts the top at 14,
    // and one of 36 puts it at 8.
    _message = addAt<TextField>({-200, 26 - messageHeight / 2}, 400, messageHeight, "", format);
    _message->setTouchable(false);

    _list = addAt<ScrollSprite>({-197, 50});
    _burst = add<Effect>("ParticleConfigStar", atlas.getTexture("starPS0000"));
}

void PopStar::init(StarOccasion occasion)
{
    const BoardMgr& board = BoardMgr::getInstance();
    const int level = board.getLevel();
    const bool levelUp = occasion == StarOccasion::LevelUp;

    popIn();
    // The event button's corner holds the close button.
    AdMgr::getInstance().tuckAdfreeBtn(_opening);
    // Reopening during a closing cancels the call by which dismiss() would have stopped the
    // celebration, and popIn() clears only _opening. Hence it is stopped here as well, before a
    // new one may start.
    stopCelebrating();
    if (levelUp)
        celebrate(level);
    // The new level's star is the animated one.
    _arc->setCurrentFrame(levelUp ? level - 1 : level);

    // A level-up and the top level look back at the span just finished, with a full bar; otherwise
    // the popup looks ahead. Rising to level 3 shows index 2 and its items as won, while opening
    // it later at level 3 shows index 3 with the progress so far.
    const bool complete = levelUp || level == BoardMgr::MAX_LEVEL;
    const int levelIndex = complete ? level - 1 : level;
    const int span = BoardMgr::getMaxExp(levelIndex);
    showProgress(complete ? span : board.getDisExp(), span);
    _message->setText((complete ? CONGRATULATION : INVITATION).str());
    listItems(levelIndex);

    SoundMgr::getInstance().playSound(SOUND_POP_OPEN);
    // The delay belongs to _opening, so a second init() within POP_TIME cancels it and the
    // listeners are attached once.
    _opening.after(POP_TIME, [this] { takeTaps(); });
}

void PopStar::addFreeStarPanel()
{
    const TextureAtlas& atlas = Assets::getPopup();
    const auto panel = addAt<Sprite>(FREE_STAR_PANEL);
    panel->setVisible(Run::isAndroid());
    panel->add<Image>(atlas.getTexture("freeChargeBtn0000"));
    panel->addAt<Image>({8, 74}, atlas.getTexture(langFrame("freeChargeTxt")))->setTouchable(false);

    Point place{19, 120};
    // The first button has a face of its own and the other two share one. They stand at x = 19, 69
    // and 119.
    for (std::size_t i = 0; i < _freeStarBtns.size(); ++i, place.x += FREE_STAR_PITCH)
        _freeStarBtns[i] =
            panel->addAt<Button>(place, atlas.getTexture(langFrame(i == 0 ? "freeSubBtn0" : "freeSubBtn1")));
}

void PopStar::addProgress()
{
    const TextureAtlas& atlas = Assets::getPopup();
    _bar = addAt<Sprite>({-150, -20});
    // The full area is kept, because showProgress() derives each clip from it and not from the
    // clip before.
    _barArea = _bar->add<Image>(atlas.getTexture("bar0000"))->bounds();
    _reached = addAt<NumObj>({-58, SPAN_PLACE.y}, DIGITS, NumObj::WS, false);
    addAt<Image>({-8, SPAN_PLACE.y}, atlas.getTexture("perMark0000"));
    _span = addAt<NumObj>(SPAN_PLACE, DIGITS, NumObj::WS, false);
}

void PopStar::showProgress(int reached, int span)
{
    // Slides the clip window left instead of narrowing it. With 30 of 120 reached it moves by
    // three quarters of the width, so its right edge stands at a quarter of the bar. The span must
    // be above zero, as it is the divisor.
    Rect filled = _barArea;
    filled.x -= filled.width * (1 - static_cast<float>(reached) / static_cast<float>(span));
    _bar->setClipRect(filled);

    _reached->setNum(reached);
    _span->setNum(span);
    // A hidden leading zero would leave a gap after the stroke.
    const auto hiddenDigits = DIGITS - std::ssize(std::to_string(span));
    // A span of 50 has two digits, so 4 - 2 = 2 are hidden and the number moves from x = 6 to 6 -
    // 2 * 12 = -18.
    _span->setX(SPAN_PLACE.x - static_cast<float>(hiddenDigits) * DIGIT_PITCH);
}

void PopStar::listItems(int levelIndex)
{
    // Stores the new index and compares the old one, so the pictures are built again only when the
    // index changes. The initial -1 makes the first opening fill the list.
    if (std::exchange(_itemType, levelIndex) != levelIndex) {
        std::vector<std::shared_ptr<Image>> pictures;
        for (const Category category : ExtItemMgr::LEVEL_CATEGORIES)
            for (const int k : ExtItemMgr::getInstance().getOfferedItems(category, levelIndex))
                pictures.push_back(
                    std::make_shared<Image>(Assets::getGameExt().getTexture(ExtItemMgr::pictureOf(category, k))));
        _list->initData(pictures, {.view = {-6, 0, 406, 131}});
    }
    // Needed even when the pictures are unchanged, because dismiss() calls destroy() on the list
    // at each closing.
    _list->init();
}

void PopStar::celebrate(int level)
{
    if (!_starAni) {
        _starAni = std::make_shared<StarAni>();
        // Taking the burst's index puts the star directly beneath it, so the particles fly in
        // front of the star.
        addChildAt(_starAni, getChildIndex(*_burst));
    }
    // Valid for levels from 1 to MAX_LEVEL; at() throws outside them. Level 3 takes the third
    // place, at the top of the arc and not turned.
    const ArcPlace& place = ARC.at(level - 1);
    _starAni->setPosition(place.position);
    _starAni->setRotation(place.degrees * std::numbers::pi_v<float> / 180);
    _burst->setEmitter(place.position);

    _light->setVisible(true);
    onFrame(_celebration, [this] { _light->setRotation(_light->rotation() + LIGHT_SPEED); });
    SoundMgr::getInstance().playSound(SOUND_STAR_BIG);
    ConnectMgr::getInstance().saveLvData();

    // The star waits until the popup has its full size. With POP_TIME at 0.3 s, the star starts at
    // 0.3 s, its sound follows at 1.2 s, and the burst runs from 1.3 s to 2.3 s.
    _celebration.after(POP_TIME, [this] { _starAni->init(); });
    _celebration.after(POP_TIME + 0.9s, [] { SoundMgr::getInstance().playSound(SOUND_STAR_GET); });
    _celebration.after(POP_TIME + 1s, [this] { _burst->start(1s); });
}

void PopStar::stopCelebrating()
{
    // Drops the turning of the light together with any star, sound or burst still waiting. The
    // star itself exists only after a first level-up, hence the test below.
    _celebration.clear();
    _light->setVisible(false);
    if (_starAni)
        _starAni->destroy();
}

void PopStar::takeTaps()
{
    _closeBtn->onTriggered(_opening, [this] { dismiss(); });
    _freeStarBtns[0]->onTriggered(_opening, [] { OfferwallMgr::getInstance().showDAV(); });
    _freeStarBtns[1]->onTriggered(_opening, [] { OfferwallMgr::getInstance().showAdpop(); });
    _freeStarBtns[2]->onTriggered(_opening, [] { OfferwallMgr::getInstance().openNas(Run::state().DEVICE_ID); });
}

void PopStar::dismiss()
{
    // Clears _opening at once, so neither the close button nor the offerwall buttons answer while
    // the popup shrinks.
    popOut([this] { stopCelebrating(); });
    _list->destroy();
    SoundMgr::getInstance().playSound(SOUND_POP_CLOSE);
    // The server holds whatever the player has earned on an offerwall meanwhile.
    ConnectMgr::getInstance().getUpStar();
}

} // namespace ivel
