#pragma once
// Where content lives, and the checks that keep outside names inside it.
#include <string>
#include <string_view>

namespace engine {

class ContentPaths {
public:
    // The content folder: NIGHTSPIRE_CONTENT if set, else the one the build was made from.
    static const std::string& Root();
    static void SetRoot(std::string root);
    // A relative path of plain names: no "..", no leading '/', no backslash, not empty.
    static bool IsSafeRelative(std::string_view path);
    static std::string TemplateFile(std::string_view resourcePath);  // Resources/<path>.json
    static std::string AssetFile(std::string_view assetPath);        // <root>/<path>
    static bool FileExists(const std::string& file);
};

}  // namespace engine
