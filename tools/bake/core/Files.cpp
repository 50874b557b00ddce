/*
 * Reads, writes and lists files for the bake, reporting failed reads and writes of contents as
 * BakeError. Writing goes through a draft that is renamed, so a reader finds the old file or the
 * whole new one.
 */
#include "bake/core/Files.h"

#include "bake/core/BakeError.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace ivel::bake {

namespace fs = std::filesystem;

Bytes readFile(const Path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        throw BakeError(file, error.message());

    Bytes bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes)))
        throw BakeError(file, "cannot be read");
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes)
{
    // A bare file name has an empty parent path; making it absolute first gives it a real folder.
    fs::create_directories(fs::absolute(file).parent_path());

    // The thread's id is unique on the machine, so several bakers may write the same file at once.
    const Path draft = file.string() + ".draft" + std::to_string(gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is buffered, so a full disk shows in the check that follows.
    stream.close();
    if (!stream) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw BakeError(file, "cannot be written");
    }
    fs::rename(draft, file);
}

void writeIfChanged(const Path& file, std::string_view bytes)
{
    std::error_code missing;
    // For a missing file the size is the largest possible number, which differs from any real
    // length, so readFile is not reached.
    if (fs::file_size(file, missing) != bytes.size() || readFile(file) != bytes)
        writeFile(file, bytes);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    if (!fs::is_directory(folder))
        return files;

    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path& file = entry.path();
        // Looks at the file's own name only; files inside a hidden folder are listed.
        const bool hidden = file.filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || file.extension() == extension))
            files.push_back(file);
    }
    // Directories are walked in no particular order, and sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace ivel::bake
