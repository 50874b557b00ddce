#pragma once

#include "engine/display/Sprite.h"
#include "game/custom/Category.h"

#include <span>

namespace ivel {

class CateObj;
class ColorObj;
class Image;
class InGame;
class ScrollSprite;
class ThumbObj;

/// The colours chosen for hair, eyes and lips, by category. They follow the selected character.
using WardrobeColors = std::array<int, CATE_LIPS + 1>;

/// The right side of the hub, for one visit: the column of tabs, the grid of items and the strip of colours. It dresses
/// the selected character.
class Wardrobe : public Sprite
{
public:
    Wardrobe(InGame& hub, WardrobeColors& colors);

    /// Takes touches until the visit ends, opens the hair tab, and waits off the stage to slide in after `delay`.
    void start(Scope& visit, Seconds delay);

    int nowCate() const { return _nowCate; }
    /// Lists a tab from its start, with new draws for its star marks.
    void selectCate(int tab);

    /// Brings the colour and the in-use marks in line with the selected character.
    void chkAllSelect();

private:
    void listCells();
    void showStrip();
    void chkNewCate();
    void slideIn(Scope& visit, Seconds delay);

    void tapCell(ThumbObj& cell, Point onStage);
    void selectThumb(Category category, int item);
    void selectColor(int color);
    void showColor(int color);

    bool hasColors() const { return _nowCate <= CATE_LIPS; }
    std::span<const std::shared_ptr<ThumbObj>> listedCells() const { return {_cells.data(), _listed}; }

    InGame& _hub;
    WardrobeColors& _colors;
    int _nowCate = CATE_HAIR;

    std::vector<std::shared_ptr<CateObj>> _tabs;
    std::vector<std::shared_ptr<ThumbObj>> _cells;
    std::size_t _listed = 0;
    std::shared_ptr<ColorObj> _strip;

    std::shared_ptr<Image> _cabinet;
    std::shared_ptr<ScrollSprite> _cateSp;
    std::shared_ptr<ScrollSprite> _thumbSp;
    std::shared_ptr<ScrollSprite> _colorSp;
};

} // namespace ivel
