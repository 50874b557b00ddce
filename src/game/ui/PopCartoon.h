#pragma once

#include "game/ui/PopCartoonDeco.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupArguments.h"
#include "game/ui/viewer/StripComposer.h"

#include <optional>

namespace ivel {

class ActionColumn;
class Button;
class EntryButtons;
class Game;
class StripView;

/// The strip viewer. It shows the player's fresh strip, to be decorated, saved, shared or entered into the contest, or
/// a strip from the board, to be voted for, reported or removed. Its display is built at the first opening and kept;
/// the panels are its own until it closes.
class PopCartoon : public Popup, private PopCartoonDeco::Host
{
public:
    explicit PopCartoon(Game& game) : _game(game) {}

    void init(CartoonShowing showing);
    void hide(bool animated = true);

private:
    void build();
    void destroy();
    bool isUpload() const { return _showing.mode == CartoonShowing::Mode::TYPE_UPLOAD; }

    void showBtn() override;
    void hideBtn();
    void goBack();
    float stripHeight() const override;
    void scrollCartoon(bool on) override;

    void decorate();
    void save() const;
    void share() const;
    void uploadCartoon() const;
    Bitmap stripPicture() const;

    Game& _game;
    CartoonShowing _showing;
    std::optional<StripComposer> _composer;

    std::shared_ptr<Quad> _veil;
    std::shared_ptr<StripView> _strip;
    std::shared_ptr<Button> _backBtn;
    std::shared_ptr<ActionColumn> _actions;
    std::shared_ptr<EntryButtons> _entryButtons;
    std::shared_ptr<PopCartoonDeco> _deco;
    /// The buttons' listeners, which also end while the sticker panel is open.
    Scope _listening;
};

} // namespace ivel
