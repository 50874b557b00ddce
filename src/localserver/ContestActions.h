// The contest server's side of the protocol: turns each action and upload into calls of the rules, and their answers
// into the reply's result.
#pragma once

#include "localserver/Calendar.h"
#include "localserver/Entry.h"
#include "localserver/Fields.h"

#include <map>
#include <random>

namespace ivel::server {

class Contest;
class Players;
class Portal;
class Shows;

class ContestActions
{
public:
    ContestActions(Contest& contest, Players& players, Shows& shows, const Portal& portal, std::uint32_t seed)
        : _contest(contest), _players(players), _shows(shows), _portal(portal), _chance(seed)
    {}

    /// Carries out the action that the request's flag names.
    Json perform(const Fields& request, Moment now);
    Json upload(EntryKind kind, const Fields& request, Moment now);

private:
    struct Call
    {
        const Fields& fields;
        Moment now;
        EntryKind kind;
    };

    Json gameInfo(const Call& call);
    Json list(const Call& call);
    Json vote(const Call& call);
    Json boardVote(const Call& call);
    Json remove(const Call& call);
    Json report(const Call& call);
    Json saveShow(const Call& call);
    Json randomShows(const Call& call);
    Json randomPair(const Call& call);
    Json saveLevel(const Call& call);
    Json rewards(const Call& call);

    Contest& _contest;
    Players& _players;
    Shows& _shows;
    const Portal& _portal;
    std::mt19937 _chance;

    /// A vote names no voter, but it is cast from a list: it counts for the device that was last sent one.
    std::string _deviceAtBoard;
    /// By device, since its last game info, which is how the game counts towards an entry given back.
    std::map<std::string, int> _votesThisRun;
};

} // namespace ivel::server
