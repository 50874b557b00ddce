/*
 * Compares the week's queens with the ids last announced and queues those that differ.
 * loadWeekQueenData has to run before setWeekQueen, or the comparison is made against 0.
 */
#include "game/manager/board/Queens.h"

#include "game/manager/LocalFile.h"

namespace ivel {

void Queens::setWeekQueen(const BoardDataPtr& queen, const BoardDataPtr& cartoonQueen)
{
    // A null queen leaves the earlier one reigning; the cartoon queen is only queued, not kept.
    if (queen)
        _fashionQueen = queen;
    if (queen && queen->idx != _announcedIdx)
        _events.push_back({"queen", queen});
    if (cartoonQueen && cartoonQueen->idx != _announcedCaidx)
        _events.push_back({"caqueen", cartoonQueen});
}

std::optional<QueenEvent> Queens::getEvtData()
{
    if (_events.empty())
        return std::nullopt;
    QueenEvent oldest = std::move(_events.front());
    _events.pop_front();
    return oldest;
}

void Queens::saveWeekQueenData(int idx, int caidx)
{
    if (idx > -1)
        _announcedIdx = idx;
    if (caidx > -1)
        _announcedCaidx = caidx;
    // Both ids are written, so changing one kind keeps the other's on record.
    QUEEN_FILE.write(amf::Value::object({{"idx", _announcedIdx}, {"caidx", _announcedCaidx}}));
}

void Queens::loadWeekQueenData()
{
    const amf::Value record = QUEEN_FILE.read();
    _announcedIdx = record["idx"].asInt();
    _announcedCaidx = record["caidx"].asInt();
}

} // namespace ivel
