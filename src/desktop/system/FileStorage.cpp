#include "desktop/system/FileStorage.h"

#include "platform/PercentCoding.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

/// The type of an entry of the open folder, as `d_type` gives it; asked of the folder only where it does not say.
unsigned char typeOf(int folder, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type;
    struct stat status = {};
    if (::fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    return IFTODT(status.st_mode);
}

/// Removes the drafts in the open folder that no running process is writing, and those in the folders below it down to
/// `depth` steps, and closes it. Each folder is read and its drafts removed through one descriptor, and a folder below
/// is opened by its name there only if it is no link: so whatever is swapped meanwhile, nothing outside is reached, and
/// no loop. A folder that cannot be read is passed over.
void removeStaleDrafts(int folder, int depth)
{
    if (folder < 0)
        return;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(folder), ::closedir);
    if (!entries) {
        ::close(folder);
        return;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        // The name comes first: most entries are neither drafts nor folders, and cost nothing more.
        const std::string_view name = entry->d_name;
        const auto writer = writerOf(name);
        const bool mayBeFolder =
            depth > 0 && name != "." && name != ".." && (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN);
        if (!writer && !mayBeFolder)
            continue;
        const unsigned char type = typeOf(folder, *entry);
        if (type == DT_DIR && depth > 0)
            removeStaleDrafts(::openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                              depth - 1);
        // A write takes its draft away before it returns, so a draft of this very process is an earlier one's.
        if (writer && type == DT_REG && (*writer == ::getpid() || !isRunning(*writer)))
            ::unlinkat(folder, entry->d_name, 0);
    }
}

/// The folder as the game writes to it, which may be a link that the user made.
int openFolder(const fs::path& folder)
{
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

void removeDrafts(const UserFolders& folders)
{
    removeStaleDrafts(openFolder(folders.storage()), 0);
    removeStaleDrafts(openFolder(folders.device()), 0);
    removeStaleDrafts(openFolder(folders.pictures), DEEPEST_SHARED_FOLDER);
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
