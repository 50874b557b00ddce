#pragma once

#include "game/ui/Popup.h"

#include <string>

namespace ivel {

class Button;
class Image;
class TextField;

/// The one-button popup that introduces a room, gives a hint, praises a show or pays the vote bonus. The kinds and
/// their texts are in Tips.cpp.
class PopTip : public Popup
{
public:
    PopTip();

    /// Shows a tip at once and silently, in place of any that is on show.
    void init(std::string_view kind);

private:
    void confirm();

    std::string _type;
    std::shared_ptr<Image> _background;
    std::shared_ptr<Button> _okBtn;
    std::shared_ptr<TextField> _text;
};

} // namespace ivel
