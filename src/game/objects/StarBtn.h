#pragma once

#include "engine/display/Sprite.h"

#include <deque>

namespace ivel {

class Clip;
class Effect;
class Game;
class StarObj;

/// The star in the top left corner that fills up with the level, and the stars on their way into it. There is one for
/// the run; a screen or a popup adds it at the stage's origin. Only a star that arrives here celebrates a new level.
class StarBtn : public Sprite
{
public:
    explicit StarBtn(Game& game);

    /// Shows and starts it; when it is shown already, only redraws its face.
    void init();
    /// Hides it, and credits the stars that are still on their way.
    void destroy();

    /// Redraws the level's digit and the fill.
    void setStarBtn();

    /// See StarMgr.
    void makeStar(Point from, int count, double prob, int expEach);

private:
    void addIdleStar();
    void upExp(StarObj& star);
    void celebrate(int oldLevel, int newLevel);

    Game& _game;
    std::shared_ptr<Sprite> _star;
    std::shared_ptr<Sprite> _fill;
    Rect _fillArea;
    std::shared_ptr<Clip> _digit;
    std::shared_ptr<Effect> _burst;
    /// Owns the stars of the two lists.
    std::shared_ptr<Sprite> _holder;
    /// Launched and not yet credited, in the order of their launch.
    std::vector<StarObj*> _flying;
    std::deque<StarObj*> _pool;
    Scope _shown;
};

} // namespace ivel
