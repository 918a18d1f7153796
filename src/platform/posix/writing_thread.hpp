#pragma once

#include "platform/ports/files.hpp"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace murk {

/// Writes through another `Files` on a thread of its own, so that the frame never waits on the disk.
/// A text given while an older one of the same file is still waiting takes its place, and a read sees
/// the latest text given, written or not. Its end waits for the last.
class WritingThread final : public Files {
public:
    /// Reads and writes of `files` may come from two threads at once, for different files.
    explicit WritingThread(Files& files);
    WritingThread(const WritingThread&) = delete;
    WritingThread& operator=(const WritingThread&) = delete;
    ~WritingThread() override;

    [[nodiscard]] FileContent read(std::string_view name) override;
    /// False while the last text of the file could not be written; this one is tried all the same.
    [[nodiscard]] bool write(std::string_view name, std::string_view text) override;
    /// Waits until every text given has been tried, and tells whether all of them were written.
    [[nodiscard]] bool finish();

private:
    enum class State : std::uint8_t { waiting, writing, failed };
    struct Latest {
        std::string text;
        State state = State::waiting;
    };

    void write_all(const std::stop_token& stop);

    Files& files_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// Of the files whose latest text is not on the disk yet.
    std::map<std::string, Latest, std::less<>> latest_;
    std::jthread thread_; ///< Last, so that it starts after all that it uses and stops before.
};

} // namespace murk
