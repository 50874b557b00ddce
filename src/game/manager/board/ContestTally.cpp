/*
 * Keeps accepted votes in the order they came, and a count of used entries.
 */
#include "game/manager/board/ContestTally.h"

#include <algorithm>

namespace ivel {

int ContestTally::inputVote(int idx)
{
    _votes.push_back(idx);
    return getVoteNum();
}

int ContestTally::findVote(int idx) const
{
    const auto vote = std::ranges::find(_votes, idx);
    return vote == _votes.end() ? -1 : static_cast<int>(vote - _votes.begin());
}

void ContestTally::setDayUploadNum(int used)
{
    myUploadNum = std::clamp(used, 0, MAX_UPLOAD_NUM);
}

int ContestTally::incUploadNum()
{
    // From 3 used it answers 2; an answer of 0 still means one was given back.
    return myUploadNum > 0 ? --myUploadNum : -1;
}

} // namespace ivel
