#include "engine/storage/DataFolder.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {
std::string& Override() {
    static std::string root;
    return root;
}
}  // namespace

std::string DataFolder::Root() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("NIGHTSPIRE_DATA_DIR"); env && *env) return env;
    static std::string pref = [] {
        char* p = SDL_GetPrefPath("Nightspire", "Nightspire");
        std::string s = p ? p : "./save";
        SDL_free(p);
        while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
        return s;
    }();
    return pref;
}

void DataFolder::SetRoot(std::string root) { Override() = std::move(root); }

bool DataFolder::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

bool DataFolder::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            if (error) *error = "couldn't write " + temp;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        if (error) *error = "couldn't replace " + path + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadFile(const std::string& path, std::size_t maxBytes,
                                                              std::string* error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        if (error) *error = "couldn't read " + path;
        return std::nullopt;
    }
    if (size > maxBytes) {
        if (error) *error = path + " is too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in && !bytes.empty()) {
        if (error) *error = "couldn't read " + path;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
