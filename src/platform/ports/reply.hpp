#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace murk {

/// A small key-value map of numbers and texts.
struct Values {
    using Value = std::variant<double, std::string>;

    std::vector<std::pair<std::string, Value>> entries;

    /// Null unless the key is there with a value of that type.
    template <class Type>
    [[nodiscard]] const Type* find(std::string_view key) const {
        for (const auto& [name, value] : entries)
            if (name == key) return std::get_if<Type>(&value);
        return nullptr;
    }
    [[nodiscard]] double number(std::string_view key) const {
        const auto* value = find<double>(key);
        return value ? *value : 0;
    }
    [[nodiscard]] std::string_view text(std::string_view key) const {
        const auto* value = find<std::string>(key);
        return value ? *value : std::string_view{};
    }
};

/// An answer that comes some frames after its question.
struct Reply {
    enum class Source : std::uint8_t { http, games_service, ad_network };

    Source source;
    Values values;
};

class ReplySource {
public:
    virtual ~ReplySource() = default;

    /// Called once a frame; never waits. Appends what has arrived.
    virtual void collect(std::vector<Reply>& replies) = 0;
};

} // namespace murk
