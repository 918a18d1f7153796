#include "platform/json/json.hpp"

#include <nlohmann/json.hpp>

namespace murk {

using Json = nlohmann::json;

std::optional<Values> decode_json_object(std::string_view text) {
    if (text.size() > longest_json) return std::nullopt;
    // The library parses and frees without recursion, so depth does no harm while nothing is copied.
    const Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;

    Values values;
    for (const auto& [key, member] : object.items()) {
        if (member.is_number())
            values.entries.emplace_back(key, member.get<double>());
        else
            values.entries.emplace_back(key, member.is_string() ? member.get<std::string>() : "");
    }
    return values;
}

std::string encode_json_object(const Values& values) {
    Json object = Json::object();
    for (const auto& entry : values.entries)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    return object.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace murk
