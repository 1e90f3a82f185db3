/*
 * Builds content file paths from one root folder, kept in a single string that is filled on first
 * use and can be replaced later. The functions that join paths do not check them, so a caller
 * tests a name from content with IsSafeRelative first.
 */
#include "engine/content/ContentPaths.h"

#include <cstdlib>
#include <filesystem>

#ifndef NIGHTSPIRE_CONTENT_DIR
#define NIGHTSPIRE_CONTENT_DIR "content"
#endif

namespace engine {

namespace {
std::string& RootRef() {
    static std::string root = [] {
        // Read once, on the first use; a variable that is set but empty counts as unset.
        const char* env = std::getenv("NIGHTSPIRE_CONTENT");
        return std::string(env && *env ? env : NIGHTSPIRE_CONTENT_DIR);
    }();
    return root;
}
}  // namespace

const std::string& ContentPaths::Root() { return RootRef(); }
void ContentPaths::SetRoot(std::string root) { RootRef() = std::move(root); }

bool ContentPaths::IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // An empty part comes from a doubled slash, as in a//b.
        if (part.empty() || part == "." || part == "..") return false;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return true;
}

std::string ContentPaths::TemplateFile(std::string_view resourcePath) {
    return Root() + "/Resources/" + std::string(resourcePath) + ".json";
}

std::string ContentPaths::AssetFile(std::string_view assetPath) { return Root() + "/" + std::string(assetPath); }

bool ContentPaths::FileExists(const std::string& file) {
    std::error_code ec;
    // With the error code overload a failed lookup gives false instead of throwing.
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace engine
