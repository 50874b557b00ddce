#pragma once

#include "game/objects/BoardData.h"

#include <deque>
#include <optional>

namespace ivel {

/// A queen who has not been announced yet.
struct QueenEvent
{
    std::string_view type; ///< "queen" or "caqueen", which is also the key of her popup.
    BoardDataPtr dat;
};

/// The reigning fashion and cartoon queens, the queue of their announcements, and the file that remembers who was
/// announced last.
class Queens
{
public:
    /// Either may be null.
    void setWeekQueen(const BoardDataPtr& queen, const BoardDataPtr& cartoonQueen);
    /// The fashion queen, if there is one.
    BoardDataPtr getWeekQueen() const { return _fashionQueen; }

    int getEvtDataNum() const { return static_cast<int>(_events.size()); }
    /// Takes the oldest announcement out of the queue.
    std::optional<QueenEvent> getEvtData();

    /// Notes who has been announced; -1 leaves that kind as it is.
    void saveWeekQueenData(int idx = -1, int caidx = -1);

protected:
    void loadWeekQueenData();

private:
    BoardDataPtr _fashionQueen;
    std::deque<QueenEvent> _events;
    int _announcedIdx = 0;
    int _announcedCaidx = 0;
};

} // namespace ivel
