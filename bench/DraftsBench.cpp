#include "desktop/system/FileStorage.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>

#include <fstream>
#include <memory>
#include <string_view>

namespace ivel::test {
namespace {

namespace fs = std::filesystem;

constexpr int ALBUMS = 100;
constexpr int PICTURES_IN_AN_ALBUM = 1000;

/// The game's folder of the pictures with 100,000 pictures in 100 folders below it, each folder also with a draft of
/// the first process, which runs as long as the system does and so keeps its drafts. Made once, for both benchmarks.
const desktop::UserFolders& besidePictures()
{
    static const TempFolder folder;
    static const desktop::UserFolders folders = [] {
        desktop::UserFolders made{.data = folder.path() / "data", .pictures = folder.path() / "ivel"};
        for (int album = 0; album < ALBUMS; ++album) {
            const fs::path place = made.pictures / ("album" + std::to_string(album));
            fs::create_directories(place);
            std::ofstream(place / ".ivel-draft-1") << "half";
            for (int picture = 0; picture < PICTURES_IN_AN_ALBUM; ++picture)
                std::ofstream(place / ("IMG_" + std::to_string(picture) + ".jpg"));
        }
        return made;
    }();
    return folders;
}

/// How many names the open folder and those below it hold, read as the folders give them.
std::size_t namesIn(int folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(folder), ::closedir);
    if (!entries)
        return 0;
    std::size_t names = 0;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        ++names;
        if (entry->d_type == DT_DIR && name != "." && name != "..")
            names += namesIn(::openat(::dirfd(entries.get()), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    return names;
}

/// The measure for a start's search for drafts: listing the same names.
void listNamesBesidePictures(benchmark::State& state)
{
    const fs::path& pictures = besidePictures().pictures;
    std::size_t names = 0;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(names = namesIn(::open(pictures.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
    state.counters["names"] = static_cast<double>(names);
}
BENCHMARK(listNamesBesidePictures)->Unit(benchmark::kMillisecond);

/// A start's search for drafts beside 100,000 pictures. The budget is three times the listing of their names.
void removeDraftsBesidePictures(benchmark::State& state)
{
    const desktop::UserFolders& folders = besidePictures();
    for ([[maybe_unused]] auto iteration : state)
        desktop::removeDrafts(folders);
}
BENCHMARK(removeDraftsBesidePictures)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ivel::test
