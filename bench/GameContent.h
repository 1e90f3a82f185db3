#pragma once
// Benchmarks of the game's own content read it from its folder, whatever an earlier
// benchmark pointed the content folder at.
#include <string>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"

namespace bench_support {

// Read at start-up, before any benchmark runs.
inline const std::string gameContentRoot = engine::ContentPaths::Root();

// Points the content folder somewhere for the scope's life, then back where it was: a
// benchmark changes no global for the ones after it.
class ContentFolder {
public:
    explicit ContentFolder(const std::string& root) : previous_(engine::ContentPaths::Root()) {
        engine::ContentPaths::SetRoot(root);
        engine::Resources::ClearCache();
    }
    ~ContentFolder() {
        engine::ContentPaths::SetRoot(previous_);
        engine::Resources::ClearCache();
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

private:
    std::string previous_;
};

// The game's own content folder.
class GameContent : public ContentFolder {
public:
    GameContent() : ContentFolder(gameContentRoot) {}
};

}  // namespace bench_support
