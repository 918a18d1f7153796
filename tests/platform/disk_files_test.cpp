#include "platform/posix/disk_files.hpp"
#include "support/test.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

namespace murk {
namespace {

using Status = FileContent::Status;

struct DiskFilesTest : testing::Test {
    ScratchFolder folder;
    DiskFiles files{folder.path()};
};

TEST_F(DiskFilesTest, WhatIsThereButNoFileIsUnreadableNotMissing) {
    std::filesystem::create_directory(folder.path() + "/folder");
    ASSERT_EQ(::mkfifo((folder.path() + "/pipe").c_str(), 0600), 0);
    EXPECT_EQ(files.read("nothing").status, Status::missing);
    EXPECT_EQ(files.read("folder").status, Status::unreadable);
    EXPECT_EQ(files.read("pipe").status, Status::unreadable);
}

TEST_F(DiskFilesTest, AFullDiskKeepsTheOldText) {
    ASSERT_TRUE(files.write("save", "old text"));

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{10, usual.rlim_max};
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &full);
    const bool written = files.write("save", "a new text that does not fit");
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save").text, "old text");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path()}, {}), 1);
}

TEST_F(DiskFilesTest, AKillAtAnyMomentLeavesOneWholeText) {
    const std::string texts[]{std::string(900, 'a'), std::string(900, 'b'), std::string(300, 'c'),
                              std::string(9000, 'd'), std::string(9000, 'e')};
    ASSERT_TRUE(files.write("save", texts[0]));
    for (unsigned round = 0; round < 60; ++round) {
        const pid_t writer = ::fork();
        while (writer == 0)
            for (const auto& text : texts)
                if (!files.write("save", text)) ::_exit(1);
        ::usleep(500 + 37 * round);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ASSERT_THAT(files.read("save").text, testing::AnyOfArray(texts));
    }
}

} // namespace
} // namespace murk
