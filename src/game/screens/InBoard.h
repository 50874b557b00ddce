#pragma once

#include "game/manager/BoardMgr.h"
#include "game/screens/Screen.h"

namespace ivel {

/// The contest board.
// UNFINISHED
class InBoard : public Screen, public BoardView
{
public:
    explicit InBoard(Game& game) : Screen(game, {"board"}) { BoardMgr::getInstance().init(*this); }

    bool isShown() const override { return visible(); }
    void setList(OrderType /*type*/, const std::vector<BoardDataPtr>& /*rows*/, int /*total*/) override {}
    void setNowType(OrderType /*type*/) override {}
    BoardDataPtr getSearchData() const override { return nullptr; }

private:
    void build() override {}
    void enter() override {}
    void leave() override {}
};

} // namespace ivel
