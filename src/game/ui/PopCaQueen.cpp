/*
 * Fills in what QueenPopup leaves open for the cartoon contest: the artwork, the thumbnail's
 * address, the button's face and the button's effect.
 */
#include "game/ui/PopCaQueen.h"

#include "game/Game.h"
#include "game/Lang.h"
#include "game/net/ContestPictures.h"
#include "game/screens/InBoard.h"

namespace ivel {

PopCaQueen::PopCaQueen(Game& game)
    : QueenPopup(game, {.background = "CartoonQueenBg",
                        .rosette = "winMarkBB0001",
                        .heading = "caQueenMark",
                        .japaneseNickSize = 15})
{}

std::string PopCaQueen::pictureAddress(const BoardData& queen) const
{
    return contestPictureUrl(ContestPicture::QueenThumbnail, queen.filename);
}

std::string PopCaQueen::actionFace() const
{
    return langFrame("caViewBtn");
}

// The viewer is given the entry alone, so the button's effect does not depend on the thumbnail
// having arrived.
void PopCaQueen::act(const BoardDataPtr& queen, const std::optional<Bitmap>& /*picture*/)
{
    _game.getInBoard().showCartoonPopup(queen);
}

} // namespace ivel
