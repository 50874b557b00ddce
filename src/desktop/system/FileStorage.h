#pragma once

#include "platform/Storage.h"

#include <filesystem>

namespace ivel::desktop {

/// The phone's storage on two folders of the desktop: one private to the application, one that plays "/sdcard".
/// No path that the game passes can reach outside them.
class FileStorage : public platform::Storage
{
public:
    FileStorage(std::filesystem::path applicationFolder, std::filesystem::path sharedFolder);

    /// For a start, before the first write: removes from the application folder the drafts of writes that ended with
    /// their process. The drafts of processes that still run, other files and other folders stay as they are.
    void removeDrafts();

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

} // namespace ivel::desktop
