#include "platform/posix/folder_lock.hpp"
#include "support/test.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

namespace murk {
namespace {

using Claim = FolderLock::Claim;

TEST(FolderLock, OneHolderAtATimeUntilItsProcessEnds) {
    const ScratchFolder folder;
    {
        const FolderLock first{Folder{folder.path()}};
        EXPECT_EQ(first.claim(), Claim::held);
        EXPECT_EQ(FolderLock{Folder{folder.path()}}.claim(), Claim::held_elsewhere);
    }
    const pid_t holder = ::fork();
    if (holder == 0) {
        const FolderLock held{Folder{folder.path()}};
        ::pause();
    }
    const auto claim_meanwhile = [&] {
        for (int tries = 0; tries < 1000; ++tries, ::usleep(1000))
            if (const FolderLock lock{Folder{folder.path()}}; lock.claim() != Claim::held)
                return lock.claim();
        return Claim::held;
    };
    EXPECT_EQ(claim_meanwhile(), Claim::held_elsewhere);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(FolderLock{Folder{folder.path()}}.claim(), Claim::held);
    EXPECT_EQ(FolderLock{Folder{folder.path() + "/nowhere"}}.claim(), Claim::impossible);
}

// However its lock file came to be what it is: made by another, shut to all, or no file at all.
TEST(FolderLock, TwoCopiesKeepEachOtherOutWhateverIsUnderTheNameOfTheLock) {
    const auto make_file = [](const std::string& path, mode_t mode) {
        ::close(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, mode));
    };
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
        mode_t folder_mode = 0700;
        Claim first = Claim::held, second = Claim::held_elsewhere;
    };
    const Case cases[]{
        {"nothing", [](const std::string&) {}},
        {"a file that is shut, and another's", [&](const std::string& lock) { make_file(lock, 0); }},
        {"a folder", [](const std::string& lock) { std::filesystem::create_directory(lock); }},
        {"a pipe that anyone may open",
         [](const std::string& lock) {
             ::mkfifo(lock.c_str(), 0);
             ::chmod(lock.c_str(), 0666);
         }},
        {"a link to a file",
         [&](const std::string& lock) {
             make_file(lock + ".target", 0600);
             std::filesystem::create_symlink("running.lock.target", lock);
         }},
        {"a dangling link", [](const std::string& lock) { std::filesystem::create_symlink("made", lock); }},
        {"nothing, in a folder that cannot be written", [](const std::string&) {}, 0500},
        {"a file that is shut, in a folder that cannot be read",
         [&](const std::string& lock) { make_file(lock, 0); }, 0300, Claim::impossible, Claim::impossible},
    };
    const Unprivileged player;
    for (const auto& [what, plant, folder_mode, first, second] : cases) {
        SCOPED_TRACE(what);
        const ScratchFolder folder;
        plant(folder.path() + "/running.lock");
        player.take(folder.path());
        ::chmod(folder.path().c_str(), folder_mode);

        const pid_t copy = ::fork();
        if (copy == 0) {
            const bool seen = player.become() && [&] {
                const FolderLock one{Folder{folder.path()}};
                const FolderLock other{Folder{folder.path()}};
                return one.claim() == first && other.claim() == second;
            }();
            ::_exit(seen ? 0 : 1);
        }
        int status = 0;
        ::waitpid(copy, &status, 0);
        ::chmod(folder.path().c_str(), 0700);
        EXPECT_EQ(status, 0) << "the two copies did not see each other as they should";
        EXPECT_FALSE(std::filesystem::exists(folder.path() + "/made")) << "a link was followed";
    }
}

// A copy of an older build locks only its file in the folder.
TEST(FolderLock, AnOlderCopyAndThisOneSeeEachOther) {
    const ScratchFolder folder;
    const auto older_copy = [&] {
        const int file =
            ::open((folder.path() + "/running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        return std::pair{file, ::flock(file, LOCK_EX | LOCK_NB) == 0};
    };
    {
        const auto [older, held] = older_copy();
        ASSERT_TRUE(held);
        EXPECT_EQ(FolderLock{Folder{folder.path()}}.claim(), Claim::held_elsewhere);
        ::close(older);
    }
    const FolderLock lock{Folder{folder.path()}};
    ASSERT_EQ(lock.claim(), Claim::held);
    const auto [older, held] = older_copy();
    EXPECT_FALSE(held);
    ::close(older);
}

} // namespace
} // namespace murk
