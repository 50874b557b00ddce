/*
 * Stacks the entry button and three plain buttons in one column and ties their taps to the owner's
 * callbacks and the star marks. Listeners and fades share the scope _state, which reset, show and
 * hide first empty through deafen. So a repeated show leaves no second set of listeners, and a new
 * fade does not compete with an old one.
 */
#include "game/ui/deco/ActionColumn.h"

#include "engine/display/Button.h"
#include "game/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/StarMark.h"
#include "game/objects/UploadBtn.h"

namespace ivel {

namespace {

constexpr Point CORNER{678, 58};
constexpr int TALL_BANNER = 50;
constexpr float TALL_BANNER_LIFT = 20;

constexpr Point STARS_FROM_CORNER{30, 30};
constexpr Point STARS_FROM_MIDDLE{0, 30};
/// A mark juts out over its button's corner, and so leaves the icon free.
constexpr Point MARK_OFFSET{-10, -10};

} // namespace

ActionColumn::ActionColumn(std::shared_ptr<EntryBtn> entryBtn, const Faces& faces, Actions actions)
    : _actions(std::move(actions)), _entryBtn(std::move(entryBtn))
{
    // Over a banner mask higher than 50 the column starts at y 38 instead of 58.
    setPosition(CORNER - Point{0, Game::adMaskY() > TALL_BANNER ? TALL_BANNER_LIFT : 0});
    setAlpha(0);
    addChild(_entryBtn);
    _entryBtn->setPosition(_entryBtn->pivot());
    _uploadStar = addAt<StarMark>(MARK_OFFSET, StarMgr::PHOTO_UPLOAD);
    _decorate = addRow(faces.decorate, StarMgr::PHOTO_DECO);
    _save = addRow(faces.save, StarMgr::PHOTO_SAVE);
    _share = addRow(faces.share, StarMgr::PHOTO_SHARE);
}

ActionColumn::Row ActionColumn::addRow(const Texture& face, const StarPrize& prize)
{
    // Measured before the new button joins, so a row starts where the column so far ends. The
    // order of the addRow calls is therefore the order on the screen.
    const Point corner{0, localBounds().bottom()};
    return {addAt<Button>(corner, face), addAt<StarMark>(corner + MARK_OFFSET, prize)};
}

void ActionColumn::reset()
{
    deafen();
    setAlpha(0);
    _entryBtn->init1();
    for (const auto& mark : {_save.mark, _decorate.mark, _share.mark, _uploadStar})
        mark->redrawBelowTop();
}

void ActionColumn::show()
{
    deafen();
    _state.tween(*this, FADE_TIME, {.alpha = 1});
    listen(_decorate, _actions.decorate);
    listen(_save, _actions.save);
    listen(_share, _actions.share);
    _entryBtn->init2([this] {
        _uploadStar->pay(localToGlobal(_entryBtn->position() + STARS_FROM_MIDDLE));
        _actions.enter();
    });
}

void ActionColumn::hide()
{
    deafen();
    _state.tween(*this, FADE_TIME, {.alpha = 0});
}

void ActionColumn::listen(const Row& row, const std::function<void()>& action)
{
    // Row and action are captured by reference, so callers must pass members that live as long as
    // the column, not temporaries.
    row.button->onTriggered(_state, [this, &row, &action] {
        SoundMgr::getInstance().playSound(SOUND_CLICK);
        action();
        row.mark->pay(localToGlobal(row.button->position() + STARS_FROM_CORNER));
    });
}

void ActionColumn::deafen()
{
    _state.clear();
    _entryBtn->hide();
}

} // namespace ivel
