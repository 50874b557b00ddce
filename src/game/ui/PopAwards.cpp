/*
 * Builds a grid of game cells once and reuses it at each opening. Opening restarts the list,
 * refreshes what may have changed since and attaches the listeners to the opening's scope; hiding
 * plays the closing and shuts the list down, but keeps the cells. The rows and the height of the
 * view are therefore those of the first opening.
 */
#include "game/ui/PopAwards.h"

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/StageSize.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Portal.h"
#include "game/objects/AwardObj.h"
#include "game/util/ScrollSprite.h"
#include "game/util/Tap.h"

namespace ivel {

namespace {

constexpr float VEIL_ALPHA = 0.7f;
constexpr Point TITLE_AT{200, 6};
constexpr Point SUBTITLE_AT{100, 92};
constexpr Point CLOSE_AT{730, 10};
constexpr Point LIST_AT{77, 136};
constexpr Point VIEW_WITHOUT_BANNER{680, 339};

constexpr int COLUMNS = 5;
constexpr Point CELL_PITCH{130, 160};

} // namespace

PopAwards::PopAwards()
{
    // With pivot and position on the same point, children use plain stage coordinates while the
    // popup scales about the middle of the stage.
    setPivot(STAGE_CENTRE);
    setPosition(STAGE_CENTRE);
}

void PopAwards::init()
{
    if (!_list) {
        drawFrame();
        drawGrid();
    }
    _list->init();

    popIn();
    for (const auto& cell : _cells) {
        const std::string& appId = cell->getData().app_id;
        // The cells outlive an opening, so the level in this game has to be brought up to date
        // each time.
        if (cell->isThisGame())
            cell->updateStar(BoardMgr::getInstance().getLevel());
        // The listener takes a copy of the id, not the reference into the cell's data.
        if (cell->isNeverPlayed())
            onTap(*cell, _opening, TapAxis::Vertical, [this, appId](const Touch&) { linkMarket(appId); });
    }
    _closeBtn->onTriggered(_opening, [this] { hide(); });
    SoundMgr::getInstance().playSound(SOUND_POP_OPEN);
}

void PopAwards::linkMarket(const std::string& appId) const
{
    openStorePage(appId);
}

void PopAwards::drawFrame()
{
    const TextureAtlas& atlas = Assets::getPopup();
    const auto background = addAt<Image>(STAGE_CENTRE, atlas.getTexture("stageBg0000"));
    background->centrePivot();
    background->setBlendMode(BlendMode::None);
    addBackdrop(VEIL_ALPHA, STAGE_CENTRE);
    _closeBtn = addAt<Button>(CLOSE_AT, atlas.getTexture("xBtn0000"));
    addAt<Image>(TITLE_AT, atlas.getTexture("awardTxt0000"));
    addAt<Image>(SUBTITLE_AT, atlas.getTexture(langFrame("awardSubTxt")));
}

void PopAwards::drawGrid()
{
    for (const GameRow& game : BoardMgr::getInstance().getNewList())
        _cells.push_back(std::make_shared<AwardObj>(game));

    // Whatever the advertisement covers is taken off the height: a mask of 50 leaves 289 of the
    // 339.
    const Rect view{0, 0, VIEW_WITHOUT_BANNER.x, VIEW_WITHOUT_BANNER.y - static_cast<float>(Game::adMaskY())};
    _list = addAt<ScrollSprite>(LIST_AT);
    _list->initData(_cells, {.view = view, .direction = ScrollSprite::COL, .window = view});
    for (int index = 0; const auto& cell : _cells) {
        // Index 7 gives row 1 and column 2, and so the place (260, 160).
        const auto [row, column] = std::div(index++, COLUMNS);
        cell->setPosition(static_cast<float>(column) * CELL_PITCH.x, static_cast<float>(row) * CELL_PITCH.y);
    }
    // The cells were handed over before they had their places, so the list is updated once all of
    // them stand.
    _list->update();
}

void PopAwards::hide()
{
    popOut();
    _list->destroy();
    SoundMgr::getInstance().playSound(SOUND_POP_CLOSE);
}

} // namespace ivel
