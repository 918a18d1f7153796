#pragma once

#include "platform/ports/desktop.hpp"

#include <filesystem>

namespace murk {

/// Where the baked files lie: beside the program when it is built, under its prefix when installed.
[[nodiscard]] std::filesystem::path find_data_folder(const std::string& application);

/// A box with an OK button of its own, for when there is no game window to speak through; it waits
/// for the OK. Without a display it shows nothing.
void show_message_box(const std::string& title, const std::string& text);

class SystemClock final : public Clock {
public:
    [[nodiscard]] int hour() const override;
    [[nodiscard]] std::uint64_t fresh_seed() override;
};

class ErrorStreamLog final : public Log {
public:
    void write(std::string_view message) override;
};

class SdlLinks final : public Links {
public:
    explicit SdlLinks(Log& log) : log_{log} {}

    void open(const std::string& url) override;

private:
    Log& log_;
};

} // namespace murk
