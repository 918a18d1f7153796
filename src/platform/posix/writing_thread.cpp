/*
 * Keeps the newest text of each file in memory and writes it out on one background thread. `write`
 * and `finish` set states in `latest_` and signal `changed_`; `write_all` picks up what is due,
 * works on the disk without the mutex, then erases the entry or marks it failed. An entry in
 * `latest_` therefore means that its text is not yet known to be on the disk.
 */
#include "platform/posix/writing_thread.hpp"

#include <algorithm>

namespace murk {

WritingThread::WritingThread(Files& files, FileContents start)
    : files_{files}, given_{std::move(start)}, thread_{[this](const std::stop_token& stop) {
          write_all(stop);
      }} {}

WritingThread::~WritingThread() = default;

FileContent WritingThread::read(std::string_view name) {
    const std::scoped_lock lock{mutex_};
    const auto given = given_.find(name);
    if (given == given_.end()) return {FileContent::Status::unreadable};
    return given->second;
}

bool WritingThread::write(std::string_view name, std::string_view text) {
    const std::scoped_lock lock{mutex_};
    given_.insert_or_assign(std::string{name}, FileContent{FileContent::Status::read, std::string{text}});
    auto [latest, is_new] = latest_.try_emplace(std::string{name});
    // Must be looked up before the entry is set to waiting, which wipes out the failure.
    const bool has_failed = !is_new && latest->second.state == State::failed;
    latest->second = {std::string{text}, State::waiting};
    changed_.notify_all();
    return !has_failed;
}

bool WritingThread::finish() {
    std::unique_lock lock{mutex_};
    for (const auto& [name, given] : given_) {
        if (given.status != FileContent::Status::read) continue;
        // An entry already there keeps its text and state; only files with nothing outstanding are
        // added for checking.
        auto& latest = latest_.try_emplace(name, Latest{given.text, State::checking}).first->second;
        if (latest.state == State::failed) latest.state = State::waiting;
    }
    changed_.notify_all();
    changed_.wait(lock, [&] {
        // Written entries are erased, so the wait ends once nothing is left or only failures are.
        return std::ranges::all_of(latest_,
                                   [](const auto& latest) { return latest.second.state == State::failed; });
    });
    return latest_.empty();
}

void WritingThread::write_all(const std::stop_token& stop) {
    // After the file written last, so that one written again and again keeps none of the others waiting.
    std::string last;
    const auto next = [&] {
        const auto is_due = [](const auto& latest) {
            return latest.second.state == State::waiting || latest.second.state == State::checking;
        };
        // With "b" written last and "a" and "c" due, "c" comes first, then the search wraps round
        // to "a".
        const auto after = std::find_if(latest_.upper_bound(last), latest_.end(), is_due);
        return after != latest_.end() ? after : std::find_if(latest_.begin(), latest_.end(), is_due);
    };
    std::unique_lock lock{mutex_};
    // Asked to stop, it still writes what is waiting.
    while (changed_.wait(lock, stop, [&] { return next() != latest_.end(); }) || next() != latest_.end()) {
        auto latest = next();
        const bool is_check = latest->second.state == State::checking;
        latest->second.state = State::writing;
        last = latest->first;
        // Copied because `write` may replace the entry's text while the mutex is released.
        const std::string text = latest->second.text;
        lock.unlock();
        const auto holds_it = [&] {
            const auto on_disk = files_.read(last);
            return on_disk.status == FileContent::Status::read && on_disk.text == text;
        };
        const bool is_written = (is_check && holds_it()) || files_.write(last, text);
        lock.lock();
        // A later text that came meanwhile waits its turn.
        latest = latest_.find(last);
        // Any other state means that `write` put in a newer text meanwhile, so this result, good
        // or bad, no longer concerns the entry.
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
