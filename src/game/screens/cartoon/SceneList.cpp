/*
 * Fills a scrolling column with one cell for each background, and slides it in from above soon
 * after it is made. A tap reports the scene to the listeners first and then has the cell's star
 * mark paid.
 */
#include "game/screens/cartoon/SceneList.h"

#include "engine/display/Clip.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/custom/InGameConst.h"
#include "game/objects/StarMark.h"
#include "game/util/Tap.h"

namespace ivel {
namespace {

constexpr int BG_NUM = InGameConst::CARTOON_BG_NUM;
constexpr Point PLACE{696, 2};
constexpr Point VIEW{100, 478};
constexpr float SLIDE = 503;

} // namespace

SceneList::SceneList()
{
    std::vector<std::shared_ptr<Sprite>> cells;
    for (int scene = 0; scene < BG_NUM; ++scene)
        cells.push_back(makeCell(scene));
    // The view ends above the banner, so the last cells can be scrolled clear of it.
    const Rect view{0, 0, VIEW.x, VIEW.y - static_cast<float>(Game::adMaskY())};
    initData(cells, {.view = view, .direction = COL, .clip = false});
    init();

    // Starts at 2 - 503 = -501, waits 0.7 seconds, then takes one second to come down to 2.
    setPosition(PLACE - Point{0, SLIDE});
    lifetime().tween(*this, 1s, {.y = PLACE.y, .ease = Ease::CircOut, .delay = 0.7s});
}

std::shared_ptr<Sprite> SceneList::makeCell(int scene)
{
    auto cell = std::make_shared<Sprite>();
    _thumbnails.push_back(cell->add<Clip>(Assets::getCartoon().getTextures("caThumb")));
    const auto mark = cell->add<StarMark>(StarMgr::CARTOON_THUMB);
    mark->redraw();
    onTap(*cell, lifetime(), TapAxis::Vertical, [this, scene, mark](const Touch& touch) {
        _picked.emit(scene);
        mark->pay(touch.position);
    });
    return cell;
}

void SceneList::setStripFull(bool full)
{
    // The second half of the frames holds the faces for a full strip: scene 3 then shows frame 3 +
    // BG_NUM. The cells can still be tapped.
    for (int scene = 0; scene < BG_NUM; ++scene)
        _thumbnails[scene]->setCurrentFrame(full ? scene + BG_NUM : scene);
}

} // namespace ivel
