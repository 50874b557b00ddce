#pragma once

#include "game/manager/BoardMgr.h"
#include "game/screens/Screen.h"
#include "game/ui/PopupArguments.h"

namespace ivel {

/// The contest board: the photos or the strips of the contest, whichever room led here, ten cards to a page.
/// It asks BoardMgr for pages, and shows what BoardMgr hands back.
class InBoard : public Screen, public BoardView
{
public:
    static constexpr int MAX_PAGE_OBJ = BoardMgr::PAGE_SIZE;

    explicit InBoard(Game& game);
    ~InBoard() override;

    bool isShown() const override { return visible(); }
    void setList(OrderType type, const std::vector<BoardDataPtr>& rows, int total) override;
    void setNowType(OrderType type) override { _nowType = type; }
    BoardDataPtr getSearchData() const override { return _searchData; }

    /// The list that the cards on show belong to.
    OrderType getNowType() const { return _nowType; }

    /// Offers, at that height of the stage, to list everything by the entry's author.
    void searchView(const BoardDataPtr& entry, float y);

    /// Loads the entry's strip and opens the viewer on it. Without a card the entry is the cartoon queen, and the board
    /// need not be on screen.
    void showCartoonPopup(const BoardDataPtr& entry, const std::shared_ptr<BoardObj>& card = nullptr,
                          VoteState voteState = VoteState::NoVoting, bool rem = false);

private:
    struct Display;

    void build() override;
    void enter() override;
    void leave() override;

    void buildCardColumn();
    void buildDeadline();
    void goBack();
    void chooseList(OrderType type);
    void turnTo(int page);
    void fillCards(const std::vector<BoardDataPtr>& rows);
    VoteState voteStateOf(const BoardData& entry) const;
    std::string stripUrl(const BoardData& entry, bool fromCard) const;

    OrderType _nowType = OrderType::ORDER_TIME;
    /// The page asked for last, which after a network error is not the one on show.
    int _nowPage = 0;
    int _maxPage = 0;
    bool _firstView = true;
    BoardDataPtr _searchData;
    std::unique_ptr<Display> _display;
    Scope _stripLoad;
};

} // namespace ivel
