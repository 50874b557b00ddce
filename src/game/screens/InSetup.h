#pragma once

#include "game/screens/Screen.h"

namespace ivel {

class Button;
class TextField;
class TextInput;

/// The profile screen: the nickname, the number of characters and the sound switch.
class InSetup : public Screen
{
public:
    explicit InSetup(Game& game) : Screen(game, {"setup"}) {}

private:
    void build() override;
    void enter() override;
    void leave() override;

    void addNickname();
    void addCountButtons();

    void beginEdit();
    void endEdit();
    /// Shows the field in place of the text, or the other way round.
    void showField(bool shown);
    void allowEdit(bool allowed);
    void keepNickname();
    void start();

    std::shared_ptr<Button> _modifyBtn;
    std::shared_ptr<TextField> _nickText;
    /// It lies on the overlay, and is kept from one visit to the next.
    std::shared_ptr<TextInput> _nickField;
};

} // namespace ivel
