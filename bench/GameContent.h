#pragma once
// Benchmarks of the game's own content read it from its folder, whatever an earlier
// benchmark pointed the content folder at.
#include <string>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"

namespace bench_support {

// Read at start-up, before any benchmark runs.
inline const std::string gameContentRoot = engine::ContentPaths::Root();

class GameContent {
public:
    GameContent() : previous_(engine::ContentPaths::Root()) {
        engine::ContentPaths::SetRoot(gameContentRoot);
        engine::Resources::ClearCache();
    }
    ~GameContent() {
        engine::ContentPaths::SetRoot(previous_);
        engine::Resources::ClearCache();
    }
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

private:
    std::string previous_;
};

}  // namespace bench_support
