/*
 * Keeps one page of contest entries and the total behind it, and pushes both to the attached
 * board. getMoreList picks the source: the device folder fills the page at once, while a server
 * page arrives later through setMoreList. attach must come before setOrderType or a search, which
 * use the board directly.
 */
#include "game/manager/board/ContestLists.h"

#include "game/Run.h"
#include "game/manager/SaveMgr.h"
#include "game/net/ConnectMgr.h"

#include <algorithm>

namespace ivel {
namespace {

constexpr std::string_view PICTURE_ENDING = ".png";

BoardDataPtr devicePicture(std::string_view folder, const std::string& name)
{
    // "look.png" gets the title "look". The cut relies on listDeviceFolder having dropped names
    // without the ending.
    const std::string title = name.substr(0, name.size() - PICTURE_ENDING.size());
    const std::string url = Run::phone().storage.urlOf(std::string(folder) + name);
    return std::make_shared<BoardData>(0, "", SaveMgr::getInstance().getOwnNick(), title, url, 0, "", "N");
}

} // namespace

void ContestLists::attach(BoardView& board)
{
    _board = &board;
    _page.clear();
    _total = 0;
}

void ContestLists::setOrderType(OrderType type)
{
    _board->setNowType(type);
}

void ContestLists::getMoreList(OrderType type, int firstRow)
{
    // Set before the request goes out, since setMoreList and showPage go by it when the reply
    // comes.
    _orderType = type;
    if (type == ORDER_MY_LOCAL)
        listDeviceFolder(firstRow);
    else
        ConnectMgr::getInstance().getListData(type, firstRow, type == ORDER_SEARCH ? _board->getSearchData() : nullptr);
}

void ContestLists::setMoreList(const PageResult& page)
{
    // A late page must not pass for the device folder's: only there are file names loaded as file URLs.
    if (_orderType == ORDER_MY_LOCAL)
        return;

    _page = page.rank;
    if (_page.size() > PAGE_SIZE)
        _page.resize(PAGE_SIZE);
    // The total stays the server's count, even when rows were cut.
    _total = page.cnt;
    showPage();
}

void ContestLists::removeOneList(int idx)
{
    // An idx that is not on the page changes neither rows nor total.
    const auto entry = std::ranges::find(_page, idx, [](const BoardDataPtr& row) { return row->idx; });
    if (entry != _page.end()) {
        _page.erase(entry);
        _total = std::max(_total - 1, 0);
    }
    showPage();
}

void ContestLists::listDeviceFolder(int firstRow)
{
    const std::string_view folder = _dataType == DATA_FASHION ? PHOTO_FOLDER : CARTOON_FOLDER;
    std::vector<std::string> names = Run::phone().storage.list(folder);
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(PICTURE_ENDING); });
    std::ranges::reverse(names);

    _total = static_cast<int>(names.size());
    _page.clear();
    // With 23 pictures, firstRow 20 gives rows 20 to 22; a start past the end gives an empty page
    // with the total still 23.
    for (int row = std::max(firstRow, 0); row < _total && _page.size() < PAGE_SIZE; ++row)
        _page.push_back(devicePicture(folder, names[row]));
    showPage();
}

void ContestLists::showPage() const
{
    // The board gets a copy, since it may ask for another page while it reads this one.
    if (_board && _board->isShown())
        _board->setList(_orderType, std::vector(_page), _total);
}

} // namespace ivel
