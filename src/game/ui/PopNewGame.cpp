/*
 * Builds a popup with a scrolling column of game banners from the board manager's list, and takes
 * it apart again on closing. init() starts from an empty popup and opens it only if at least one
 * banner remains after filtering; hide() removes all children and releases the background picture.
 */
#include "game/ui/PopNewGame.h"

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/NewGameObj.h"
#include "game/util/ScrollSprite.h"

namespace ivel {

namespace {

constexpr std::string_view BACKGROUND = "NewPopBg";
constexpr float VEIL_ALPHA = 0.7f;
constexpr Point BACKGROUND_AT{24, 0};
constexpr Point LIST_AT{190, 24};
constexpr Rect VIEW{0, 0, 537, 378};
constexpr Point CLOSE_AT{730, 6};

// On iOS the caller's own list is reordered, highest new_score first and equal scores by falling
// fcode. Rows without an image and the running game itself are left out. Each banner keeps its
// row's index in the list, so if row 1 is skipped the banners carry 0 and 2.
std::vector<std::shared_ptr<NewGameObj>> makeBanners(std::vector<GameRow>& games)
{
    if (Run::isIos()) {
        std::ranges::stable_sort(games, std::greater(),
                                 [](const GameRow& game) { return std::tie(game.new_score, game.fcode); });
    }
    std::vector<std::shared_ptr<NewGameObj>> banners;
    for (std::size_t index = 0; index < games.size(); ++index) {
        if (games[index].imgYN && games[index].app_id != Run::settings().APP_ID)
            banners.push_back(std::make_shared<NewGameObj>(index, games[index]));
    }
    return banners;
}

} // namespace

void PopNewGame::init()
{
    hide();
    const auto banners = makeBanners(BoardMgr::getInstance().getNewList());
    if (banners.empty())
        return;

    open();
    addBackdrop(VEIL_ALPHA, STAGE_CENTRE);
    addAt<Image>(BACKGROUND_AT, Assets::getTexture(BACKGROUND))->setTouchable(false);
    addAt<Image>(BACKGROUND_AT, Assets::getPopup().getTexture(langFrame("newGameTxt")))->setTouchable(false);

    const auto list = addAt<ScrollSprite>(LIST_AT);
    list->initData(banners, {.view = VIEW, .direction = ScrollSprite::COL, .step = NewGameObj::SIZE.y, .window = VIEW});
    list->init();

    addAt<Button>(CLOSE_AT, Assets::getPopup().getTexture("xBtn0000"))->onTriggered(_opening, [this] {
        SoundMgr::getInstance().playSound(SOUND_CLICK);
        hide();
    });
}

void PopNewGame::hide()
{
    // The children go before the bitmap, since the background image among them is made from it.
    close();
    removeChildren();
    Assets::removeBitmap(BACKGROUND);
}

} // namespace ivel
