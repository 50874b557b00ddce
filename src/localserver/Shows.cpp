/*
 * Keeps the shows in the database and reads back those of other devices.
 */
#include "localserver/Shows.h"

#include "localserver/Database.h"

namespace ivel::server {

void Shows::save(const Show& show, std::string_view series)
{
    // On a conflict only the nick and the data change, so the row keeps its `idx`; `show.idx` is
    // ignored.
    _database.run("INSERT INTO shows (device, series, nick, data) VALUES (?, ?, ?, ?)"
                  " ON CONFLICT DO UPDATE SET nick = excluded.nick, data = excluded.data",
                  show.device, series, show.nick, show.data);
}

std::vector<Show> Shows::ofOthers(const std::string& device, std::string_view series)
{
    std::vector<Show> shows;
    // Oldest `idx` first, whichever series a show belongs to.
    Statement rows =
        _database.query("SELECT idx, device, nick, data FROM shows WHERE device <> ? AND series IN (?, ?) ORDER BY idx",
                        device, series, ANY_SERIES);
    while (rows.next())
        shows.push_back({rows.number(0), rows.text(1), rows.text(2), rows.text(3)});
    return shows;
}

} // namespace ivel::server
