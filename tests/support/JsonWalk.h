#pragma once
// Visits every object of a JSON tree, wherever it sits: for tests that look through content.
#include <functional>

#include <nlohmann/json.hpp>

namespace testing_support {

inline void WalkJsonObjects(const nlohmann::json& j, const std::function<void(const nlohmann::json&)>& visit) {
    if (j.is_object()) {
        visit(j);
        for (const auto& [key, value] : j.items()) WalkJsonObjects(value, visit);
    } else if (j.is_array()) {
        for (const auto& value : j) WalkJsonObjects(value, visit);
    }
}

}  // namespace testing_support
