/*
 * Lets a player vote for, report or remove one board entry. show stores the entry, its card and
 * the callback, then hangs the listeners on the caller's scope. A vote goes out through vote and
 * its answer comes back in afterVote, which updates the entry, the buttons and the card.
 * _voteState decides both what is visible and whether a tap on the vote button counts.
 */
#include "game/ui/viewer/EntryButtons.h"

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/StarMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/BoardObj.h"
#include "game/objects/VoteBtn.h"
#include "game/ui/PopMsg.h"

namespace ivel {
namespace {

/// Of the vote and the remove button, before they are lifted over the banner.
constexpr Point LOWER_PLACE{678, 376};
constexpr Point REPORT_PLACE{676, 12};

} // namespace

EntryButtons::EntryButtons()
{
    const TextureAtlas& atlas = Assets::getCartoonView();
    const Point lower = LOWER_PLACE - Point{0, static_cast<float>(Game::adMaskY())};
    _voteBtn = addAt<VoteBtn>(lower, atlas, "likeBtn");
    _remBtn = addAt<Button>(lower, atlas.getTexture("remBtn0000"));
    _reportBtn = addAt<Button>(REPORT_PLACE, atlas.getTexture(langFrame("reportBtn")));
}

void EntryButtons::show(Scope& scope, const CartoonShowing& showing, std::function<void()> onCounted)
{
    _entry = showing.entry;
    _card = showing.card;
    _onCounted = std::move(onCounted);
    setVoteState(showing.voteState);
    _remBtn->setVisible(showing.removable);

    _voteBtn->onTriggered(scope, [this, &scope] { vote(scope); });
    _reportBtn->onTriggered(scope, [this] { PopMsg::getInstance().init("report_cartoon", _entry->idx); });
    _remBtn->onTriggered(scope, [this] {
        // Visibility alone does not open the removal: the entry must also carry this device's id,
        // or the tap does nothing.
        if (_entry->id == Run::state().DEVICE_ID)
            PopMsg::getInstance().init("cacontest_remove", _entry->idx);
    });
}

void EntryButtons::setVoteState(VoteState state)
{
    _voteState = state;
    _voteBtn->setVisible(state != VoteState::NoVoting);
    _reportBtn->setVisible(state != VoteState::NoVoting);
    _voteBtn->setVoted(state == VoteState::Voted);
}

void EntryButtons::vote(Scope& scope)
{
    if (_voteState != VoteState::MayVote)
        return;
    SoundMgr::getInstance().playSound(SOUND_CLICK);
    if (StarMgr::starsRemain())
        StarMgr::getInstance().makeStar(localToGlobal(_voteBtn->position()), StarMgr::BOARD_VOTE);
    ConnectMgr::getInstance().voteData(_entry->idx, {scope, [this](bool accepted) { afterVote(accepted); }},
                                       "vote_cartoon");
}

void EntryButtons::afterVote(bool accepted)
{
    // A refused vote also ends as Voted, which shuts off another try until the next show, but the
    // count stays as it was.
    if (accepted) {
        ++_entry->vote;
        _onCounted();
    }
    setVoteState(VoteState::Voted);
    // The card is held weakly and may be gone by the time the answer comes.
    if (const auto card = _card.lock())
        card->afterVoteCartoon();
}

} // namespace ivel
