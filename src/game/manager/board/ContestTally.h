#pragma once

#include <vector>

namespace ivel {

/// Counts the player's part in the contest: the votes accepted in this run, and the entries used today.
class ContestTally
{
public:
    static constexpr int MAX_UPLOAD_NUM = 10;

    /// So many accepted votes win one used entry back.
    static constexpr int VOTES_PER_ENTRY = 5;

    /// Notes an accepted vote, and answers how many there are now.
    int inputVote(int idx);
    /// The vote's place among this run's, or -1 when the entry has had none.
    int findVote(int idx) const;
    int getVoteNum() const { return static_cast<int>(_votes.size()); }

    void setDayUploadNum(int used);
    int leftUploadNum() const { return MAX_UPLOAD_NUM - myUploadNum; }
    /// Gives one used entry back. Answers how many are still used, or -1 when there was none to give.
    int incUploadNum();

    /// The entries used today.
    int myUploadNum = 0;

private:
    std::vector<int> _votes;
};

} // namespace ivel
