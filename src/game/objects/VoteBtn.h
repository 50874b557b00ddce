#pragma once

#include "engine/display/Button.h"
#include "engine/render/TextureAtlas.h"
#include "game/Lang.h"

namespace ivel {

/// The vote button of an entry card, the random vote or the strip viewer, with its face for before and for after the
/// vote.
class VoteBtn : public Button
{
public:
    explicit VoteBtn(const TextureAtlas& atlas, std::string_view faces = "voteBtn")
        : Button(atlas.getTexture(langFrame(faces))), _mayVote(upState()),
          _voted(atlas.getTexture(langFrame(faces, FIRST_VOTED_FRAME)))
    {}

    void setVoted(bool voted) { setUpState(voted ? _voted : _mayVote); }

private:
    static constexpr int FIRST_VOTED_FRAME = 3;

    Texture _mayVote;
    Texture _voted;
};

} // namespace ivel
