#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace murk {

struct FileContent {
    enum class Status : std::uint8_t { read, missing, unreadable };

    Status status = Status::missing;
    std::string text{};
    std::string reason{}; ///< Why it could not be read, as the system says it, where it says.
};

/// Of each file by its name.
using FileContents = std::map<std::string, FileContent, std::less<>>;

/// The small text files of the save area.
class Files {
public:
    virtual ~Files() = default;

    [[nodiscard]] virtual FileContent read(std::string_view name) = 0;
    /// All or nothing: on failure, or if the process dies meanwhile, the old text stays.
    [[nodiscard]] virtual bool write(std::string_view name, std::string_view text) = 0;
};

} // namespace murk
