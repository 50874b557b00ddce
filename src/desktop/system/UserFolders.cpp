/*
 * Works out where the desktop's files go from environment variables and the user's user-dirs.dirs,
 * with fixed defaults for what is missing. `find` settles the home folder first, because the other
 * defaults and "$HOME/" entries are built on it.
 */
#include "desktop/system/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

namespace ivel::desktop {

namespace fs = std::filesystem;

namespace {

fs::path folderFromVariable(const char* name, const fs::path& fallback)
{
    const char* value = std::getenv(name);
    // An unset, empty or relative value gives way to the fallback.
    return value && *value == '/' ? value : fallback;
}

/// The folder's name depends on the desktop's language; user-dirs.dirs has it as XDG_PICTURES_DIR="$HOME/사진".
fs::path picturesFolder(const fs::path& home)
{
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=";
    constexpr std::string_view HOME = "$HOME/";

    std::ifstream file(folderFromVariable("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(KEY))
            continue;
        std::string folder;
        // `quoted` strips the quotes and undoes backslash escapes; an entry that is neither under
        // $HOME/ nor absolute is passed over.
        std::istringstream(line.substr(KEY.size())) >> std::quoted(folder);
        if (folder.starts_with(HOME))
            return home / folder.substr(HOME.size());
        if (folder.starts_with('/'))
            return folder;
    }
    return home / "Pictures";
}

} // namespace

UserFolders UserFolders::find()
{
    const fs::path home = folderFromVariable("HOME", fs::current_path());
    return {.data = folderFromVariable("XDG_DATA_HOME", home / ".local/share") / "ivel",
            .pictures = picturesFolder(home) / "ivel"};
}

} // namespace ivel::desktop
