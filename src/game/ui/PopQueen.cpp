/*
 * Supplies the photo contest's share of the queen announcement: its pictures, the address of the
 * winning photo, and a button that saves that photo to the device.
 */
#include "game/ui/PopQueen.h"

#include "game/Game.h"
#include "game/Run.h"
#include "game/manager/SaveMgr.h"
#include "game/net/ContestPictures.h"

namespace ivel {

PopQueen::PopQueen(Game& game)
    : QueenPopup(
          game,
          {.background = "FashionQueenBg", .rosette = "winMarkBB0000", .heading = "winBgF", .japaneseNickSize = 18})
{}

std::string PopQueen::pictureAddress(const BoardData& queen) const
{
    return contestPictureUrl(ContestPicture::PhotoQueen, queen.filename);
}

std::string PopQueen::actionFace() const
{
    return "cameraBtn0000";
}

void PopQueen::act(const BoardDataPtr& /*queen*/, const std::optional<Bitmap>& picture)
{
    // The button already answers while the photo is loading, so a tap that comes too early does
    // nothing.
    if (!picture)
        return;
    if (Run::isIos())
        SaveMgr::getInstance().savePhotoAlbum(*picture);
    else
        _game.saveFile(*picture);
}

} // namespace ivel
