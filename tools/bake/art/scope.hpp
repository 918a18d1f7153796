#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// The parameters in force at one place of a drawing, and the `{...}` notation that reads them.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_{outer} {}

    void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

    /// Replaces each `{name}`, `{arithmetic}` and `{index; first; second}` by its value.
    [[nodiscard]] std::string fill_in(std::string_view text) const;
    [[nodiscard]] double calculate(std::string_view arithmetic) const;

private:
    [[nodiscard]] const std::string* find(std::string_view name) const;
    [[nodiscard]] std::string value_of(std::string_view field) const;

    const Scope* outer_;
    std::map<std::string, std::string, std::less<>> values_;
};

[[nodiscard]] std::string to_text(double number);

} // namespace bake
