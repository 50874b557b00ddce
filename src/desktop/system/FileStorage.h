#pragma once

#include "desktop/system/UserFolders.h"
#include "platform/Storage.h"

#include <filesystem>

namespace ivel::desktop {

/// The phone's storage on two folders of the desktop: one private to the application, one that plays "/sdcard".
/// No path that the game passes can reach outside them.
class FileStorage : public platform::Storage
{
public:
    FileStorage(std::filesystem::path applicationFolder, std::filesystem::path sharedFolder);

    bool exists(std::string_view path) const override;
    std::optional<platform::Bytes> read(std::string_view path) const override;
    bool write(std::string_view path, platform::ByteView bytes) override;
    bool remove(std::string_view path) override;
    std::vector<std::string> list(std::string_view folder) const override;
    std::string urlOf(std::string_view path) const override;
    std::optional<std::string> pathOf(std::string_view url) const override;
    std::string placeOf(std::string_view path) const override;

private:
    /// Empty for a path that names nothing, which makes every file operation fail.
    std::filesystem::path resolve(std::string_view path) const;

    std::filesystem::path _applicationFolder;
    std::filesystem::path _sharedFolder;
};

/// For a start, before the first write: removes the drafts of writes that ended with their process from the storage
/// and device folders, and from the game's folder of the pictures and the folders below it down to 16 steps. The
/// drafts of processes that still run, links, other files and other folders stay as they are. The three folders are
/// opened as the game writes to them, wherever a link that the user made leads; below them no link is followed, not
/// even one that a folder is swapped for while the start reads it.
void removeDrafts(const UserFolders& folders);

} // namespace ivel::desktop
