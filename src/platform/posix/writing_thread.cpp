#include "platform/posix/writing_thread.hpp"

#include <algorithm>

namespace murk {

WritingThread::WritingThread(Files& files)
    : files_{files}, thread_{[this](const std::stop_token& stop) { write_all(stop); }} {}

WritingThread::~WritingThread() = default;

FileContent WritingThread::read(std::string_view name) {
    {
        const std::scoped_lock lock{mutex_};
        if (const auto latest = latest_.find(name); latest != latest_.end())
            return {FileContent::Status::read, latest->second.text};
    }
    return files_.read(name);
}

bool WritingThread::write(std::string_view name, std::string_view text) {
    const std::scoped_lock lock{mutex_};
    auto [latest, is_new] = latest_.try_emplace(std::string{name});
    const bool has_failed = !is_new && latest->second.state == State::failed;
    latest->second = {std::string{text}, State::waiting};
    changed_.notify_all();
    return !has_failed;
}

bool WritingThread::finish() {
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [&] {
        return std::ranges::all_of(latest_,
                                   [](const auto& latest) { return latest.second.state == State::failed; });
    });
    return latest_.empty();
}

void WritingThread::write_all(const std::stop_token& stop) {
    // After the file written last, so that one written again and again keeps none of the others waiting.
    std::string last;
    const auto next = [&] {
        const auto is_waiting = [](const auto& latest) { return latest.second.state == State::waiting; };
        const auto after = std::find_if(latest_.upper_bound(last), latest_.end(), is_waiting);
        return after != latest_.end() ? after : std::find_if(latest_.begin(), latest_.end(), is_waiting);
    };
    std::unique_lock lock{mutex_};
    // Asked to stop, it still writes what is waiting.
    while (changed_.wait(lock, stop, [&] { return next() != latest_.end(); }) || next() != latest_.end()) {
        auto latest = next();
        latest->second.state = State::writing;
        last = latest->first;
        const std::string text = latest->second.text;
        lock.unlock();
        const bool is_written = files_.write(last, text);
        lock.lock();
        // A later text that came meanwhile waits its turn.
        latest = latest_.find(last);
        if (latest->second.state == State::writing) {
            if (is_written)
                latest_.erase(latest);
            else
                latest->second.state = State::failed;
        }
        changed_.notify_all();
    }
}

} // namespace murk
