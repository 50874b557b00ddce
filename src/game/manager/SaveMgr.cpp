/*
 * Moves the player's state between the running game and LocalFile records, and hands pictures to
 * the phone. init stores a pointer to the outfit source without owning it, and saveLocal does
 * nothing until then. The experience itself lives in BoardMgr; saveLvLocal and loadLvLocal carry
 * it to and from the file. While BoardMgr's friFlag is set, outfits are not saved and setNick
 * leaves the own nickname alone.
 */
#include "game/manager/SaveMgr.h"

#include "engine/picture/Codecs.h"
#include "game/Run.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/LocalFile.h"
#include "game/net/ConnectMgr.h"

namespace ivel {
namespace {

using namespace std::string_view_literals;

constexpr int JPEG_QUALITY = 85;
/// The 32-bit integer 1, big-endian.
constexpr auto GUIDE_SHOWN = "\0\0\0\1"sv;

void tellPhotoSaved()
{
    platform::Alert alert{.title = byLang("사진 저장", "Save photo"),
                          .message = byLang("사진을 저장했습니다.", "Photo save success."),
                          .buttons = {byLang("확인", "OK")}};
    // The button only closes the alert, so nobody waits for it.
    Run::phone().alerts.show(std::move(alert), [](std::size_t) {}).reset();
}

} // namespace

amf::Value SaveMgr::init(const OutfitSource& charSp)
{
    _charSp = &charSp;
    return loadLocal();
}

void SaveMgr::saveLocal() const
{
    // The name written is _nick, not _ownNick, so the player's own name has to be back in _nick
    // before a save that follows another player's show.
    if (_charSp && !BoardMgr::getInstance().friFlag)
        OUTFIT_FILE.write(_charSp->getSaveObj().set("nick", _nick));
}

amf::Value SaveMgr::loadLocal()
{
    amf::Value record = OUTFIT_FILE.read();
    _nick = record["nick"].asString();
    if (_nick.empty())
        _nick = byLang(KOREAN_NICK, "IVEL");
    _ownNick = _nick;
    return record;
}

bool SaveMgr::isSave() const
{
    return OUTFIT_FILE.read().exists();
}

void SaveMgr::saveLvLocal() const
{
    EXPERIENCE_FILE.write(amf::Value::object({{"exp", BoardMgr::getInstance().getExp()}}));
}

void SaveMgr::loadLvLocal() const
{
    // A missing, non-integer or negative value leaves the current experience as it is.
    if (const auto exp = EXPERIENCE_FILE.read()["exp"].toInt(); exp && *exp >= 0)
        BoardMgr::getInstance().setExp(*exp);
}

void SaveMgr::saveCartoonLocal(const amf::Value& record) const
{
    CARTOON_FILE.write(record);
}

amf::Value SaveMgr::loadCartoonLocal() const
{
    return CARTOON_FILE.read();
}

// The first call writes the marker itself, so merely asking uses up the one true answer.
bool SaveMgr::isGuide1() const
{
    if (GUIDE_MARKER.isMarked())
        return false;
    // The view literal keeps all four bytes; a view made from a plain C string would end at the
    // first zero and be empty.
    GUIDE_MARKER.mark(GUIDE_SHOWN);
    return true;
}

bool SaveMgr::setNick(const std::string& nick)
{
    if (nick.empty())
        return false;
    _nick = nick;
    if (!BoardMgr::getInstance().friFlag)
        _ownNick = nick;
    return true;
}

void SaveMgr::savePhotoAlbum(const Bitmap& picture)
{
    savePhotoAlbum(encodeJpeg(picture, JPEG_QUALITY));
}

void SaveMgr::savePhotoAlbum(platform::ByteView jpeg)
{
    // Finished saves are dropped first, so the list does not keep growing over a run. The handles
    // stay here, not with the screen that asked.
    std::erase_if(_albumSaves, [](const platform::Handle& save) { return !save.pending(); });
    _albumSaves.push_back(Run::phone().photos.saveToAlbum(jpeg, tellPhotoSaved));
}

void SaveMgr::shareImage(const Bitmap& picture, std::string_view /*text*/) const
{
    Run::phone().photos.openShareSheet({.service = "Facebook",
                                        .message = byLang("패션이벨! ", "Doruzud Ivel! "),
                                        .picture = encodeJpeg(picture, JPEG_QUALITY),
                                        .link = ConnectMgr::getInstance().getIosUrl()});
}

} // namespace ivel
