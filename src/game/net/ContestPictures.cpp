/*
 * Builds a contest picture's address from the contest server's address, the folder for its kind,
 * the escaped file name and the folder's ending.
 */
#include "game/net/ContestPictures.h"

#include "game/Run.h"
#include "platform/PercentCoding.h"

#include <array>

namespace ivel {

namespace {

struct Folder
{
    const char* path;
    const char* ending;
};

/// In the order of ContestPicture.
constexpr std::array FOLDERS = std::to_array<Folder>({
    {"/fileupload/android/glivel/", ""},
    {"/fileupload/android/glivel_queen/", ""},
    {"/fileupload/android/glivel_ca_thm/", ".thm"},
    {"/fileupload/android/glivel_queen_ca_thm/", ".thm"},
    {"/fileupload/android/glivel_ca_img/", ".img"},
    {"/fileupload/android/glivel_queen_ca_img/", ".img"},
});

} // namespace

std::string contestPictureUrl(ContestPicture kind, std::string_view filename)
{
    // The enumerator's number is the index, so both orders must change together; at() throws for a
    // value beyond the table.
    const Folder& folder = FOLDERS.at(static_cast<std::size_t>(kind));
    // A cartoon thumbnail "a b" becomes "a%20b.thm".
    const std::string name = platform::percentEncode(filename) + folder.ending;
    // Escaped or not, two dots lead to the folder above.
    return Run::settings().contestUrl + folder.path + (name == ".." ? "" : name);
}

} // namespace ivel
