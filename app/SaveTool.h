#pragma once
// `nightspire save ...`: the save slots for players and testers. Answers go to stdout,
// failures to stderr with the file they concern, and the exit code says which it was.
#include <optional>
#include <string>

namespace app {

struct SaveToolOptions {
    std::string dumpFile;
    int slot = 0;
    std::string scene;
    std::optional<int> score, deaths;
    std::optional<float> time;
};

class SaveTool {
public:
    // "slots", "dump" or "set"; 0 when it did what was asked, 1 when it could not, 2 when
    // it was not asked anything.
    static int Run(const std::string& command, const SaveToolOptions& options);

private:
    static int Slots();
    static int Dump(const std::string& file);
    static int Set(const SaveToolOptions& options);
};

}  // namespace app
