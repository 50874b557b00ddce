#pragma once

#include "game/util/ScrollSprite.h"

namespace ivel {

class PagingObj;

/// The board's scrolling column of page buttons.
class PageColumn : public ScrollSprite
{
public:
    static constexpr int MAX_PAGES = 99;

    /// `onPage` also hears of a tap on the current page.
    explicit PageColumn(const std::function<void(int)>& onPage);

    /// Shows the buttons from page 0 to `lastPage`.
    void setPages(int lastPage, int currentPage, bool backToTop);

private:
    std::vector<std::shared_ptr<PagingObj>> _buttons;
};

} // namespace ivel
