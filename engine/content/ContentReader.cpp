/*
 * Checks JSON at two levels: whole texts before they are parsed, and single values before they are
 * used. ParseJsonText measures nesting first and hands the text to the parser after that.
 * ContentReader then looks up members of one object, passing numbers through CheckedNumber and
 * CheckedInteger. A refused value goes through Fail, which adds a line to the caller's shared
 * error list and clears ok_, while the getter still returns its fallback so reading can go on.
 */
#include "engine/content/ContentReader.h"

#include <cmath>

#include "engine/content/ContentBuild.h"

namespace engine {

// Counts open brackets in one pass without recursion, so very deep text costs no stack. For
// [{"a":"]"}] the result is 2, because the bracket inside the string is ignored. Mismatched
// brackets are not detected here; the parser rejects those.
int JsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string. A backslash at
            // the very end just ends the loop.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // The result is then limit + 1, enough for a caller to see that the limit was passed.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> ParseJsonText(std::string_view text, std::string* error) {
    // Must come before the parse: 64 levels are accepted, 65 are refused.
    if (JsonNestingDepth(text) > MaxJsonNesting) {
        if (error) *error = "nested deeper than " + std::to_string(MaxJsonNesting) + " levels";
        return std::nullopt;
    }
    // The library reports bad text by throwing; catching its base exception here lets callers test
    // the optional alone.
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
}

std::string ShortText(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    // Backs up while the first dropped byte is a UTF-8 continuation byte. If a two-byte character
    // fills bytes 39 and 40 and max is 40, cut moves to 39 and the whole character is left out.
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // inside a character
    return std::string(text.substr(0, cut)) + "…";
}

std::string QuoteJson(const Json& j) {
    switch (j.type()) {
        case Json::value_t::string: {
            std::string out(1, '"');  // built up piece by piece: GCC 12 warns falsely on "\"" + text
            out += ShortText(j.get_ref<const std::string&>());
            out += '"';
            return out;
        }
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        case Json::value_t::discarded: return "nothing";
        default: return j.dump();  // a scalar: short by nature
    }
}

std::optional<double> CheckedNumber(const Json& j, double min, double max) {
    if (!j.is_number()) return std::nullopt;
    double d = j.get<double>();
    // NaN compares false with both bounds, so the range test alone would let it through.
    if (!std::isfinite(d) || d < min || d > max) return std::nullopt;
    return d;
}

std::optional<long long> CheckedInteger(const Json& j, long long min, long long max) {
    // Has to be tested before is_number_integer, which is also true for unsigned values:
    // 9223372036854775808 read as signed would wrap to a negative number. The first comparison
    // makes the later casts lossless.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(LLONG_MAX) || static_cast<long long>(u) > max ||
            static_cast<long long>(u) < min)
            return std::nullopt;
        return static_cast<long long>(u);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < min || v > max) return std::nullopt;
        return v;
    }
    if (j.is_number_float()) {
        // 3.0 is taken as 3, while 3.5 is refused because it differs from its floor.
        double d = j.get<double>();
        // Compared as doubles first: converting one outside the range is undefined.
        if (!std::isfinite(d) || std::floor(d) != d || d < static_cast<double>(min) || d > static_cast<double>(max))
            return std::nullopt;
        return static_cast<long long>(d);
    }
    return std::nullopt;
}

// The object, the file name and the error list are held by reference and must outlive the reader.
// A value that is no object is reported once here; after that Has is false for each key, so the
// getters return fallbacks without further errors.
ContentReader::ContentReader(const Json& object, const std::string& file, std::string objectName,
                             std::vector<std::string>& errors, std::string fieldPrefix)
    : object_(object), file_(file), objectName_(std::move(objectName)), errors_(errors), prefix_(std::move(fieldPrefix)) {
    if (!object_.is_object()) Fail("", "expected an object, found " + QuoteJson(object_));
}

void ContentReader::Fail(const std::string& field, const std::string& message) {
    // With prefix "a", field "b" is reported as "a.b", and an empty field reports "a" itself.
    std::string f = prefix_.empty() ? field : field.empty() ? prefix_ : prefix_ + "." + field;
    errors_.push_back(ContentErrorText(file_, objectName_, f, message));
    ok_ = false;
}

// The getters rely on this test: operator[] on a const object is undefined for a missing key.
bool ContentReader::Has(const char* key) const { return object_.is_object() && object_.contains(key); }

std::string ContentReader::Text(const char* key, const std::string& fallback) {
    if (!Has(key)) return fallback;
    const Json& v = object_[key];
    if (v.is_string()) return v.get<std::string>();
    Fail(key, "expected a text, found " + QuoteJson(v));
    return fallback;
}

bool ContentReader::Bool(const char* key, bool fallback) {
    if (!Has(key)) return fallback;
    const Json& v = object_[key];
    if (v.is_boolean()) return v.get<bool>();
    Fail(key, "expected true or false, found " + QuoteJson(v));
    return fallback;
}

int ContentReader::Int(const char* key, int fallback, int min, int max) {
    if (!Has(key)) return fallback;
    const Json& v = object_[key];
    // The cast cannot lose anything, since both bounds are ints.
    if (std::optional<long long> n = CheckedInteger(v, min, max)) return static_cast<int>(*n);
    Fail(key, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", found " +
                  QuoteJson(v));
    return fallback;
}

float ContentReader::Float(const char* key, float fallback, double min, double max) {
    if (!Has(key)) return fallback;
    const Json& v = object_[key];
    if (std::optional<double> d = CheckedNumber(v, min, max)) return static_cast<float>(*d);
    Fail(key, "expected a number from " + Json(min).dump() + " to " + Json(max).dump() + ", found " + QuoteJson(v));
    return fallback;
}

// The pointer leads into the object being read and is valid only as long as that object. Null
// covers both a missing member and a wrong type; the latter also clears ok().
const Json* ContentReader::List(const char* key) {
    if (!Has(key)) return nullptr;
    const Json& v = object_[key];
    if (v.is_array()) return &v;
    Fail(key, "expected a list, found " + QuoteJson(v));
    return nullptr;
}

const Json* ContentReader::Object(const char* key) {
    if (!Has(key)) return nullptr;
    const Json& v = object_[key];
    if (v.is_object()) return &v;
    Fail(key, "expected an object, found " + QuoteJson(v));
    return nullptr;
}

}  // namespace engine
