/*
 * Builds one side of the vote once, hidden parts included, and then reuses it for entry after
 * entry. Filling it stores the entry's number and votes and starts the photo's load; choosing adds
 * the player's vote to the stored count alone, and revealing draws that count. So the choice has
 * to come before the reveal if the shown number is to include it. Clearing hides the name and the
 * count, but leaves the stored numbers for the next fill to replace.
 */
#include "game/ui/vote/Candidate.h"

#include "engine/text/TextField.h"
#include "game/Game.h"
#include "game/net/ContestPictures.h"
#include "game/objects/NumObj.h"
#include "game/objects/VoteBtn.h"
#include "game/util/Effect.h"
#include "game/util/LoadImage.h"

namespace ivel {

namespace {

constexpr float PICTURE_SCALE = 0.72f;
constexpr Point COUNT_PLATE_PLACE{16, 16};
/// The left end of the digits, at half their height.
constexpr Point COUNT_PLACE{58, 36};
constexpr int COUNT_DIGITS = 4;
constexpr float COUNT_POP_SCALE = 1.5f;

constexpr Point NAME_PLATE_PLACE{92, 238};
constexpr Rect NICK_LINE{20, 4, 160, 24};
constexpr Rgb NICK_GLOW = 0x5E2C7A;

constexpr Point VOTE_PLACE{137, 296};
constexpr float VOTE_SCALE = 0.9f;
constexpr int LOW_BANNER = 50;
constexpr float VOTE_LIFT = 24;

} // namespace

Candidate::Candidate()
{
    const TextureAtlas& atlas = Assets::getPopup();
    add<Image>(atlas.getTexture("randVoteBg0000"));
    _picture = addAt<LoadImage>(CENTRE, atlas.getTexture("defaultImg0000"));
    _picture->centrePivot();
    _picture->setScale(PICTURE_SCALE);
    _picture->setTouchable(false);
    _countPlate = addAt<Clip>(COUNT_PLATE_PLACE, atlas.getTextures("randVoteNumBg"));
    _count = addAt<NumObj>(COUNT_PLACE, COUNT_DIGITS, NumObj::VB, false);

    _namePlate = addAt<Sprite>(NAME_PLATE_PLACE);
    _namePlate->add<Image>(atlas.getTexture("randVoteNameBg0000"));
    const TextFormat format{
        .font = langFont(), .size = byLang(13.f, 11.f, 13.f), .color = WHITE, .bold = true, .wrap = false};
    _nick = _namePlate->addAt<TextField>({NICK_LINE.x, NICK_LINE.y}, NICK_LINE.width, NICK_LINE.height, "", format);
    _nick->setFilter(Glow{.color = NICK_GLOW});

    // Above a tall banner the button sits 24 units higher, at y 272 instead of 296.
    _voteBtn = addAt<VoteBtn>(VOTE_PLACE - Point{0, Game::adMaskY() > LOW_BANNER ? VOTE_LIFT : 0}, atlas);
    _voteBtn->setScale(VOTE_SCALE);
    _burst = add<Effect>("ParticleConfigEff1", atlas.getTexture("starPS0000"), CENTRE);
}

void Candidate::clear()
{
    // This also abandons a load under way, so a late photo cannot land in the emptied frame.
    _picture->unload();
    _namePlate->setVisible(false);
    _count->setVisible(false);
    _countPlate->setCurrentFrame(0);
    _voteBtn->setVoted(false);
}

void Candidate::fill(const BoardData& entry)
{
    _idx = entry.idx;
    _votes = entry.vote;
    _nick->setText(entry.nick);
    _namePlate->setVisible(true);
    _picture->load(contestPictureUrl(ContestPicture::Photo, entry.filename));
}

void Candidate::choose()
{
    _voteBtn->setVoted(true);
    ++_votes;
}

void Candidate::reveal()
{
    // Picks the plate's frame and the shift below. A count of 0 still has one digit, and 12345 is
    // held to four.
    const int digits = std::min(static_cast<int>(std::to_string(_votes).size()), COUNT_DIGITS);
    _countPlate->setCurrentFrame(digits);
    _count->setNum(_votes);
    // The hidden zeros keep their places, to the left of the number.
    const float hiddenWidth = _count->width() / COUNT_DIGITS * static_cast<float>(COUNT_DIGITS - digits);
    // For 37 two of the four places are hidden, so the row moves left by half its width and the 3
    // starts at COUNT_PLACE.
    _count->setX(COUNT_PLACE.x - hiddenWidth);
    _count->setVisible(true);
    lifetime().tween(*_count, 0.2s, {.scaleY = COUNT_POP_SCALE, .ease = Ease::CircOut});
    // The delay equals the first tween's length, so the shrinking begins where the stretching
    // ends.
    lifetime().tween(*_count, 0.3s, {.scaleY = 1, .ease = Ease::BackOut, .delay = 0.2s});
    _burst->start(0.2s);
}

} // namespace ivel
