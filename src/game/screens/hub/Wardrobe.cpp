/*
 * Lists the items of one tab in a fixed pool of cells and puts what is tapped on the selected
 * character. Almost everything goes through selectCate, which stores the tab in _nowCate, fills
 * the cells and then brings colours and marks in line with the character. Taps on cells and
 * swatches change the character and refresh the marks or the colour. The chosen colours live in an
 * array that the owner passes in, so they outlast this object.
 */
#include "game/screens/hub/Wardrobe.h"

#include "engine/input/Touch.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/StageSize.h"
#include "game/custom/Palette.h"
#include "game/manager/AniMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/ExtItemMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/CateObj.h"
#include "game/objects/ColorObj.h"
#include "game/objects/StarMark.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharSp.h"
#include "game/screens/InGame.h"
#include "game/screens/hub/WardrobeTabs.h"
#include "game/util/ScrollSprite.h"
#include "game/util/Tap.h"

namespace ivel {
namespace {

// The size of the pool. Entries of a tab beyond the 45th are not listed.
constexpr int MAX_THUMB_LEN = 45;
constexpr float THUMB_DIST = 103;
constexpr float TAB_DIST = 72;

constexpr Point TABS_PLACE{516, 0};
constexpr Point TABS_OFF_STAGE{800, -380};
constexpr float CABINET_X = 574;
constexpr float GRID_X = 588;
constexpr float STRIP_Y = 419;
constexpr float GRID_SLIDE = 284;
constexpr Seconds SLIDE_TIME = 1s;

// Asked for anew at each use, so that a change of the selected character is followed.
CharAni& selectedChar()
{
    return AniMgr::getInstance().getCharSp()->getSelectChar();
}

} // namespace

Wardrobe::Wardrobe(InGame& hub, WardrobeColors& colors)
    : _hub(hub), _colors(colors), _strip(std::make_shared<ColorObj>())
{
    for (int tab = 0; tab < CATE_LEN; ++tab)
        _tabs.push_back(std::make_shared<CateObj>(tab));
    for (int cell = 0; cell < MAX_THUMB_LEN; ++cell)
        _cells.push_back(std::make_shared<ThumbObj>());

    // The banner covers the bottom of the stage, so the views of the tabs and the grid are
    // shortened by its height.
    const auto banner = static_cast<float>(Game::adMaskY());
    _cabinet = addAt<Image>({CABINET_X, 0}, Assets::getAtlas().getTexture("cabinet0000"));

    _cateSp = addAt<ScrollSprite>(TABS_PLACE);
    _cateSp->initData(
        _tabs,
        {.view = {0, 0, TAB_DIST, 494 - banner}, .direction = ScrollSprite::COL, .step = TAB_DIST, .clip = false});

    _thumbSp = addAt<ScrollSprite>({GRID_X, 3});
    _thumbSp->initData(_cells, {.view = {0, 0, 2 * THUMB_DIST, 424 - banner},
                                .direction = ScrollSprite::COL,
                                .step = 0,
                                .clip = false,
                                .window = Rect{0, 0, 160, STAGE_HEIGHT}});

    // It reaches down to the banner, so that no cell peeps out below it.
    _colorSp = addAt<ScrollSprite>({GRID_X, STRIP_Y - banner});
    _colorSp->initData(std::vector{_strip}, {.view = {0, 0, 210, STAGE_HEIGHT - STRIP_Y}});
}

void Wardrobe::start(Scope& visit, Seconds delay)
{
    for (const auto& list : {_cateSp, _thumbSp, _colorSp})
        list->init();

    for (int tab = 0; tab < CATE_LEN; ++tab)
        onTap(*_tabs[tab], visit, TapAxis::Vertical, [this, tab](const Touch&) {
            SoundMgr::getInstance().playSound(SOUND_SET);
            selectCate(tab);
        });
    for (const auto& cell : _cells)
        onTap(*cell, visit, TapAxis::Vertical,
              [this, &cell = *cell](const Touch& touch) { tapCell(cell, touch.position); });
    onTap(*_strip, visit, TapAxis::Horizontal, [this](const Touch& touch) {
        selectColor(_strip->swatchAt(touch.position));
        SoundMgr::getInstance().playSound(SOUND_SET);
    });

    // Fills the lists before they slide in, so that the parts arrive with their contents.
    selectCate(CATE_HAIR);
    slideIn(visit, delay);
}

void Wardrobe::selectCate(int tab)
{
    // Comes first, because hasColors and the steps below read _nowCate.
    _nowCate = tab;
    for (int each = 0; each < CATE_LEN; ++each)
        _tabs[each]->setActive(each == tab);
    chkNewCate();
    // Has to run before chkAllSelect, which goes through the listed cells only and relies on
    // _listed being that of the new tab.
    listCells();
    showStrip();
    _hub.setLookScale(tab == CATE_EYES || tab == CATE_LIPS);
    chkAllSelect();
}

void Wardrobe::chkAllSelect()
{
    const CharAni& wearer = selectedChar();
    // The array is indexed by category and ends at the lips, so hasColors must hold here.
    // showColor also writes the character's colour back to _colors.
    if (hasColors())
        showColor(WardrobeColors{wearer.nowHairColor(), wearer.nowEyesColor(), wearer.nowLipsColor()}[_nowCate]);
    for (const auto& cell : listedCells())
        cell->chkSelect(wearer);
}

void Wardrobe::listCells()
{
    const auto entries = entriesOfTab(_nowCate, BoardMgr::getInstance().getLevel());
    _listed = std::min(entries.size(), _cells.size());
    for (std::size_t n = 0; n < _cells.size(); ++n) {
        ThumbObj& cell = *_cells[n];
        const bool listed = n < _listed;
        // A hidden cell still counts towards the grid's length, so it waits in the first row.
        const std::size_t row = listed ? n / 2 : 0;
        // Two columns, filled row by row: entry 5 lands in column 1 of row 2, at (103, 206).
        cell.setPosition(Point{static_cast<float>(n % 2), static_cast<float>(row)} * THUMB_DIST);
        cell.setVisible(listed);
        if (listed)
            cell.setItem(entries[n]);
    }
    _thumbSp->update();
}

void Wardrobe::showStrip()
{
    _colorSp->setVisible(hasColors());
    if (!hasColors())
        return;
    _strip->init(_nowCate == CATE_LIPS ? ColorObj::Type::Lips : ColorObj::Type::Palette);
    _colorSp->update();
}

void Wardrobe::chkNewCate()
{
    // A tab can stand for several categories, and one new item in any of them is enough to mark
    // it.
    const auto isNew = [](Category category) { return ExtItemMgr::getInstance().isNewCate(category); };
    for (int tab = 0; tab < CATE_LEN; ++tab)
        _tabs[tab]->setNewMark(std::ranges::any_of(categoriesOfTab(tab), isNew));
}

void Wardrobe::slideIn(Scope& visit, Seconds delay)
{
    const auto slide = [&](DisplayObject& part, Point from) {
        // The goal is the part's present place, so it must be read before the part is moved off.
        // In the other order the tween would lead to where the part already is.
        visit.tween(part, SLIDE_TIME, {.x = part.x(), .y = part.y(), .ease = Ease::CircOut, .delay = delay});
        part.setPosition(from);
    };
    slide(*_cateSp, TABS_OFF_STAGE);
    for (DisplayObject* part : std::array<DisplayObject*, 3>{_cabinet.get(), _thumbSp.get(), _colorSp.get()})
        slide(*part, part->position() + Point{GRID_SLIDE, 0});
}

void Wardrobe::tapCell(ThumbObj& cell, Point onStage)
{
    const WardrobeEntry entry = cell.entry();
    // Comes before the checks below, so a tap on a locked cell or on the filler reaches the star
    // mark too.
    cell.starMark().pay(onStage);
    if (entry.locked) {
        _hub.showCustomPopup("star", StarOccasion::LockedItem);
        return;
    }
    if (entry.item == WardrobeEntry::FILLER)
        return;

    // The entry was copied above, so the item put on here and the mark removed below belong to the
    // same entry.
    selectThumb(entry.category, entry.item);
    // An item marked twice keeps its second mark until the cell shows it again.
    if (cell.showsNewMark()) {
        cell.setNewMark(false);
        ExtItemMgr::getInstance().remNewItem(entry.category, entry.k());
        chkNewCate();
    }
}

void Wardrobe::selectThumb(Category category, int item)
{
    CharAni& wearer = selectedChar();
    // A tap on the item already worn takes it off, if the category may be empty. With item 4 on,
    // tapping 4 gives NO_ITEM, while tapping 5 simply changes to 5. The "none" cell is left out,
    // so tapping it twice does not count as taking off an item.
    const bool tappedOff =
        CATEGORIES[category].canBeEmpty && item != NO_ITEM && wearer.getCateFashion(category) == item;
    const int choice = tappedOff ? NO_ITEM : item;
    // Only the tab's "none" cell also takes off what shares the tab with glasses or gloves.
    const bool alone = tappedOff && (category == CATE_GLASS || category == CATE_GLOVES);

    SoundMgr::getInstance().playSound(choice == NO_ITEM ? SOUND_RESET : SOUND_SET);
    wearer.changeOneFashion(category, choice, {.cascade = !alone, .wardrobeTap = true});
    chkAllSelect();
}

void Wardrobe::selectColor(int color)
{
    // A tab without colours has no entry in _colors, so going on would write past the end of the
    // array.
    if (!hasColors())
        return;
    showColor(color);
    const auto category = static_cast<Category>(_nowCate);
    // The item itself does not change. It is put on again after showColor has stored the colour.
    selectedChar().changeOneFashion(category, selectedChar().getCateFashion(category));
}

void Wardrobe::showColor(int color)
{
    // Lips have their own number of colours, so a value is held to the range of the current tab:
    // -1 becomes 0, and one past the end becomes the last colour.
    const int count = _nowCate == CATE_LIPS ? LIP_COLOR_NUM : PALETTE_SIZE;
    _colors[_nowCate] = std::clamp(color, 0, count - 1);
    for (const auto& cell : listedCells())
        cell->setColor(_colors[_nowCate]);
}

} // namespace ivel
