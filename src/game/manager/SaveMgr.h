#pragma once

#include "engine/amf/Value.h"
#include "game/Singleton.h"
#include "platform/Bytes.h"
#include "platform/Handle.h"

#include <string>

namespace ivel {

class Bitmap;

/// The character container, as far as saving goes.
class OutfitSource
{
public:
    virtual ~OutfitSource() = default;
    virtual amf::Value getSaveObj() const = 0;
};

/// Keeps what the player makes from one run to the next: outfits and nickname, experience, the cartoon strip and the
/// sticker guide's marker. Every load answers undefined when its file is absent. On iOS it is also the way to the
/// photo album and the share sheet.
class SaveMgr : public Singleton<SaveMgr>
{
public:
    /// Keeps the container, which lives for the rest of the run, and answers what loadLocal does.
    amf::Value init(const OutfitSource& charSp);

    /// Writes nothing before init, or while the characters wear another player's outfits.
    void saveLocal() const;
    /// Also takes the nickname from the file, or else the language's default.
    amf::Value loadLocal();
    bool isSave() const;

    void saveLvLocal() const;
    void loadLvLocal() const;

    void saveCartoonLocal(const amf::Value& record) const;
    amf::Value loadCartoonLocal() const;

    /// True once in an installation.
    bool isGuide1() const;

    /// The nickname on show, which during another player's show is that player's.
    const std::string& getNick() const { return _nick; }
    /// The player's own nickname, whoever's show is on.
    const std::string& getOwnNick() const { return _ownNick; }
    /// Refuses the empty text. The nickname reaches the file with the next saveLocal.
    bool setNick(const std::string& nick);

    void saveDefaultImg() const {}

    void savePhotoAlbum(const Bitmap& picture);
    void savePhotoAlbum(platform::ByteView jpeg);
    void shareImage(const Bitmap& picture, std::string_view text = {}) const;

private:
    static constexpr const char* KOREAN_NICK = "패션이벨";

    const OutfitSource* _charSp = nullptr;
    std::string _nick = KOREAN_NICK;
    std::string _ownNick = KOREAN_NICK;
    std::vector<platform::Handle> _albumSaves;
};

} // namespace ivel
