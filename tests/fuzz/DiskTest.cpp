#include "desktop/system/FileStorage.h"
#include "fuzz/Mutator.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

namespace ivel::test {
namespace {

namespace fs = std::filesystem;

constexpr std::array FILES{"com.oru.glivel.data2", "/sdcard/FASHION_IVEL/1.png"};

/// Whom root becomes where permissions must bind.
constexpr uid_t NOBODY = 65534;

/// Each version has a length and a filling of its own, so a mixture of two or a part of one is neither.
platform::Bytes version(std::uint8_t number)
{
    return platform::Bytes(100'000 + std::size_t{number} * 1000, number);
}

struct Disk : testing::Test
{
    Disk()
    {
        for (const char* file : FILES)
            storage.write(file, version(0));
    }

    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    /// However the test ends, no process of it outlives it.
    ~Disk() override
    {
        for (const pid_t child : children) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }

    /// Runs the work in a process of its own, which ends with it.
    pid_t spawn(const std::function<bool()>& work)
    {
        const pid_t child = fork();
        if (child == 0) {
            try {
                _exit(work() ? 0 : 1);
            } catch (...) {
                _exit(2);
            }
        }
        children.insert(child);
        return child;
    }

    int statusOf(pid_t child)
    {
        int status = 0;
        waitpid(child, &status, 0);
        children.erase(child);
        return status;
    }

    TempFolder folder;
    desktop::UserFolders folders{.data = folder.path(), .pictures = folder.path() / "sdcard"};
    desktop::FileStorage storage{folders.storage(), folders.pictures};
    std::set<pid_t> children;
};

TEST_F(Disk, AProcessKilledWhileSavingLeavesEveryFileWhole)
{
    Mutator mutator;
    std::set<int> versionsSeen;
    // A slow disk may need more than the hundred kills before any new version is whole.
    for (int round = 0; round < 100 || versionsSeen.size() < 3; ++round) {
        const pid_t child = spawn([this, round] {
            for (auto number = static_cast<std::uint8_t>(round);; ++number)
                for (const char* file : FILES)
                    storage.write(file, version(number));
            return true;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(mutator.below(8000 + 100 * round)));
        kill(child, SIGKILL);
        statusOf(child);
        for (const char* file : FILES) {
            const platform::Bytes bytes = storage.read(file).value();
            ASSERT_FALSE(bytes.empty());
            ASSERT_TRUE(bytes == version(bytes.front())) << file << " in round " << round;
            versionsSeen.insert(bytes.front());
        }
    }
    EXPECT_EQ(storage.list("/sdcard/FASHION_IVEL/"), std::vector<std::string>{"1.png"});
}

TEST_F(Disk, AStartRemovesTheDraftsOfEndedProcessesAndNothingElse)
{
    const fs::path own = folders.storage();
    const fs::path pictures = folders.pictures;
    const auto draftsIn = [](const fs::path& place) {
        std::set<std::string> drafts;
        for (const auto& entry : fs::directory_iterator(place)) {
            if (entry.path().filename().string().starts_with(".ivel-draft-"))
                drafts.insert(entry.path().filename());
        }
        return drafts;
    };
    // Every file, folder and link below the place, as its path from there and what it is; links are not followed.
    const auto treeOf = [](const fs::path& place) {
        std::set<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(place)) {
            std::string path = entry.path().lexically_relative(place).string();
            if (entry.is_symlink())
                path += " -> " + fs::read_symlink(entry.path()).string();
            else if (entry.is_directory())
                path += "/";
            paths.insert(path);
        }
        return paths;
    };

    Mutator mutator;
    for (int round = 0; draftsIn(own).empty(); ++round) {
        ASSERT_LT(round, 1000) << "no process was killed while it saved";
        const pid_t child = spawn([this] {
            for (;;)
                storage.write(FILES[0], version(1));
            return true;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(mutator.below(5000)));
        kill(child, SIGKILL);
        statusOf(child);
    }
    const std::string killed = *draftsIn(own).begin();
    const std::string dead = killed.substr(std::string_view(".ivel-draft-").size());

    // The start, in a process of its own that waits until the tree is made. Permissions do not bind root, who
    // therefore starts as nobody, where the unreadable folder then keeps it out.
    const fs::path locked = pictures / "locked";
    std::array<int, 2> go{};
    ASSERT_EQ(pipe(go.data()), 0);
    const pid_t start = spawn([&] {
        char byte = 0;
        if (read(go[0], &byte, 1) != 1)
            return false;
        const bool nobody = geteuid() == 0 && setegid(NOBODY) == 0 && seteuid(NOBODY) == 0;
        const int opened = open(locked.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool keptOut = opened < 0 && faccessat(AT_FDCWD, own.c_str(), W_OK, AT_EACCESS) == 0;
        if (opened >= 0)
            close(opened);
        // Where nobody is not kept out, or cannot reach the tree, the start is root's.
        if (nobody && !keptOut && (seteuid(0) != 0 || setegid(0) != 0))
            throw std::runtime_error("no way back to root");
        desktop::removeDrafts(folders);
        return keptOut;
    });
    // A process that still saves, and one of the start's own number, which can only be an earlier one's.
    const pid_t saving = spawn([] {
        pause();
        return true;
    });
    const std::string stillSaving = ".ivel-draft-" + std::to_string(saving);
    const std::string sameNumber = ".ivel-draft-" + std::to_string(start);
    const fs::path elsewhere = folder.path() / "elsewhere";
    // The deepest folder that a start reads below the pictures.
    fs::path deepest = pictures;
    for (int depth = 1; depth <= 16; ++depth)
        deepest /= std::to_string(depth);
    const std::vector<fs::path> stale = {own / killed,
                                         own / sameNumber,
                                         folders.device() / killed,
                                         pictures / killed,
                                         pictures / "FASHION_IVEL" / killed,
                                         pictures / "FASHION_IVEL_CA" / sameNumber,
                                         pictures / ".orustudio_cache" / "banners" / killed,
                                         deepest / killed};
    // Names that only look like a dead process's draft, live drafts, drafts outside the game's folders, below the
    // folders that are read on their own and below the deepest, and in a folder that cannot be read.
    const std::vector<fs::path> kept = {own / stillSaving,
                                        own / ".ivel-draft-",
                                        own / (killed + "x"),
                                        own / (killed + ".tmp"),
                                        own / (".ivel-draft-0" + dead),
                                        own / ("ivel-draft-" + dead),
                                        own / "below" / killed,
                                        folders.device() / (killed + "~"),
                                        folders.device() / "below" / sameNumber,
                                        pictures / "FASHION_IVEL" / stillSaving,
                                        pictures / "FASHION_IVEL_CA" / (killed + ".png"),
                                        deepest / "17" / killed,
                                        locked / killed,
                                        folder.path() / "server" / killed,
                                        elsewhere / killed};
    for (const auto& files : {stale, kept}) {
        for (const fs::path& file : files) {
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "half";
        }
    }
    // Folders and a link by the name of a stale draft, a link out of the pictures, and one round in them.
    fs::create_directory(folders.device() / sameNumber);
    fs::create_directory(pictures / "FASHION_IVEL" / sameNumber);
    fs::create_symlink(elsewhere / killed, pictures / ".orustudio_cache" / killed);
    fs::create_directory_symlink(elsewhere, pictures / "FASHION_IVEL" / "elsewhere");
    fs::create_directory_symlink(pictures, pictures / "FASHION_IVEL_CA" / "round");

    std::set<std::string> left = treeOf(folder.path());
    for (const fs::path& file : stale)
        ASSERT_EQ(left.erase(file.lexically_relative(folder.path()).string()), 1u) << file;
    if (geteuid() == 0) {
        for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
            ASSERT_EQ(lchown(entry.path().c_str(), NOBODY, NOBODY), 0) << entry.path();
        ASSERT_EQ(chown(folder.path().c_str(), NOBODY, NOBODY), 0);
    }
    fs::permissions(locked, fs::perms::none);
    ASSERT_EQ(write(go[1], "!", 1), 1);
    const int status = statusOf(start);
    fs::permissions(locked, fs::perms::owner_all);
    close(go[0]);
    close(go[1]);

    const bool keptOut = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ASSERT_TRUE(keptOut || (WIFEXITED(status) && WEXITSTATUS(status) == 1)) << "the start ended with " << status;
    std::set<std::string> after = treeOf(folder.path());
    if (!keptOut) {
        // A start that could read the folder took its draft as any other.
        const std::string unread = (locked / killed).lexically_relative(folder.path()).string();
        left.erase(unread);
        after.erase(unread);
    }
    const auto without = [](const std::set<std::string>& some, const std::set<std::string>& others) {
        std::vector<std::string> rest;
        std::ranges::set_difference(some, others, std::back_inserter(rest));
        return rest;
    };
    EXPECT_EQ(without(left, after), std::vector<std::string>{}) << "removed, though they should stay";
    EXPECT_EQ(without(after, left), std::vector<std::string>{}) << "there, though they should not be";
    if (!keptOut)
        GTEST_SKIP()
            << "the folder that cannot be read was read: permissions do not bind here, and no other user could "
               "be taken, so its passing over is not tested";
}

TEST_F(Disk, AStartReachesNothingOutsideTheGamesFoldersWhateverIsSwappedWhileItWalks)
{
    // A folder of the pictures and a link to one outside trade places over and over while starts walk; each start
    // finds a draft of this very process, which is stale, in both.
    const std::string draft = ".ivel-draft-" + std::to_string(getpid());
    const fs::path album = folders.pictures / "album";
    const fs::path outside = folder.path() / "outside";
    fs::create_directories(album);
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, folders.pictures / "swapped");
    if (renameat2(AT_FDCWD, album.c_str(), AT_FDCWD, (folders.pictures / "swapped").c_str(), RENAME_EXCHANGE) != 0)
        GTEST_SKIP() << "this file system cannot swap a folder and a link in one step, so the swap is not tested";
    const int inAlbum = open((folders.pictures / "swapped").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(inAlbum, 0);
    const auto draftInAlbum = [&] {
        const int file = openat(inAlbum, draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        return file >= 0 && close(file) == 0;
    };

    int reachedInside = 0;
    int reachedOutside = 0;
    int starts = 0;
    {
        const std::jthread swapper([&](const std::stop_token& stop) {
            for (int swap = 0; swap < 10'000'000 && !stop.stop_requested(); ++swap)
                renameat2(AT_FDCWD, album.c_str(), AT_FDCWD, (folders.pictures / "swapped").c_str(), RENAME_EXCHANGE);
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (; starts < 500 && std::chrono::steady_clock::now() < until; ++starts) {
            ASSERT_TRUE(draftInAlbum());
            std::ofstream(outside / draft) << "not the game's";
            desktop::removeDrafts(folders);
            reachedInside += faccessat(inAlbum, draft.c_str(), F_OK, 0) != 0;
            reachedOutside += !fs::exists(outside / draft);
        }
    }
    close(inAlbum);
    EXPECT_EQ(reachedOutside, 0) << "of " << starts << " starts";
    EXPECT_GT(reachedInside, 0) << "no start of " << starts << " reached the folder";
}

TEST_F(Disk, AFullOrReadOnlyDiskKeepsTheOldFiles)
{
    const auto fill = [] {
        const rlimit limit{50'000, 50'000};
        std::signal(SIGXFSZ, SIG_IGN);
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    // Permissions do not bind root, who therefore becomes nobody.
    const auto lock = [this] {
        for (const char* name : {"storage", "sdcard/FASHION_IVEL"})
            fs::permissions(folder.path() / name, fs::perms::owner_write, fs::perm_options::remove);
        return geteuid() != 0 || setuid(NOBODY) == 0;
    };
    for (const std::function<bool()>& spoil : {std::function<bool()>(fill), std::function<bool()>(lock)}) {
        const auto writes = [this](const char* file) { return storage.write(file, version(1)); };
        EXPECT_EQ(statusOf(spawn([&] { return spoil() && std::ranges::none_of(FILES, writes); })), 0);
        for (const char* file : FILES)
            EXPECT_TRUE(storage.read(file) == version(0)) << file;
    }
    for (const char* name : {"storage", "sdcard/FASHION_IVEL"})
        fs::permissions(folder.path() / name, fs::perms::owner_write, fs::perm_options::add);
}

} // namespace
} // namespace ivel::test
