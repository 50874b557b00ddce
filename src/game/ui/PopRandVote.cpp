/*
 * Puts two contest photos side by side and takes one vote. init() empties both sides and asks for
 * a pair; the answer reaches initData(), which fills the sides and arms their vote buttons.
 * Whichever comes first, a vote or the close button, clears _undecided and so disarms all three
 * buttons. The request and the timers hang on _opening instead, and end with the popup.
 */
#include "game/ui/PopRandVote.h"

#include "engine/display/Clip.h"
#include "game/Game.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/StarMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/StarBtn.h"
#include "game/objects/VoteBtn.h"
#include "game/ui/vote/Candidate.h"
#include "game/util/Effect.h"

namespace ivel {

namespace {

constexpr float VEIL_ALPHA = 0.7f;
constexpr Point TITLE_PLACE{230, 2};
constexpr Point PROMPT_PLACE{170, 56};
constexpr Point CLOSE_PLACE{736, 8};
constexpr Point LEFT_PLACE{12, 88};
constexpr Point RIGHT_PLACE{404, 88};

constexpr Seconds PLUS_FRAME_TIME = 1.0s / 30;
constexpr Seconds RESULT_TIME = 3s;
constexpr float CLOSED_SCALE = 0.3f;

} // namespace

PopRandVote::PopRandVote(Game& game) : _game(game)
{
    const TextureAtlas& atlas = Assets::getPopup();
    add<Image>(atlas.getTexture("stageBg0000"));
    add<Quad>(STAGE_WIDTH, STAGE_HEIGHT, BLACK)->setAlpha(VEIL_ALPHA);
    _flash = add<Effect>("ParticleConfigPhoto", atlas.getTexture("flashPS0000"), STAGE_CENTRE);
    addAt<Image>(TITLE_PLACE, atlas.getTexture(langFrame("fashionqueen_title")));
    addAt<Image>(PROMPT_PLACE, atlas.getTexture(langFrame("randVoteTxt")));
    _closeBtn = addAt<Button>(CLOSE_PLACE, atlas.getTexture("xBtn0000"));
    _sides = {addAt<Candidate>(LEFT_PLACE), addAt<Candidate>(RIGHT_PLACE)};
    _plus = add<Clip>(atlas.getTextures("randVotePlus"));
    _plus->centrePivot();
}

void PopRandVote::init()
{
    // Has to come first: it clears _opening, and would drop the request and anything else already
    // tied to it.
    popIn();
    // The event button's corner holds the close button.
    AdMgr::getInstance().tuckAdfreeBtn(_opening);
    for (const auto& side : _sides)
        side->clear();
    _plus->setVisible(false);
    _undecided.clear();
    _closeBtn->onTriggered(_undecided, [this] { dismiss(); });

    SoundMgr::getInstance().playSound(SOUND_PHOTO_OPEN);
    ConnectMgr::getInstance().getRandSelectData({_opening, [this](const auto& select) { initData(select); }});
    _flash->start();
    addChild(_game.getStarBtn());
    _game.getStarBtn()->init();
}

void PopRandVote::initData(const std::vector<BoardDataPtr>& select)
{
    for (std::size_t i = 0; i < _sides.size(); ++i) {
        Candidate& side = *_sides[i];
        // The answer must hold an entry for each side, since at() throws on a shorter one.
        side.fill(*select.at(i));
        side.voteBtn().onTriggered(_undecided, [this, &side] { vote(side); });
    }
}

void PopRandVote::vote(Candidate& chosen)
{
    ConnectMgr::getInstance().voteData(chosen.idx(), {}, "rand_vote");
    // Takes the close button's listener away too, so after a vote the popup waits for the timer
    // below.
    _undecided.clear();
    chosen.choose();
    SoundMgr::getInstance().playSound(SOUND_VOTE);
    for (const auto& side : _sides)
        side->reveal();
    playPlus(chosen.position() + Candidate::CENTRE);
    if (StarMgr::starsRemain())
        StarMgr::getInstance().makeStar(chosen.voteBtn().localToGlobal({}), StarMgr::BOARD_RAND_VOTE);
    _opening.after(RESULT_TIME, [this] { dismiss(); });
}

void PopRandVote::playPlus(Point place)
{
    _plus->setPosition(place);
    _plus->setVisible(true);
    _plus->setCurrentFrame(0);
    // Frame 0 shows at once, and each later frame has its own delayed call: frame 3 comes 3/30 =
    // 0.1 s after the vote.
    for (int frame = 1; frame < _plus->numFrames(); ++frame)
        _opening.after(PLUS_FRAME_TIME * frame, [this, frame] { _plus->setCurrentFrame(frame); });
}

void PopRandVote::dismiss()
{
    _game.reinitStarBtn();
    SoundMgr::getInstance().playSound(SOUND_POP_CLOSE);
    // Already empty after a vote. When the player closes instead, this disarms the vote buttons,
    // because popOut() clears only _opening.
    _undecided.clear();
    _flash->stop();
    popOut({}, {.scale = CLOSED_SCALE, .ease = Ease::BackIn});
}

} // namespace ivel
