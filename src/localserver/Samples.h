// The sample entries and shows of "samples.json", which give a lone player something to look at and vote for. Their
// pictures stay in the program rather than in the database; an entry whose pictures are missing is left out.
#pragma once

#include "localserver/Calendar.h"
#include "localserver/Entry.h"
#include "localserver/Files.h"
#include "localserver/Shows.h"

#include <vector>

namespace ivel::server {

class Contest;

class Samples
{
public:
    Samples() = default;
    explicit Samples(const Files& files);

    /// Adds whatever is missing on this day.
    void stock(Contest& contest, Shows& shows, Moment now) const;

    static std::optional<std::string_view> picture(const Files& files, const Entry& sample, PictureSize size);

private:
    std::vector<Entry> _entries;
    std::vector<Show> _shows;
};

} // namespace ivel::server
