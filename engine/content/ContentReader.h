#pragma once
// Checked reading of content files. A designer's typo must never end the game: every value
// is tested for its JSON type and range before it is used, and one that cannot be read is
// reported naming the file, the object and the field, and left at its default.
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// Deeper files are refused before they are converted: printing or freeing a value recurses
// once per level, and no content of ours nests past a handful.
constexpr int MaxJsonNesting = 64;
// How far a number of a content file may go either way. The tower is a few hundred units
// across; anything near a float's range (1e30) overflows the physics' own sums.
constexpr double MaxContentMagnitude = 1e6;

// The deepest nesting of lists and objects in JSON text, counted without parsing (strings
// skipped); stops counting once past `limit`.
int JsonNestingDepth(std::string_view text, int limit = MaxJsonNesting);
// Parses JSON text nested at most MaxJsonNesting deep; nullopt with the reason otherwise.
std::optional<Json> ParseJsonText(std::string_view text, std::string* error);

// A value as an error message may quote it: a number or a short prefix of a text, the kind
// of a list or object. Never the whole of a long text or a deep tree.
std::string QuoteJson(const Json& j);
// At most `max` bytes of the text, cut on a character boundary, with "…" when cut.
std::string ShortText(std::string_view text, std::size_t max = 40);

// A number of a content file in [min, max]; nullopt (not an error) when it is no number,
// is not finite, or lies outside.
std::optional<double> CheckedNumber(const Json& j, double min = -MaxContentMagnitude, double max = MaxContentMagnitude);
// A whole number in [min, max] (a float only when whole).
std::optional<long long> CheckedInteger(const Json& j, long long min = INT_MIN, long long max = INT_MAX);

// Reads the members of one JSON object of a content file. A member that is missing gives the
// fallback silently; one of the wrong type or out of range gives the fallback and an error
// "file: object "o": field "f": message" in `errors`.
class ContentReader {
public:
    ContentReader(const Json& object, const std::string& file, std::string objectName, std::vector<std::string>& errors,
                  std::string fieldPrefix = "");

    bool isObject() const { return object_.is_object(); }
    bool Has(const char* key) const;
    std::string Text(const char* key, const std::string& fallback = {});
    bool Bool(const char* key, bool fallback);
    int Int(const char* key, int fallback, int min = INT_MIN, int max = INT_MAX);
    float Float(const char* key, float fallback, double min = -MaxContentMagnitude, double max = MaxContentMagnitude);
    // The member whatever its type; null when missing.
    const Json* Value(const char* key) const { return Has(key) ? &object_[key] : nullptr; }
    // The member if it is a list (an object); null when missing, reported when of another type.
    const Json* List(const char* key);
    const Json* Object(const char* key);

    void Fail(const std::string& field, const std::string& message);
    bool ok() const { return ok_; }
    const std::string& objectName() const { return objectName_; }

private:
    const Json& object_;
    const std::string& file_;
    std::string objectName_;
    std::vector<std::string>& errors_;
    std::string prefix_;
    bool ok_ = true;
};

}  // namespace engine
