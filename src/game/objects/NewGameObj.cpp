/*
 * Reserves a banner's room at once, then adds the picture and its tap handler when the load
 * delivers them.
 */
#include "game/objects/NewGameObj.h"

#include "engine/display/Image.h"
#include "game/Assets.h"
#include "game/Lang.h"
#include "game/net/Portal.h"
#include "game/net/Replies.h"
#include "game/util/PictureCache.h"
#include "game/util/Tap.h"

namespace ivel {

NewGameObj::NewGameObj(std::size_t index, const GameRow& row) : _appId(row.app_id)
{
    // An invisible quad gives the sprite its full size while there is no picture.
    add<Quad>(SIZE.x, SIZE.y)->setAlpha(0);

    const std::string name = Words{row.img_k, row.img_j, row.img_e}.str();
    const std::string url = portalAddress("/minigame/glivel/" + name);
    PictureCache::newGameBanners().load(lifetime(), name, url, [this, index](Bitmap picture) {
        const auto banner = add<Image>(Texture::fromBitmap(std::move(picture)));
        onTap(*banner, lifetime(), TapAxis::Vertical, [this](const Touch&) { linkMarket(); });
        // Added after the banner, the mark lies on top of it, and must let taps through.
        if (index == 0)
            add<Image>(Assets::getPopup().getTexture("bannerNewMark0000"))->setTouchable(false);
    });
}

void NewGameObj::linkMarket() const
{
    openStorePage(_appId);
}

} // namespace ivel
