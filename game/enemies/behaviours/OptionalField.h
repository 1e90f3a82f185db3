#pragma once
// Content reads an optional field as its value, or as null for "not set".
#include <optional>

#include "engine/content/Field.h"

namespace engine {

template <typename T>
struct FieldTraits<std::optional<T>> {
    static bool Read(const Json& j, std::optional<T>& out, const FieldContext& c) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!FieldTraits<T>::Read(j, value, c)) return false;
        out = value;
        return true;
    }
    static Json Write(const std::optional<T>& v) { return v ? FieldTraits<T>::Write(*v) : Json(); }
    static std::string Kind() { return FieldTraits<T>::Kind(); }
};

}  // namespace engine
