#include "platform/posix/writing_thread.hpp"
#include "support/test.hpp"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace murk {
namespace {

/// Files in memory whose writes can be held at the door, as a slow disk would hold them.
class SlowFiles final : public Files {
public:
    [[nodiscard]] FileContent read(std::string_view name) override {
        const std::scoped_lock lock{mutex_};
        callers_.push_back(std::this_thread::get_id());
        const auto text = texts_.find(name);
        if (text == texts_.end()) return {};
        return {FileContent::Status::read, text->second};
    }

    [[nodiscard]] bool write(std::string_view name, std::string_view text) override {
        std::unique_lock lock{mutex_};
        callers_.push_back(std::this_thread::get_id());
        is_writing_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !is_held_; });
        is_writing_ = false;
        if (fails_) return false;
        written_.emplace_back(text);
        texts_.insert_or_assign(std::string{name}, text);
        return true;
    }

    /// As another program would, behind the game's back.
    void change(const std::string& name, std::optional<std::string> text) {
        const std::scoped_lock lock{mutex_};
        if (text)
            texts_.insert_or_assign(name, *text);
        else
            texts_.erase(name);
    }
    void hold() { set(is_held_, true); }
    void release() { set(is_held_, false); }
    void fail(bool fails) { set(fails_, fails); }
    /// Until a write has reached the door.
    void wait_for_a_write() {
        std::unique_lock lock{mutex_};
        changed_.wait(lock, [&] { return is_writing_; });
    }
    [[nodiscard]] std::vector<std::string> written() {
        const std::scoped_lock lock{mutex_};
        return written_;
    }
    /// The threads of the reads and writes so far, in order.
    [[nodiscard]] std::vector<std::thread::id> callers() {
        const std::scoped_lock lock{mutex_};
        return callers_;
    }

private:
    void set(bool& flag, bool value) {
        const std::scoped_lock lock{mutex_};
        flag = value;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool is_held_ = false;
    bool is_writing_ = false;
    bool fails_ = false;
    std::map<std::string, std::string, std::less<>> texts_;
    std::vector<std::string> written_;
    std::vector<std::thread::id> callers_;
};

struct WritingThreadTest : testing::Test {
    SlowFiles disk;
    WritingThread files{disk, {}};
};

TEST_F(WritingThreadTest, AWriteNeverWaitsOnTheDiskAndALaterTextTakesThePlaceOfOneNotYetWritten) {
    disk.hold();
    ASSERT_TRUE(files.write("save", "first"));
    disk.wait_for_a_write();
    for (const char* text : {"second", "third", "fourth"})
        ASSERT_TRUE(files.write("save", text));
    ASSERT_TRUE(files.write("scores", "score"));
    EXPECT_EQ(files.read("save").text, "fourth");
    EXPECT_EQ(files.read("scores").text, "score");
    EXPECT_EQ(disk.read("save").status, FileContent::Status::missing);

    disk.release();
    EXPECT_TRUE(files.finish());
    // The file written last waits behind the others, which cannot be kept waiting for ever.
    EXPECT_THAT(disk.written(), testing::ElementsAre("first", "score", "fourth"));
    EXPECT_EQ(files.read("save").text, "fourth");
}

// The game keeps in memory what it could not save, and says so once it knows.
TEST_F(WritingThreadTest, AFailedWriteIsToldAtTheNextWhileReadsStillGiveTheTextThatFailed) {
    ASSERT_TRUE(files.write("save", "old"));
    ASSERT_TRUE(files.finish());
    disk.fail(true);
    ASSERT_TRUE(files.write("save", "new"));
    EXPECT_FALSE(files.finish());
    EXPECT_EQ(files.read("save").text, "new");
    EXPECT_EQ(disk.read("save").text, "old");

    disk.fail(false);
    EXPECT_FALSE(files.write("save", "newer"));
    EXPECT_TRUE(files.finish());
    EXPECT_TRUE(files.write("save", "newest"));
    EXPECT_TRUE(files.finish());
    EXPECT_EQ(disk.read("save").text, "newest");
}

// Once the game has begun, the frame never reaches the disk: reads come from memory, writes go on the
// thread, and even the end's check of what is on the disk is made there.
TEST(WritingThread, TheGamesThreadNeverReachesTheDiskAfterTheStart) {
    SlowFiles disk;
    ASSERT_TRUE(disk.write("save", "coins=777"));
    const auto before = disk.callers().size();
    WritingThread files{disk, {{"save", disk.read("save")}}};
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_EQ(files.read("save").text, frame < 300 ? "coins=777" : "coins=778");
        EXPECT_EQ(files.read("scores").status, FileContent::Status::unreadable);
        if (frame == 299) {
            ASSERT_TRUE(files.write("save", "coins=778"));
        }
    }
    EXPECT_TRUE(files.finish());
    const auto callers = disk.callers();
    EXPECT_THAT(std::vector(callers.begin() + index_of(before + 1), callers.end()),
                testing::Each(testing::Ne(std::this_thread::get_id())));
}

// The game is its files' only writer, so what it holds is the truth: a file removed or changed from
// outside while it runs costs nothing, and holds the game's last text again by the end.
TEST(WritingThread, AFileRemovedOrChangedFromOutsideHoldsTheGamesTextAgainByTheEnd) {
    const std::optional<std::string> changes[]{std::nullopt, "", "coins=0"};
    for (const bool has_written : {false, true})
        for (const auto& change : changes) {
            SCOPED_TRACE(testing::Message{} << (has_written ? "after a write, " : "") << "changed to '"
                                            << change.value_or("nothing") << "'");
            SlowFiles disk;
            ASSERT_TRUE(disk.write("save", "coins=777"));
            WritingThread files{disk, {{"save", disk.read("save")}, {"scores", {}}}};
            const std::string last = has_written ? "coins=778" : "coins=777";
            if (has_written) {
                ASSERT_TRUE(files.write("save", last));
                ASSERT_TRUE(files.finish());
            }
            disk.change("save", change);
            EXPECT_EQ(files.read("save").text, last);
            EXPECT_TRUE(files.finish());
            EXPECT_EQ(disk.read("save").text, last);
            EXPECT_EQ(disk.read("scores").status, FileContent::Status::missing);
        }
}

// A save that failed is tried once more at the end, as when the disk was full and has room again.
TEST_F(WritingThreadTest, TheEndTriesAgainWhatFailed) {
    disk.fail(true);
    ASSERT_TRUE(files.write("save", "new"));
    EXPECT_FALSE(files.finish());
    disk.fail(false);
    EXPECT_TRUE(files.finish());
    EXPECT_EQ(disk.read("save").text, "new");
}

TEST(WritingThread, ItsEndWaitsForTheLastText) {
    SlowFiles disk;
    {
        WritingThread files{disk, {}};
        disk.hold();
        ASSERT_TRUE(files.write("save", "first"));
        disk.wait_for_a_write();
        ASSERT_TRUE(files.write("save", "last"));
        disk.release();
    }
    EXPECT_EQ(disk.read("save").text, "last");
}

} // namespace
} // namespace murk
