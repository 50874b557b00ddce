#pragma once

#include "game/ui/Popup.h"
#include "game/ui/PopupArguments.h"

namespace ivel {

class Button;
class Clip;
class Effect;
class Game;
class Image;
class NumObj;
class ScrollSprite;
class StarAni;
class TextField;

/// The level popup: how far the player has come, and the items that the next level brings. After a level-up it
/// celebrates, and shows the items just won. On Android it also leads to the offerwalls.
class PopStar : public Popup
{
public:
    /// Also prepares the level items for the whole game.
    explicit PopStar(Game& game);

    /// Opens it, also while it is open or closing.
    void init(StarOccasion occasion);

private:
    void addFreeStarPanel();
    void addProgress();

    void showProgress(int reached, int span);
    void listItems(int levelIndex);
    void celebrate(int level);
    void stopCelebrating();
    void takeTaps();
    void dismiss();

    std::array<std::shared_ptr<Button>, 3> _freeStarBtns;
    std::shared_ptr<Image> _light;
    std::shared_ptr<Button> _closeBtn;
    std::shared_ptr<Clip> _arc;
    std::shared_ptr<Sprite> _bar;
    Rect _barArea;
    std::shared_ptr<NumObj> _reached;
    std::shared_ptr<NumObj> _span;
    std::shared_ptr<TextField> _message;
    std::shared_ptr<ScrollSprite> _list;
    /// The level index whose items the list holds.
    int _itemType = -1;
    /// Made at the first level-up.
    std::shared_ptr<StarAni> _starAni;
    std::shared_ptr<Effect> _burst;
    /// The light goes on turning while the popup shrinks away.
    Scope _celebration;
};

} // namespace ivel
