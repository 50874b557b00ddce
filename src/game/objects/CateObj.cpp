/*
 * Stacks the new-item mark on a two-frame tab face; both setters only change what is shown.
 */
#include "game/objects/CateObj.h"

#include "engine/display/Clip.h"
#include "game/Assets.h"

namespace ivel {

CateObj::CateObj(int tab)
{
    const TextureAtlas& atlas = Assets::getAtlas();
    // Pads the number to two digits: tab 3 takes "cate03", tab 12 takes "cate12".
    _face = add<Clip>(atlas.getTextures((tab < 10 ? "cate0" : "cate") + std::to_string(tab)));
    _newMark = addAt<Image>({-24, -7}, atlas.getTexture("cateNewMark0000"));
    _newMark->setTouchable(false);
    setNewMark(false);
}

void CateObj::setActive(bool active)
{
    _face->setCurrentFrame(active ? 1 : 0);
}

void CateObj::setNewMark(bool shown)
{
    _newMark->setVisible(shown);
}

} // namespace ivel
