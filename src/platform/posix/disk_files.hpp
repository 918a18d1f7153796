#pragma once

#include "platform/ports/files.hpp"

namespace murk {

/// The files of one folder on disk.
class DiskFiles final : public Files {
public:
    explicit DiskFiles(std::string folder) : folder_{std::move(folder)} {}

    [[nodiscard]] FileContent read(std::string_view name) override;
    [[nodiscard]] bool write(std::string_view name, std::string_view text) override;

private:
    [[nodiscard]] std::string path_of(std::string_view name) const {
        return folder_ + '/' + std::string{name};
    }

    std::string folder_;
};

} // namespace murk
