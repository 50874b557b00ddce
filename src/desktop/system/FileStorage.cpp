#include "desktop/system/FileStorage.h"

#include "platform/PercentCoding.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace ivel::desktop {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SHARED_ROOT = "/sdcard/";
constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::string_view DRAFT_PREFIX = ".ivel-draft-";

/// How many steps below the game's folder of the pictures drafts are looked for. The game writes one step down; other
/// programs may make deeper trees there, and a start must not spend itself on one.
constexpr int DEEPEST_SHARED_FOLDER = 16;

/// Far above anything the game writes; a larger file was put there by someone else and is not worth the memory.
constexpr std::uintmax_t MAX_FILE_BYTES = 64 << 20;

bool isPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos && name.find('\0') == name.npos;
}

bool isPlainPath(std::string_view path)
{
    for (auto slash = path.find('/'); slash != path.npos; slash = path.find('/')) {
        if (!isPlainName(path.substr(0, slash)))
            return false;
        path.remove_prefix(slash + 1);
    }
    return isPlainName(path);
}

/// True once the bytes are on the disk, not merely in its cache: a rename must never overtake them.
bool writeThrough(const fs::path& file, platform::ByteView bytes)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wbe"), std::fclose);
    if (!stream)
        return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) != 1)
        return false;
    return std::fflush(stream.get()) == 0 && ::fdatasync(::fileno(stream.get())) == 0;
}

/// The process whose write a file is the draft of; none for a file that is no draft.
std::optional<pid_t> writerOf(std::string_view name)
{
    if (!name.starts_with(DRAFT_PREFIX))
        return std::nullopt;
    name.remove_prefix(DRAFT_PREFIX.size());
    pid_t process = 0;
    std::from_chars(name.data(), name.data() + name.size(), process);
    if (process <= 0 || std::to_string(process) != name)
        return std::nullopt;
    return process;
}

/// Also true of a process of another user, which may not be signalled.
bool isRunning(pid_t process)
{
    return ::kill(process, 0) == 0 || errno == EPERM;
}

/// Adds to `stale` the drafts in the folder that no running process is writing, and those in the folders below it down
/// to `depth` steps. Links are not followed, so nothing outside the folder is reached, and no loop; a folder that
/// cannot be read is passed over.
void findStaleDrafts(const fs::path& folder, int depth, std::vector<fs::path>& stale)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code vanished;
        const fs::file_type type = entry->symlink_status(vanished).type();
        if (type == fs::file_type::directory && depth > 0)
            findStaleDrafts(entry->path(), depth - 1, stale);
        const auto writer = writerOf(entry->path().filename().string());
        // A write takes its draft away before it returns, so a draft of this very process is an earlier one's.
        if (writer && type == fs::file_type::regular && (*writer == ::getpid() || !isRunning(*writer)))
            stale.push_back(entry->path());
    }
}

} // namespace

void removeDrafts(const UserFolders& folders)
{
    std::vector<fs::path> stale;
    findStaleDrafts(folders.storage(), 0, stale);
    findStaleDrafts(folders.device(), 0, stale);
    findStaleDrafts(folders.pictures, DEEPEST_SHARED_FOLDER, stale);
    std::error_code error;
    for (const fs::path& draft : stale)
        fs::remove(draft, error);
}

FileStorage::FileStorage(fs::path applicationFolder, fs::path sharedFolder)
    : _applicationFolder(std::move(applicationFolder)), _sharedFolder(std::move(sharedFolder))
{}

bool FileStorage::exists(std::string_view path) const
{
    std::error_code error;
    return fs::is_regular_file(resolve(path), error);
}

std::optional<platform::Bytes> FileStorage::read(std::string_view path) const
{
    const fs::path file = resolve(path);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > MAX_FILE_BYTES)
        return std::nullopt;

    platform::Bytes bytes(size);
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool FileStorage::write(std::string_view path, platform::ByteView bytes)
{
    const fs::path file = resolve(path);
    if (file.empty())
        return false;

    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path draft = file.parent_path() / (std::string(DRAFT_PREFIX) + std::to_string(::getpid()));
    if (writeThrough(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    fs::remove(draft, error);
    return false;
}

bool FileStorage::remove(std::string_view path)
{
    std::error_code error;
    return exists(path) && fs::remove(resolve(path), error);
}

std::vector<std::string> FileStorage::list(std::string_view folder) const
{
    if (folder.ends_with('/'))
        folder.remove_suffix(1);

    std::vector<std::pair<fs::file_time_type, std::string>> files;
    std::error_code error;
    for (fs::directory_iterator entry(resolve(folder), error), end; !error && entry != end; entry.increment(error)) {
        std::error_code vanished;
        std::string name = entry->path().filename();
        if (entry->is_regular_file(vanished) && !name.starts_with(DRAFT_PREFIX))
            files.emplace_back(entry->last_write_time(vanished), std::move(name));
    }
    std::ranges::sort(files);

    std::vector<std::string> names;
    for (auto& [written, name] : files)
        names.push_back(std::move(name));
    return names;
}

std::string FileStorage::urlOf(std::string_view path) const
{
    return std::string(FILE_SCHEME) + platform::percentEncode(path, "/");
}

std::optional<std::string> FileStorage::pathOf(std::string_view url) const
{
    if (!url.starts_with(FILE_SCHEME))
        return std::nullopt;
    std::string path = platform::percentDecode(url.substr(FILE_SCHEME.size()));
    if (resolve(path).empty())
        return std::nullopt;
    return path;
}

std::string FileStorage::placeOf(std::string_view path) const
{
    const bool isFolder = path.ends_with('/');
    const fs::path place = resolve(isFolder ? path.substr(0, path.size() - 1) : path);
    if (place.empty())
        return std::string(path);
    return isFolder ? place / "" : place;
}

fs::path FileStorage::resolve(std::string_view path) const
{
    if (isPlainName(path))
        return _applicationFolder / path;
    if (path.starts_with(SHARED_ROOT) && isPlainPath(path.substr(SHARED_ROOT.size())))
        return _sharedFolder / path.substr(SHARED_ROOT.size());
    return {};
}

} // namespace ivel::desktop
