// Everything behind the listener. It sends each request to its endpoint, one at a time and each in a transaction of
// its own, after catching up with the calendar: the server needs no timer, and a day may turn while it is not running.
#pragma once

#include "localserver/Contest.h"
#include "localserver/ContestActions.h"
#include "localserver/Database.h"
#include "localserver/HttpListener.h"
#include "localserver/Offerwall.h"
#include "localserver/Players.h"
#include "localserver/Portal.h"
#include "localserver/Samples.h"
#include "localserver/ServerOptions.h"

#include <mutex>

namespace ivel::server {

class Site
{
public:
    Site(const ServerOptions& options, const std::string& url);

    HttpReply answer(HttpRequest request);

private:
    struct Endpoint;

    Moment catchUp();
    HttpReply get(const HttpRequest& request);
    HttpReply post(HttpRequest request);
    Json carryOut(const Endpoint& endpoint, const Fields& request);

    std::mutex _mutex;
    std::function<std::chrono::system_clock::time_point()> _clock;
    std::optional<std::int64_t> _day;
    Files _files;
    Samples _samples;
    Database _database;
    Players _players{_database};
    Shows _shows{_database};
    Contest _contest{_database, _players};
    Portal _portal;
    Offerwall _offerwall;
    ContestActions _actions;
};

} // namespace ivel::server
