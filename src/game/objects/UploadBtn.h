#pragma once

#include "engine/display/Sprite.h"
#include "game/objects/NumObj.h"

namespace ivel {

class TextureAtlas;

/// What the two contest-entry buttons have in common. One shows the entries left today beside the daily maximum, and
/// acts once each time its popup opens: it has the entry sent, or says that none is left. It is placed by its middle.
class EntryBtn : public Sprite
{
public:
    /// Readies the button for a new showing, with the counts of this moment.
    void init1();
    /// Starts taking touches. `send` is called when the player enters the picture and still has an entry.
    void init2(std::function<void()> send);
    /// Stops taking touches.
    void hide();

protected:
    struct Look
    {
        /// A ready and a used face for each language.
        std::string_view faces;
        NumObj::Skin skin;
        Point useNum;
        Point maxNum;
    };

    EntryBtn(const TextureAtlas& atlas, const Look& look);

private:
    void follow(const Touch& touch, const std::function<void()>& send);
    void setPressed(bool pressed);
    void setReady(bool ready);
    void act(const std::function<void()>& send);

    std::shared_ptr<Image> _onBg;
    std::shared_ptr<Image> _offBg;
    std::shared_ptr<NumObj> _useNum;
    std::shared_ptr<NumObj> _maxNum;
    bool _upFlag = false;
    bool _overFlag = false;
    Scope _touches;
};

/// Enters a photo.
class UploadBtn : public EntryBtn
{
public:
    UploadBtn();
};

/// Enters a cartoon strip.
class UploadBtnCA : public EntryBtn
{
public:
    UploadBtnCA();
};

} // namespace ivel
