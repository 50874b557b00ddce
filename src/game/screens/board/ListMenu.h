#pragma once

#include "engine/display/Sprite.h"
#include "game/manager/board/ContestLists.h"

namespace ivel {

class Button;

/// The button that names the list on show, and the menu of the five lists that it opens.
class ListMenu : public Sprite
{
public:
    /// `onChoice` also hears of the list that is on show already.
    explicit ListMenu(std::function<void(OrderType)> onChoice);

    /// Tells it which list is on show.
    void setType(OrderType type);
    void close();

private:
    void toggle();

    OrderType _type = OrderType::ORDER_TIME;
    std::shared_ptr<Button> _mainBtn;
    std::shared_ptr<Sprite> _choices = add<Sprite>();
    /// By the lists' numbers.
    std::vector<std::shared_ptr<Button>> _buttons;
    /// While the menu is open.
    Scope _open;
};

} // namespace ivel
