#pragma once

#include "AtTitle.h"
#include "game/manager/AniMgr.h"
#include "game/manager/StarMgr.h"
#include "game/objects/StarObj.h"
#include "game/objects/ThumbObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharSp.h"
#include "game/screens/InGame.h"

#include <gmock/gmock.h>

namespace ivel::test {

/// What a player does in the hub, by touches alone. A test gets there with `phone.goToHub()`.
class HubPlayer : public AtTitle
{
protected:
    using AtTitle::AtTitle;

    static CharSp& dolls() { return *AniMgr::getInstance().getCharSp(); }
    static const Outfit& outfit() { return dolls().getSelectChar().outfit(); }

    static std::string tabPicture(int tab) { return (tab < 10 ? "cate0" : "cate") + std::to_string(tab); }

    /// Drags the column of tabs as far as it takes.
    void openTab(int tab)
    {
        if (!phone.canTap(tabPicture(tab)))
            scrollList({550, 230}, tab < 6 ? 460 : -460);
        phone.tap(tabPicture(tab));
    }

    /// The listed cells, those that are scrolled out of sight included.
    std::vector<ThumbObj*> cells()
    {
        std::vector<ThumbObj*> listed;
        for (const auto& child : phone.find<ThumbObj>()->parent()->children())
            if (child->visible())
                listed.push_back(dynamic_cast<ThumbObj*>(child.get()));
        return listed;
    }

    /// Drags the grid until the cell is in sight.
    void tapCell(Category category, int item)
    {
        for (ThumbObj* cell : cells()) {
            if (cell->entry().category != category || cell->entry().item != item)
                continue;
            if (const float top = cell->globalBounds().y; top < 0 || top > 230)
                scrollList({640, 200}, 120 - top);
            phone.tapAt(cell->globalBounds().centre());
            return;
        }
        FAIL() << "the tab does not list item " << item << " of category " << category;
    }

    /// Waits until the stars lie on the floor, taps them all and lets them arrive.
    void collectStars()
    {
        phone.wait(3.5s);
        for (StarObj* star : phone.findAll<StarObj>())
            while (star->onFloor())
                phone.tapAt(star->position());
        phone.wait(0.8s);
    }

    /// Earns the last point of a level with a flying star.
    void levelUpTo(int level)
    {
        board().setExp(BoardMgr::startOf(level) - 1);
        StarMgr::getInstance().makeStar(300, 300, 1);
        collectStars();
    }

private:
    void scrollList(Point from, float by)
    {
        phone.drag(from, from + Point{0, by}, 0.3s, 0.2s);
        phone.wait(0.5s);
    }
};

/// A new player in the hub, with no popup open, nothing on record and no chance ever won.
class AtHub : public HubPlayer
{
protected:
    explicit AtHub(PhoneOptions options = {}) : HubPlayer(std::move(options))
    {
        phone.goToHub();
        phone.wait(0.5s);
        phone.http().forget();
        phone.audio().forget();
        phone.storage().writes.clear();
    }

    long writesOf(std::string_view file) { return std::ranges::count(phone.storage().writes, file); }
};

} // namespace ivel::test
