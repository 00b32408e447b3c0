#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace sv::test {

// The first object node of that name anywhere in a scene dump, or null.
const nlohmann::ordered_json* DumpNode(const nlohmann::ordered_json& dump, std::string_view name);

}  // namespace sv::test
