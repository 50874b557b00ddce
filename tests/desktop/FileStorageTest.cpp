/*
 * Exercises a file store on real files in a temporary folder: plain names go to its "app"
 * subfolder and paths under "/sdcard/" to "shared". FullDisk makes a real write fail by lowering a
 * limit of the process, and the fixture then walks the folder itself, past the storage, to see
 * what was left behind. Paths that could lead elsewhere must fail at writing, reading and address
 * conversion alike.
 */
#include "desktop/system/FileStorage.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>

namespace ivel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using platform::asBytes;
using testing::ElementsAre;

/// While it lives, no file can grow beyond a size: the disk is full.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops. The hard limit stays, since a process without privileges
        // could not raise it again.
        const rlimit limit{.rlim_cur = bytes, .rlim_max = _before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // Runs before the constructor's body lowers the limit: SIGXFSZ ends the process by default,
    // but once ignored it lets the write fail with an error.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class FileStorageTest : public testing::Test
{
protected:
    std::string text(std::string_view path) const { return std::string(platform::asText(storage.read(path).value())); }

    std::vector<std::string> allFiles() const
    {
        // The iterator promises no order, so a test that expects more than one file has to sort
        // them first.
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(folder.path()));
        }
        return files;
    }

    TempFolder folder;
    desktop::FileStorage storage{folder.path() / "app", folder.path() / "shared"};
};

TEST_F(FileStorageTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileWholeAndNoLitter)
{
    ASSERT_TRUE(storage.write("outfit", asBytes("the old outfit")));
    for (const std::size_t size : {100, 100'000}) {
        bool written = true;
        {
            // The limit holds for the whole process, so the inner block lifts it before the checks
            // run. Both sizes exceed its 20 bytes, while the 14 bytes of the old outfit fit.
            const FullDisk full(20);
            written = storage.write("outfit", platform::Bytes(size, 'x'));
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(text("outfit"), "the old outfit");
        EXPECT_THAT(allFiles(), ElementsAre("app/outfit"));
    }

    EXPECT_TRUE(storage.write("outfit", asBytes("new")));
    EXPECT_EQ(text("outfit"), "new");
}

TEST_F(FileStorageTest, NoPathLeadsOutsideTheTwoFolders)
{
    const std::string absolute = folder.path() / "loose";
    // The sv suffix keeps the null inside "a\0b"; as a plain literal it would end there and test
    // the valid name "a".
    for (const std::string_view path : {""sv,
                                        ".."sv,
                                        "../loose"sv,
                                        "a/b"sv,
                                        "/sdcard/../loose"sv,
                                        "/sdcard/a/../../b"sv,
                                        "/sdcard//loose"sv,
                                        "/sdcardx/a"sv,
                                        "/sdcard/"sv,
                                        "a\0b"sv,
                                        {absolute}}) {
        EXPECT_FALSE(storage.write(path, asBytes("x"))) << path;
        EXPECT_FALSE(storage.read(path)) << path;
        EXPECT_FALSE(storage.pathOf(storage.urlOf(path))) << path;
    }
    EXPECT_THAT(allFiles(), testing::IsEmpty());
    // "%2E%2E" is ".." once decoded, so looking for dots in the raw address is not enough.
    EXPECT_FALSE(storage.pathOf("file:///sdcard/%2E%2E/loose"));
}

TEST_F(FileStorageTest, ASharedFolderListsOldestFirstAndItsFilesHaveAddresses)
{
    const std::string path = "/sdcard/STRIPS/100% 패션 #1?.png";
    ASSERT_TRUE(storage.write("/sdcard/STRIPS/0.png", {}));
    ASSERT_TRUE(storage.write("/sdcard/STRIPS/inner/2.png", {}));
    ASSERT_TRUE(storage.write(path, asBytes("strip")));
    // Set back an hour, the file written last becomes the oldest. Order of writing and order of
    // name would both put "0.png" first.
    fs::last_write_time(storage.placeOf(path), fs::file_time_type::clock::now() - 1h);

    EXPECT_THAT(storage.list("/sdcard/STRIPS/"), ElementsAre("100% 패션 #1?.png", "0.png"));
    EXPECT_THAT(storage.list("/sdcard/NONE"), testing::IsEmpty());
    EXPECT_EQ(storage.pathOf(storage.urlOf(path)), path);
    EXPECT_EQ(storage.placeOf("/sdcard/STRIPS/"), (folder.path() / "shared/STRIPS/").string());
    EXPECT_FALSE(storage.read("/sdcard/STRIPS/inner"));
}

} // namespace
} // namespace ivel::test
