/*
 * Bundles port implementations that a test can steer and inspect into one object, which ports()
 * hands to a game. A test sets fields such as the script, the hour or the typed answer, lets the
 * game run against the ports, and then reads back what it showed, opened or logged. The Ports it
 * returns hold references to the host's own members, so the host must outlive them and stay where
 * it is.
 */
#pragma once

#include "platform/headless/headless_audio.hpp"
#include "platform/standin/ad_network_stand_in.hpp"
#include "platform/standin/games_service_stand_in.hpp"

#include <map>
#include <optional>

namespace murk {

// The host of tests and tools: its input is scripted and its output recorded, in public members.

struct HeadlessWindow final : Window {
    bool full_screen = false;
    Vec pointer_place;
    int flushes = 0;

    void enter_full_screen() override { full_screen = true; }
    [[nodiscard]] bool is_full_screen() const override { return full_screen; }
    [[nodiscard]] Vec size() const override { return {1920, 1080}; }
    [[nodiscard]] Vec pointer() const override { return pointer_place; }
    // Kept as given, without clamping to size(), so pointer() returns exactly this place.
    void place_pointer(Vec at) override { pointer_place = at; }
    void flush_textures() override { ++flushes; }
};

struct ScriptedControls final : Controls {
    std::vector<InputEvent> script;
    double rumble_level = 0;

    void poll(std::vector<InputEvent>& events) override;
    void rumble(double level) override { rumble_level = level; }
};

struct MemoryFiles final : Files {
    // The transparent comparison lets a string_view name be looked up without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    bool reads_fail = false;
    bool writes_fail = false;
    int writes = 0;

    [[nodiscard]] FileContent read(std::string_view name) override;
    [[nodiscard]] bool write(std::string_view name, std::string_view text) override;
};

struct SetClock final : Clock {
    int hour_of_day = 12;
    std::uint64_t next_seed = 1;

    [[nodiscard]] int hour() const override { return hour_of_day; }
    // Repeatable from run to run: with next_seed at 1, the first call returns the multiplier
    // itself and the second twice that, modulo 2^64. The multiplier is odd, so no seed repeats
    // before the counter wraps.
    [[nodiscard]] std::uint64_t fresh_seed() override { return next_seed++ * 0xd1342543de82ef95; }
};

struct ScriptedDialogs final : SystemDialogs {
    // tell and notify both append here, in call order, so the list alone does not say which was
    // used.
    std::vector<std::string> shown;
    std::optional<std::string> typed_answer; ///< Without one, a prompt is cancelled.
    bool says_yes = false;

    [[nodiscard]] std::string prompt(std::string_view question, std::string_view fallback) override;
    [[nodiscard]] bool confirm(std::string_view question) override;
    void tell(std::string_view message) override { shown.emplace_back(message); }
    void notify(std::string_view message) override { shown.emplace_back(message); }
};

struct RecordedLinks final : Links {
    std::vector<std::string> opened;

    void open(const std::string& url) override { opened.push_back(url); }
};

struct RecordedLog final : Log {
    std::vector<std::string> lines;

    void write(std::string_view message) override { lines.emplace_back(message); }
};

struct ScriptedHttp final : Http {
    std::vector<std::string> requests; ///< The first has id 1.
    std::vector<Reply> arriving;       ///< Delivered in the next frame, whatever their source.

    int post(const std::string& url) override;
    void collect(std::vector<Reply>& replies) override;
    void answer(int id, int status, std::string body);
};

struct HeadlessHost {
    HeadlessHost(Device as, std::span<const SoundInfo> sounds) : device{as}, audio{sounds} {}

    [[nodiscard]] Ports ports() { return ports(http); }
    // Puts another Http in place of the scripted one; it is held by reference and must outlive the
    // Ports.
    [[nodiscard]] Ports ports(Http& web) {
        return {device, window, audio, controls, files, clock, dialogs, links, log, web, games_service, ads};
    }

    Device device;
    HeadlessWindow window;
    HeadlessAudio audio;
    ScriptedControls controls;
    MemoryFiles files;
    SetClock clock;
    ScriptedDialogs dialogs;
    RecordedLinks links;
    RecordedLog log;
    ScriptedHttp http;
    GamesServiceStandIn games_service{device, log};
    AdNetworkStandIn ads{dialogs, log};
};

} // namespace murk
