#pragma once

#include "game/objects/BoardData.h"

#include <vector>

namespace ivel {

struct PageResult;

/// The lists of the board. The values go to the server as lType.
enum class OrderType
{
    ORDER_TIME = 0,
    ORDER_VOTE = 1,
    ORDER_MY_DB = 2,
    ORDER_MY_LOCAL = 3, ///< The pictures in the device folder; never asked of the server.
    ORDER_WIN = 4,
    ORDER_SEARCH = 6
};

/// The two contests.
enum class DataType
{
    DATA_FASHION = 0,
    DATA_CARTOON = 1
};

/// The board screen, as its model sees it.
class BoardView
{
public:
    virtual ~BoardView() = default;

    virtual bool isShown() const = 0;
    virtual void setList(OrderType type, const std::vector<BoardDataPtr>& rows, int total) = 0;
    virtual void setNowType(OrderType type) = 0;

    /// The entry whose author the player tapped.
    virtual BoardDataPtr getSearchData() const = 0;
};

/// The page of entries behind the board: it asks the server or the device folder for one, keeps it, and hands it to
/// the board whenever it changes while the board is on screen.
class ContestLists
{
public:
    using enum OrderType;
    using enum DataType;

    static constexpr int PAGE_SIZE = 10;
    static constexpr std::string_view PHOTO_FOLDER = "/sdcard/FASHION_IVEL/";
    static constexpr std::string_view CARTOON_FOLDER = "/sdcard/FASHION_IVEL_CA/";

    void setDataType(DataType type) { _dataType = type; }
    DataType getDataType() const { return _dataType; }

    void setOrderType(OrderType type);

    void getMoreList(OrderType type, int firstRow);

    /// Takes a page from the server. Rows beyond the board's ten cards are dropped.
    void setMoreList(const PageResult& page);

    /// Takes an entry off the page, which is not refilled.
    void removeOneList(int idx);

protected:
    void attach(BoardView& board);

private:
    void listDeviceFolder(int firstRow);
    void showPage() const;

    BoardView* _board = nullptr;
    OrderType _orderType = ORDER_TIME;
    DataType _dataType = DATA_FASHION;
    std::vector<BoardDataPtr> _page;
    int _total = 0;
};

} // namespace ivel
