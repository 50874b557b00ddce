/*
 * Finds the picture behind a request path. The folder settles the kind, the size and whether only
 * queens are served, and the name gives the entry's number. The entry then decides the source: the
 * database for an uploaded picture, the embedded files for a sample.
 */
#include "localserver/EntryPictures.h"

#include "localserver/Contest.h"
#include "localserver/Samples.h"

#include <array>
#include <charconv>

namespace ivel::server {
namespace {

struct Folder
{
    std::string_view path;
    std::string_view ending;
    EntryKind kind;
    PictureSize size;
    bool queensOnly;
};

// Each path ends in a slash, so none is the start of another and their order does not matter.
constexpr std::array FOLDERS{
    Folder{"/fileupload/android/glivel/", "", EntryKind::Photo, PictureSize::Whole, false},
    Folder{"/fileupload/android/glivel_queen/", "", EntryKind::Photo, PictureSize::Whole, true},
    Folder{"/fileupload/android/glivel_ca_thm/", ".thm", EntryKind::Strip, PictureSize::Thumbnail, false},
    Folder{"/fileupload/android/glivel_queen_ca_thm/", ".thm", EntryKind::Strip, PictureSize::Thumbnail, true},
    Folder{"/fileupload/android/glivel_ca_img/", ".img", EntryKind::Strip, PictureSize::Whole, false},
    Folder{"/fileupload/android/glivel_queen_ca_img/", ".img", EntryKind::Strip, PictureSize::Whole, true},
};

std::optional<std::string> findIn(const Folder& folder, std::string_view name, Contest& contest, const Files& files)
{
    std::int64_t idx = 0;
    std::from_chars(name.data(), name.data() + name.size(), idx);
    const std::optional<Entry> entry = contest.find(folder.kind, idx);
    // The number alone is not enough: the whole name is rebuilt and compared. Both 12-photo.jpg
    // and 012-photo.jpg parse as 12, but only the first can match. A queen's picture is found in
    // the plain folders too.
    if (!entry || name != fileNameOf(*entry).append(folder.ending) || (folder.queensOnly && !entry->queen))
        return std::nullopt;
    if (entry->sample.empty())
        return contest.uploadedPicture(idx, folder.size);
    return std::optional<std::string>(Samples::picture(files, *entry, folder.size));
}

} // namespace

std::string fileNameOf(const Entry& entry)
{
    return std::to_string(entry.idx) + (entry.kind == EntryKind::Photo ? "-photo.jpg" : "-strip");
}

std::optional<std::string> findEntryPicture(std::string_view path, Contest& contest, const Files& files)
{
    for (const Folder& folder : FOLDERS) {
        if (path.starts_with(folder.path))
            return findIn(folder, path.substr(folder.path.size()), contest, files);
    }
    return std::nullopt;
}

} // namespace ivel::server
