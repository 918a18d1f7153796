/*
 * Stands in for controls, files, dialogs and HTTP, all in memory. Fields set beforehand decide
 * what each call returns or whether it fails, and others record what was asked.
 */
#include "platform/headless/headless_host.hpp"

#include "platform/frame/hand_over.hpp"

namespace murk {

void ScriptedControls::poll(std::vector<InputEvent>& events) {
    hand_over(script, events);
}

FileContent MemoryFiles::read(std::string_view name) {
    const auto file = texts.find(name);
    // Comes before `reads_fail`, so an absent file is missing even while reads fail.
    if (file == texts.end()) return {FileContent::Status::missing};
    if (reads_fail) return {FileContent::Status::unreadable};
    return {FileContent::Status::read, file->second};
}

bool MemoryFiles::write(std::string_view name, std::string_view text) {
    // A failed write leaves both the stored text and the count untouched.
    if (writes_fail) return false;
    ++writes;
    texts[std::string{name}] = text;
    return true;
}

std::string ScriptedDialogs::prompt(std::string_view question, std::string_view fallback) {
    shown.emplace_back(question);
    return typed_answer.value_or(std::string{fallback});
}

bool ScriptedDialogs::confirm(std::string_view question) {
    shown.emplace_back(question);
    return says_yes;
}

int ScriptedHttp::post(const std::string& url) {
    requests.push_back(url);
    // Ids count from 1 in order of posting; `answer` takes the same id, and its reply waits for
    // `collect`.
    return static_cast<int>(requests.size());
}

void ScriptedHttp::collect(std::vector<Reply>& replies) {
    hand_over(arriving, replies);
}

void ScriptedHttp::answer(int id, int status, std::string body) {
    arriving.push_back(Http::reply(id, status, std::move(body)));
}

} // namespace murk
