#pragma once
// The built executable, for tests that run it as a player or a tester does.
#include <filesystem>
#include <string>

namespace testing_support {

// build/<kind>/tests/<test binary> -> build/<kind>/app/nightspire
inline std::string GameExecutable() {
    namespace fs = std::filesystem;
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "nightspire").string();
}

// One argument for the shell, whatever it holds.
inline std::string ShellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace testing_support
