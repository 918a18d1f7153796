#pragma once

#include "platform/ports/files.hpp"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace murk {

/// Writes through another `Files` on a thread of its own, so that the frame never waits on the disk.
/// It is the only writer of those files, so what it was last given is their truth: a read gives that,
/// or what a file held at the start, from memory, whatever has happened on the disk since. A text given
/// while an older one of the same file is still waiting takes its place. Its end waits for the last.
class WritingThread final : public Files {
public:
    /// Of the files of `start`, read from `files` when the game began. From then on only its own thread
    /// calls on `files`.
    WritingThread(Files& files, FileContents start);
    WritingThread(const WritingThread&) = delete;
    WritingThread& operator=(const WritingThread&) = delete;
    ~WritingThread() override;

    /// Of a file that was not among those of the start, and has not been written since: unreadable.
    [[nodiscard]] FileContent read(std::string_view name) override;
    /// False while the last text of the file could not be written; this one is tried all the same.
    [[nodiscard]] bool write(std::string_view name, std::string_view text) override;
    /// Waits until every text given has been tried once more, if it failed, and each file that holds a
    /// text of the game holds its last, written again where it was removed or changed from outside; and
    /// tells whether all of them were.
    [[nodiscard]] bool finish();

private:
    enum class State : std::uint8_t { waiting, checking, writing, failed };
    struct Latest {
        std::string text;
        State state = State::waiting;
    };

    void write_all(const std::stop_token& stop);

    Files& files_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    FileContents given_; ///< What each file was last given, or held at the start.
    /// Of the files whose latest text is not known to be on the disk yet.
    std::map<std::string, Latest, std::less<>> latest_;
    std::jthread thread_; ///< Last, so that it starts after all that it uses and stops before.
};

} // namespace murk
