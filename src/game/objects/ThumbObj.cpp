/*
 * Turns one wardrobe entry into visible layers, all of them built once in the constructor. setItem
 * stores the entry, then showPicture chooses between a level item's own picture and frames of the
 * shared clips, and showMarks sets the marks around it. setColor and chkSelect read the entry and
 * the visibility that setItem left behind, so they have to be called again after each change of
 * entry.
 */
#include "game/objects/ThumbObj.h"

#include "engine/display/Clip.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/custom/Palette.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/ExtItemMgr.h"
#include "game/objects/StarMark.h"
#include "game/objects/ani/CharAni.h"

namespace ivel {
namespace {

constexpr int FILLER_FRAME = 0;
constexpr int NONE_FRAME = 1;
constexpr int IRIS = 1;
constexpr float LOCKED_BRIGHTNESS = -0.3f;
constexpr Point LIPS_PLACE = CATEGORIES[CATE_LIPS].baseItems == 10 ? Point{37, 47} : Point{32, 42};
/// The mouth is shown in close-up, so its frames reach this far left of and above their place.
constexpr Point LIPS_OVERHANG{20, 20};

/// Each category's first frame of "thumbAll". Hair has two backgrounds, eyes and lips one; from skin on, every base
/// item has a frame of its own.
constexpr std::array<int, CATE_NUM> FIRST_FRAME = [] {
    std::array<int, CATE_NUM> first{3, 5, 6, 7};
    // A running sum: if a category starts at frame 7 and has 5 base items, it ends at 11 and the
    // next one starts at 12.
    for (int category = CATE_CAP; category < CATE_NUM; ++category)
        first[category] = first[category - 1] + CATEGORIES[category - 1].baseItems;
    return first;
}();

int backgroundFrame(const WardrobeEntry& entry)
{
    if (!entry.isItem())
        return entry.item == NO_ITEM ? NONE_FRAME : FILLER_FRAME;
    const int first = FIRST_FRAME[entry.category];
    if (entry.category == CATE_HAIR)
        return entry.isLevelItem() ? first + 1 : first;
    // Level items other than hair do not get this far, because showPicture gives them a picture of
    // their own. So the item added here counts from the category's first frame.
    return entry.category < CATE_SKIN ? first : first + entry.item;
}

} // namespace

ThumbObj::ThumbObj()
{
    const TextureAtlas& atlas = Assets::getAtlas();
    const TextureAtlas& ext = Assets::getGameExt();

    _picture = add<Sprite>();
    _background = _picture->add<Clip>(atlas.getTextures("thumbAll"));
    _hair = _picture->addAt<Clip>({8, 7}, atlas.getTextures("thumbHair"));
    _lips = _picture->addAt<Clip>(LIPS_PLACE, atlas.getTextures("thumbLips"));
    _lips->setPivot(LIPS_OVERHANG);
    _eye = {_picture->addAt<Clip>({4.5, 22}, atlas.getTextures("thumbEyesB")),
            _picture->addAt<Clip>({16.5, 37}, atlas.getTextures("thumbEyesM")),
            _picture->addAt<Clip>({4.5, 31}, atlas.getTextures("thumbEyesT"))};
    _extImg = _picture->add<Image>(ext.getTexture("extHair0000"));
    _newMark = _picture->add<Image>(ext.getTexture("thumbNewMark0000"));

    _lvMark = addAt<Clip>({74, 74}, ext.getTextures("lvMark"));
    _lockMark = addAt<Image>({9, 8}, ext.getTexture("lockMark0000"));
    _useMark = addAt<Image>({48, 54}, atlas.getTexture("useMark0000"));
    _star = add<StarMark>(StarMgr::INGAME_THUMB);

    // The marks let touches through to the picture. Inside it only the background and the level
    // item's picture take them, and showPicture shows exactly one of these two.
    for (const auto& layer : children())
        layer->setTouchable(layer == _picture);
    for (const auto& layer : _picture->children())
        layer->setTouchable(layer == _background || layer == _extImg);
}

void ThumbObj::setItem(const WardrobeEntry& entry)
{
    _entry = entry;
    showPicture();
    showMarks();
}

void ThumbObj::setColor(int color)
{
    // Visibility serves as the record of the category, since showPicture shows each of these
    // layers for its own category alone.
    if (_hair->visible())
        _hair->setColor(PALETTE.at(color));
    if (_eye[IRIS]->visible())
        _eye[IRIS]->setColor(PALETTE.at(color));
    // Lips are not tinted but have a frame for each colour. With 8 colours to a lip, item 2 in
    // colour 3 would be frame 19.
    if (_lips->visible())
        _lips->setCurrentFrame(_entry.item * LIP_COLOR_NUM + color);
}

void ThumbObj::chkSelect(const CharAni& wearer)
{
    // Without the first test, a cell that takes things off would count as in use whenever the
    // outfit holds NO_ITEM in that category.
    _useMark->setVisible(_entry.isItem() && wearer.getCateFashion(_entry.category) == _entry.item);
}

void ThumbObj::setNewMark(bool shown)
{
    _newMark->setVisible(shown);
}

bool ThumbObj::showsNewMark() const
{
    return _newMark->visible();
}

void ThumbObj::showPicture()
{
    const auto isOf = [this](Category category) { return _entry.isItem() && _entry.category == category; };

    // Level hair is the exception: it is drawn by the hair clip like any other hair, so that it
    // can still be coloured.
    const bool ownPicture = _entry.isLevelItem() && !isOf(CATE_HAIR);
    _extImg->setVisible(ownPicture);
    _background->setVisible(!ownPicture);
    if (ownPicture)
        _extImg->setTexture(Assets::getGameExt().getTexture(ExtItemMgr::pictureOf(_entry.category, _entry.k())));
    else
        _background->setCurrentFrame(backgroundFrame(_entry));

    _hair->setVisible(isOf(CATE_HAIR));
    // Level hairs follow the base ones in the clip. With 20 base hairs, the level hair with
    // running number 3 is frame 23.
    if (isOf(CATE_HAIR))
        _hair->setCurrentFrame(_entry.isLevelItem() ? CATEGORIES[CATE_HAIR].baseItems + _entry.k() : _entry.item);
    _lips->setVisible(isOf(CATE_LIPS));
    for (const auto& layer : _eye) {
        layer->setVisible(isOf(CATE_EYES));
        if (isOf(CATE_EYES))
            layer->setCurrentFrame(_entry.item);
    }
}

void ThumbObj::showMarks()
{
    _lvMark->setVisible(_entry.isLevelItem());
    // The locked marks follow the open ones. If MAX_LEVEL were 10, level 3 would be frame 2 when
    // open and frame 12 when locked.
    if (_entry.isLevelItem())
        _lvMark->setCurrentFrame(_entry.level - 1 + (_entry.locked ? BoardMgr::MAX_LEVEL : 0));
    setNewMark(_entry.isLevelItem() && ExtItemMgr::getInstance().isNewItem(_entry.category, _entry.k()));

    _lockMark->setVisible(_entry.locked);
    // The empty filter is needed because cells are reused, and this one may still be dark from a
    // locked entry.
    _picture->setFilter(_entry.locked ? ColorMatrix::brightness(LOCKED_BRIGHTNESS) : Filter{});

    // Unlike the other star marks, this one also wins a draw that equals its chance.
    const bool mayPay = _entry.isItem() && !_entry.locked && StarMgr::starsRemain();
    // mayPay is tested first, so a cell that cannot pay uses up no draw.
    _star->setVisible(mayPay && Run::draw() <= StarMgr::INGAME_THUMB.prob);
}

} // namespace ivel
