/*
 * Turns JSON values into typed fields and reports what does not fit. A read starts at a schema,
 * which finds the field for each key and calls its reader with a context extended by that key. The
 * reader checks the value, then assigns it, or returns the false that the context's Fail gives
 * after recording the message with the build. References wait until the build resolves them.
 */
#include "engine/content/Field.h"

#include <cstdlib>

#include "engine/content/ContentBuild.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"

namespace engine {

// The result is false in every case, so a reader can report and leave in one statement. Without a
// build the message is dropped, but the read still fails.
bool FieldContext::Fail(const std::string& message) const {
    static const std::string none;
    if (build) build->AddError(ContentErrorText(file ? *file : none, objectPath ? *objectPath : none, field, message));
    return false;
}

// Without a build the work is dropped, so a reference read that way keeps its old target although
// its reader returned true.
void FieldContext::Defer(std::function<void(const FieldContext&)> resolve) const {
    if (build) build->Defer(*this, std::move(resolve));
}

GameObject* FieldContext::FindObject(const std::string& path) const {
    return build ? build->FindObject(base, path) : nullptr;
}

std::string DemangledName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : t.name();
    // The demangler allocates its result with malloc, so it must be released with free, after the
    // copy into a string. On failure the pointer is null, which free accepts, and the raw type
    // name is used.
    std::free(d);
    return out;
}

std::string JsonKindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a true/false value";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "the number " + j.dump();
        case Json::value_t::string: return "the text " + QuoteJson(j);
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "a value of another kind";
    }
}

// A list fills `out` by position, an object by the index of its key in `names`: with "xyz", {"z":
// 5} sets out[2]. The count limits apply to lists only; components an object omits keep what the
// caller put in `out`. A failure can leave earlier components written, so callers pass a local
// array and copy it on success.
bool ReadNumbers(const Json& j, float* out, int minCount, int maxCount, const char* names, const FieldContext& c) {
    auto number = [&](const Json& v, float& into) {
        std::optional<double> d = CheckedNumber(v);
        if (d) into = static_cast<float>(*d);
        return d.has_value();
    };
    if (j.is_array()) {
        int n = static_cast<int>(j.size());
        if (n < minCount || n > maxCount)
            return c.Fail("expected " + std::to_string(minCount) +
                          (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, found " +
                          std::to_string(n));
        for (int i = 0; i < n; ++i) {
            const Json& v = j[static_cast<std::size_t>(i)];
            if (!number(v, out[i]))
                return c.Fail("expected numbers within ±1e6, found " + JsonKindName(v) + " at " + std::to_string(i));
        }
        return true;
    }
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            auto pos = std::string(names).find(key);
            // The length test matters because find also matches an empty key or a run such as
            // "xy". The maxCount test keeps the write inside the caller's array.
            if (key.size() != 1 || pos == std::string::npos || static_cast<int>(pos) >= maxCount)
                return c.Fail("unknown component \"" + ShortText(key) + "\"");
            if (!number(value, out[pos]))
                return c.Fail("expected a number within ±1e6 for \"" + key + "\", found " + JsonKindName(value));
        }
        return true;
    }
    return c.Fail("expected a list of numbers, found " + JsonKindName(j));
}

bool FieldTraits<Color>::Read(const Json& j, Color& out, const FieldContext& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // All digits are checked first because strtol would accept a sign or stop early without an
        // error. "#ff8000" gives 255, 128 and 0, so 1, about 0.502 and 0, with alpha 1.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto byte = [&](std::size_t at) {
                return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
            };
            out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
            return true;
        }
        return c.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found " + QuoteJson(j));
    }
    // Starting from ones makes a three-number colour opaque.
    float v[4] = {1, 1, 1, 1};
    if (!ReadNumbers(j, v, 3, 4, "rgba", c)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldTraits<LayerMask>::Read(const Json& j, LayerMask& out, const FieldContext& c) {
    if (j.is_number_integer()) {
        // Keeps the low 32 bits, so -1 selects every layer.
        out.value = static_cast<std::uint32_t>(j.get<std::int64_t>());
        return true;
    }
    Json names = j.is_string() ? Json::array({j}) : j;
    if (!names.is_array()) return c.Fail("expected a list of layer names, found " + JsonKindName(j));
    // Collected aside, so an unknown name leaves `out` as it was.
    LayerMask m;
    for (const Json& n : names) {
        if (!n.is_string()) return c.Fail("expected layer names, found " + JsonKindName(n));
        int layer = Layers::NameToLayer(n.get<std::string>());
        if (layer < 0) return c.Fail("unknown layer \"" + n.get<std::string>() + "\"");
        // Layer 3 adds the value 8; a repeated name changes nothing.
        m.value |= 1u << layer;
    }
    out = m;
    return true;
}

// Bits whose layer has no name are left out of the list.
Json FieldTraits<LayerMask>::Write(LayerMask v) {
    Json a = Json::array();
    for (int i = 0; i < Layers::Count; ++i)
        if (v.Contains(i) && !Layers::LayerToName(i).empty()) a.push_back(Layers::LayerToName(i));
    return a;
}

bool FieldTraits<TemplateRef>::Read(const Json& j, TemplateRef& out, const FieldContext& c) {
    if (j.is_null()) {
        out.path.clear();
        return true;
    }
    if (!j.is_string()) return c.Fail("expected the resource path of a template, found " + JsonKindName(j));
    std::string path = j.get<std::string>();
    // An empty path means no template, as null does. Only the file's presence is tested here, not
    // its content.
    if (!path.empty() && !Resources::Exists(path))
        return c.Fail("there is no template at resource path \"" + ShortText(path, 160) + "\"");
    out.path = path;
    return true;
}

bool ReadAssetPath(const Json& j, InternedString& out, const char* kind, const FieldContext& c) {
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_string()) return c.Fail(std::string("expected the path of a ") + kind + ", found " + JsonKindName(j));
    std::string path = j.get<std::string>();
    // The part from '#' on is not in the file name: "a.png#b" is checked as "a.png", while the
    // full text is stored.
    std::string file = path.substr(0, path.find('#'));
    if (!path.empty() && (!ContentPaths::IsSafeRelative(file) || !ContentPaths::FileExists(ContentPaths::AssetFile(file))))
        return c.Fail(std::string("there is no ") + kind + " file \"" + ShortText(file, 160) + "\" in the content");
    out = path;
    return true;
}

// Expects `j` to be an object. Reading goes on after a bad field, so one pass reports them all;
// good fields stay written even when the result is false, and fields without a key keep their
// values.
bool Schema::ReadObject(void* self, const Json& j, const FieldContext& c) const {
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        FieldContext fc = c.Sub("." + key);
        const FieldInfo* f = Find(key);
        if (!f) {
            ok = fc.Fail("unknown field of " + name);
            continue;
        }
        // The read stands before `&& ok`, otherwise an earlier failure would skip it.
        ok = f->read(self, value, fc) && ok;
    }
    return ok;
}

// Wraps the field's reader in a check, so it must run after `read` is set. [2, 0] is refused here;
// in [2, "a"] the text passes this check and is left for the inner reader to judge.
void MakePositive(FieldInfo& field) {
    field.read = [read = std::move(field.read)](void* self, const Json& j, const FieldContext& c) {
        bool positive = true;
        if (j.is_number()) positive = j.get<double>() > 0;
        if (j.is_array() || j.is_object())
            for (const Json& v : j) positive = positive && (!v.is_number() || v.get<double>() > 0);
        if (!positive) return c.Fail("every number of a size must be above zero, found " + JsonKindName(j));
        return read(self, j, c);
    };
}

// Writes every field, including those at their defaults; an object reference comes out as null.
Json Schema::WriteObject(const void* self) const {
    Json o = Json::object();
    for (const FieldInfo& f : fields) o[f.name] = f.write(self);
    return o;
}

}  // namespace engine
