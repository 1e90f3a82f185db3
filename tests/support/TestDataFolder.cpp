// Every test process keeps its saves, progress and scores in a folder of its own under the
// system's temporary folder, removed when it ends: a test run must never touch a player's saves.
// Fixtures that set their own folder still do; going back to "" lands here, not in the real one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TestDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        if (const char* set = std::getenv("NIGHTSPIRE_DATA_DIR"); set && *set) return;  // the caller's choice
        std::string pattern = (std::filesystem::temp_directory_path() / "nightspire-test-data-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            ADD_FAILURE() << "no temporary data folder could be made at " << pattern;
            return;
        }
        folder_ = pattern;
        setenv("NIGHTSPIRE_DATA_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        if (folder_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        unsetenv("NIGHTSPIRE_DATA_DIR");
    }

private:
    std::string folder_;
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new TestDataFolder);

}  // namespace
