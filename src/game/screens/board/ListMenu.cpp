/*
 * Picks button faces by list, language and kind of contest, and lets the main button open and
 * close the column of choices. A choice is only reported: the menu stays open and keeps its old
 * type until its owner calls close() and setType().
 */
#include "game/screens/board/ListMenu.h"

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/Lang.h"
#include "game/manager/AdMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SoundMgr.h"

namespace ivel {

namespace {

using enum OrderType;

constexpr int LIST_COUNT = 5;
constexpr float MENU_TOP = 72;
constexpr float MENU_STEP = 54;
/// The main button has a face for it between those of the photo queens and of the author search.
constexpr int CARTOON_QUEENS_FACE = 5;

Texture frameOf(const std::string& family, int frame)
{
    return Assets::getBoard().getTextures(family).at(frame);
}

bool isCartoonQueens(OrderType type)
{
    return type == ORDER_WIN && BoardMgr::getInstance().getDataType() == DataType::DATA_CARTOON;
}

// Each language has a block of seven faces, starting at 0, 7 or 14. The cartoon queens' face is
// therefore 5, 12 or 19, and list 2 has 2, 9 or 16.
Texture mainFace(OrderType type)
{
    const int face = isCartoonQueens(type) ? CARTOON_QUEENS_FACE : static_cast<int>(type);
    return frameOf("orderMainBtn", face + byLang(0, 14, 7));
}

// Frames 0 to 5 hold an idle and a current face for each language, and 6 to 11 the same for the
// cartoon queens.
int choiceFrame(OrderType type, bool current)
{
    if (isCartoonQueens(type))
        return current ? byLang(7, 11, 9) : byLang(6, 10, 8);
    if (!current)
        return byLang(0, 4, 2);
    // The pictures of ORDER_WIN have the current faces of two languages in swapped places, 3 and
    // 5, so they need their own numbers.
    return type == ORDER_WIN ? byLang(1, 3, 5) : byLang(1, 5, 3);
}

Texture choiceFace(OrderType type, bool current)
{
    return frameOf("orderBtn" + std::to_string(static_cast<int>(type)), choiceFrame(type, current));
}

} // namespace

// The main button's face reads _type, so _type must stay declared before _mainBtn.
ListMenu::ListMenu(std::function<void(OrderType)> onChoice) : _mainBtn(add<Button>(mainFace(_type)))
{
    _mainBtn->onTriggered(lifetime(), [this] { toggle(); });
    for (int number = 0; number < LIST_COUNT; ++number) {
        const auto type = static_cast<OrderType>(number);
        const Point place{0, MENU_TOP + MENU_STEP * static_cast<float>(number)};
        _buttons.push_back(_choices->addAt<Button>(place, choiceFace(type, false)));
        _buttons.back()->onTriggered(lifetime(), [onChoice, type] { onChoice(type); });
    }
    close();
}

void ListMenu::setType(OrderType type)
{
    _type = type;
    _mainBtn->setUpState(mainFace(type));
}

void ListMenu::close()
{
    // Ends whatever was tied to the menu being open, such as the tucked button.
    _open.clear();
    _choices->setVisible(false);
}

void ListMenu::toggle()
{
    SoundMgr::getInstance().playSound(SOUND_CLICK);
    if (_choices->visible()) {
        close();
        return;
    }
    // Faces are chosen afresh at each opening, since the current list or the kind of contest may
    // have changed since the last one.
    for (int number = 0; number < LIST_COUNT; ++number) {
        const auto type = static_cast<OrderType>(number);
        _buttons[number]->setUpState(choiceFace(type, type == _type));
    }
    _choices->setVisible(true);
    // The open menu lies over the event button's place.
    AdMgr::getInstance().tuckAdfreeBtn(_open);
}

} // namespace ivel
