#pragma once

#include "engine/display/Sprite.h"
#include "engine/picture/Bitmap.h"

namespace ivel {

class CharAni;
class Clip;
class TalkBoxObj;
struct CartoonData;

/// The cartoon maker's panel area. It shows one panel at a time: a background, a borrowed character and the balloon.
class PanelView : public Sprite
{
public:
    static constexpr Point TOP_LEFT{126, 59};

    PanelView();

    /// An empty panel hides the view. In place of an inactive character the next active one acts, and is noted in the
    /// record.
    void show(CartoonData& panel);
    /// Notes where the player's fingers have put the character.
    void copyPlacement(CartoonData& panel) const;
    /// Shows a filled panel without its hint, and answers its picture.
    Bitmap capture(CartoonData& panel);

    TalkBoxObj& talkBox() { return *_talkBox; }
    /// Whether any filled panel has been shown yet.
    bool hasShown() const { return _character != nullptr; }

private:
    void cast(CartoonData& panel);

    std::shared_ptr<Clip> _background;
    std::shared_ptr<CharAni> _character;
    std::shared_ptr<TalkBoxObj> _talkBox;
};

} // namespace ivel
