/*
 * Makes every page button once, hidden, and afterwards only shows, places and marks them. Changing
 * the number of pages therefore creates nothing, but pages from MAX_PAGES on have no button.
 */
#include "game/screens/board/PageColumn.h"

#include "game/objects/PagingObj.h"
#include "game/util/Tap.h"

namespace ivel {

namespace {

constexpr float STEP = 36;
constexpr Rect VIEW{0, 0, 38, 265};
constexpr Rect WINDOW{0, 0, 34, 270};

} // namespace

PageColumn::PageColumn(const std::function<void(int)>& onPage)
{
    for (int page = 0; page < MAX_PAGES; ++page) {
        const auto& button = _buttons.emplace_back(std::make_shared<PagingObj>(page));
        button->setVisible(false);
        onTap(*button, lifetime(), TapAxis::Vertical, [onPage, page](const Touch&) { onPage(page); });
    }
    initData(_buttons, {.view = VIEW, .direction = COL, .step = STEP, .window = WINDOW});
    init();
}

void PageColumn::setPages(int lastPage, int currentPage, bool backToTop)
{
    for (const auto& button : _buttons) {
        // Both numbers count from 0: a lastPage of 3 shows four buttons, at 0, 36, 72 and 108.
        const bool exists = button->idx <= lastPage;
        button->setVisible(exists);
        // Hidden buttons count towards the scroll range, so they wait at the top.
        button->setY(exists ? STEP * static_cast<float>(button->idx) : 0);
        button->active(button->idx == currentPage);
    }
    // Must follow the loop, as the scroll range depends on where the buttons now lie.
    update(backToTop);
}

} // namespace ivel
