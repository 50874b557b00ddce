/*
 * Puts a page label over a two-frame button face; active() switches the face and leaves the label
 * alone.
 */
#include "game/objects/PagingObj.h"

#include "engine/display/Clip.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"

namespace ivel {

namespace {

constexpr Rgb INK = 0x5B3348;
constexpr float LABEL_HEIGHT = 32;

} // namespace

PagingObj::PagingObj(int page) : idx(page), _face(add<Clip>(Assets::getBoard().getTextures("pagingBtn")))
{
    const TextFormat format{.size = 12, .color = INK, .bold = true, .wrap = false};
    // The label covers the face, and must not take its touches.
    add<TextField>(_face->width(), LABEL_HEIGHT, std::to_string(page + 1), format)->setTouchable(false);
}

void PagingObj::active(bool on)
{
    _face->setCurrentFrame(on ? 1 : 0);
}

} // namespace ivel
