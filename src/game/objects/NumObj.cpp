/*
 * Lays out one clip per decimal place and sets each clip's frame to its digit. The constructor
 * puts the units first in the list, and setNum relies on that order.
 */
#include "game/objects/NumObj.h"

#include "game/Assets.h"

#include <array>

namespace ivel {

namespace {

struct SkinArt
{
    const TextureAtlas& (*atlas)();
    std::string_view frames;
    float overlap;
    bool centred;
};

// Indexed by NumObj::Skin, so the rows must keep the order of that enum.
constexpr std::array SKINS = std::to_array<SkinArt>({
    {Assets::getPhoto, "numObjYS", 4, false},
    {Assets::getPopup, "numObjVB", 0, true},
    {Assets::getPopup, "numObjWS", 4, false},
    {Assets::getCartoonView, "numObjYS", 4, false},
});

} // namespace

NumObj::NumObj(int digits, Skin skin, bool leadingZeros) : _leadingZeros(leadingZeros)
{
    const SkinArt& art = SKINS.at(skin);
    const auto frames = art.atlas().getTextures(art.frames);
    const float step = frames.front().width() - art.overlap;
    const float top = art.centred ? -frames.front().height() / 2 : 0;
    for (int place = digits - 1; place >= 0; --place)
        _digits.push_back(addAt<Clip>({step * static_cast<float>(place), top}, frames));
    init();
}

void NumObj::setNum(int num)
{
    _num = num;
    int rest = std::max(num, 0);
    for (const auto& digit : _digits) {
        // Without leading zeros, 45 in three places shows 5, then 4, and hides the third; the
        // units stay visible so that 0 still shows.
        digit->setVisible(_leadingZeros || rest > 0 || digit == _digits.front());
        digit->setCurrentFrame(rest % 10);
        rest /= 10;
    }
}

} // namespace ivel
