/*
 * Reads the sample list once into entries and shows, drops the entries whose pictures are not
 * embedded, and hands the rest to the contest and the shows on `stock`. An entry carries the stem
 * of its picture, from which `picture` builds the file's name on demand.
 */
#include "localserver/Samples.h"

#include "localserver/Contest.h"

#include <nlohmann/json.hpp>

namespace ivel::server {
namespace {

/// Samples of one nickname share an author, so that the author search has something to find.
std::string deviceOf(const std::string& nick)
{
    return "sample:" + nick;
}

Entry readEntry(const nlohmann::json& row, EntryKind kind)
{
    // `nick`, `votes` and `picture` must be present, or `at` throws and the samples fail to load;
    // `title` and `queen` may be left out.
    const std::string nick = row.at("nick");
    return {.kind = kind,
            .device = deviceOf(nick),
            .nick = nick,
            .title = row.value("title", ""),
            .votes = row.at("votes"),
            .queen = row.value("queen", false),
            .sample = row.at("picture")};
}

bool hasPictures(const Files& files, const Entry& sample)
{
    // A photo may lack its thumbnail; any other kind needs both sizes.
    return Samples::picture(files, sample, PictureSize::Whole) &&
           (sample.kind == EntryKind::Photo || Samples::picture(files, sample, PictureSize::Thumbnail));
}

} // namespace

Samples::Samples(const Files& files)
{
    const nlohmann::json list = files.readJson("samples.json");
    for (const auto& row : list.at("photos"))
        _entries.push_back(readEntry(row, EntryKind::Photo));
    for (const auto& row : list.at("strips"))
        _entries.push_back(readEntry(row, EntryKind::Strip));
    std::erase_if(_entries, [&](const Entry& sample) { return !hasPictures(files, sample); });

    for (const auto& row : list.at("shows")) {
        const std::string nick = row.at("nick");
        _shows.push_back({.device = deviceOf(nick), .nick = nick, .data = row.at("sdata").dump()});
    }
}

void Samples::stock(Contest& contest, Shows& shows, Moment now) const
{
    for (const Entry& entry : _entries)
        contest.stock(entry, now);
    for (const Show& show : _shows)
        shows.save(show, Shows::ANY_SERIES);
}

std::optional<std::string_view> Samples::picture(const Files& files, const Entry& sample, PictureSize size)
{
    // A sample "p1" is sought as "samples/p1", its thumbnail as "samples/p1-thumb".
    return files.findPicture("samples/" + sample.sample + (size == PictureSize::Thumbnail ? "-thumb" : ""));
}

} // namespace ivel::server
