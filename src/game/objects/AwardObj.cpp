#include "game/objects/AwardObj.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/manager/BoardMgr.h"
#include "game/net/Portal.h"
#include "game/util/PictureCache.h"

namespace ivel {

namespace {

constexpr Point SIZE{126, 152};
constexpr Point STARS_AT{10, 125};
constexpr Point PICTURE_AT{12, 23};
constexpr Point TITLE_AT{2, 2};

constexpr std::string_view PLAYED = "awardObjBg0000";
constexpr std::string_view MASTERED = "awardObjBg0001";
constexpr std::string_view NEVER_PLAYED = "awardObjBg0002";

} // namespace

AwardObj::AwardObj(GameRow row) : _row(std::move(row)), _canvas(Run::engine().renderer(), SIZE.x, SIZE.y)
{
    add<Image>(_canvas.texture());

    const int level = _row.lv.value_or(0);
    const std::string_view played = level >= BoardMgr::MAX_LEVEL ? MASTERED : PLAYED;
    paintLayer(Assets::getPopup().getTexture(isNeverPlayed() ? NEVER_PLAYED : played), {});
    updateStar(level);

    if (isNeverPlayed())
        loadPicture(_row.fcode + "G.png", "/upload/thumb/" + _row.thumb_g, PICTURE_AT);
    else
        loadPicture(_row.fcode + ".png", _row.thumb, PICTURE_AT);
    loadPicture("title." + _row.fcode + byLang("K.png", "E.png"),
                "/minigame/titleimg/" + byLang(_row.title_k, _row.title_e), TITLE_AT);
}

void AwardObj::updateStar(int level)
{
    paintLayer(Assets::getPopup().getTexture("awardObjStar", std::clamp(level, 0, BoardMgr::MAX_LEVEL)), STARS_AT);
}

bool AwardObj::isThisGame() const
{
    return _row.fcode == Run::settings().FASHION_ID;
}

void AwardObj::loadPicture(const std::string& cacheName, const std::string& portalPath, Point place)
{
    PictureCache::gameCells().load(lifetime(), cacheName, portalAddress(portalPath), [this, place](Bitmap picture) {
        paintLayer(Texture::fromBitmap(std::move(picture)), place);
    });
}

void AwardObj::paintLayer(const Texture& texture, Point place)
{
    Image layer(texture);
    layer.setPosition(place);
    _canvas.draw(layer);
}

} // namespace ivel
