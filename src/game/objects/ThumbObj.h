#pragma once

#include "engine/display/Sprite.h"
#include "game/custom/Category.h"

namespace ivel {

class CharAni;
class Clip;
class Image;
class StarMark;

/// What a cell of the wardrobe offers.
struct WardrobeEntry
{
    /// The item of the blank cell that completes the last row.
    static constexpr int FILLER = -2;

    Category category = CATE_HAIR;
    /// An item id, NO_ITEM for the cell that takes things off, or FILLER.
    int item = FILLER;
    /// The level that brings a level item; 0 for all else.
    int level = 0;
    bool locked = false;

    bool isItem() const { return item >= 0; }
    bool isLevelItem() const { return level > 0; }
    /// A level item's running number.
    int k() const { return item - FIRST_LEVEL_ITEM; }
};

/// One cell of the wardrobe's grid. It holds every layer that any entry needs, so a change of tab makes nothing new.
class ThumbObj : public Sprite
{
public:
    ThumbObj();

    /// Shows an entry with its level, lock and new marks, and draws for its star mark.
    void setItem(const WardrobeEntry& entry);
    const WardrobeEntry& entry() const { return _entry; }

    /// Colours hair, eyes or lips; other entries have no colour.
    void setColor(int color);
    /// Shows the in-use mark if she wears the item.
    void chkSelect(const CharAni& wearer);
    void setNewMark(bool shown);
    bool showsNewMark() const;

    StarMark& starMark() const { return *_star; }

private:
    void showPicture();
    void showMarks();

    WardrobeEntry _entry;

    /// The layers that a lock darkens.
    std::shared_ptr<Sprite> _picture;
    std::shared_ptr<Clip> _background;
    std::shared_ptr<Clip> _hair;
    std::shared_ptr<Clip> _lips;
    /// Eyeball, iris and lashes.
    std::array<std::shared_ptr<Clip>, 3> _eye;
    std::shared_ptr<Image> _extImg;
    std::shared_ptr<Image> _newMark;

    std::shared_ptr<Clip> _lvMark;
    std::shared_ptr<Image> _lockMark;
    std::shared_ptr<Image> _useMark;
    std::shared_ptr<StarMark> _star;
};

} // namespace ivel
