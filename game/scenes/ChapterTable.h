#pragma once
// The chapters of the tower (content/Chapters.json): each level's key, English name,
// localisation term, floors and music. The scene loader, the level screen and every floor's
// LevelManager take a floor's chapter from here, so moving a floor to another chapter is one
// edit. A floor may be listed before it is built: it is only looked up, never loaded from here
// unless a level starts on it.
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/ContentReader.h"
#include "game/scenes/LevelId.h"
#include "game/scenes/SceneId.h"

namespace game {

struct Chapter {
    LevelId levelId{};
    std::string key;             // names the chapter's files: Music/<key>.ogg, Tiles/<key>.json
    std::string name;            // in English, as the catalogue has it
    std::string term;            // the localisation term of the name
    std::vector<int> floors;     // floor numbers; the level starts on the first
    engine::AudioClipRef music;  // the floors' track
    int number = 0;              // 1-based place in the tower
};

class ChapterTable {
public:
    static constexpr const char* File = "Chapters.json";  // under content/
    static constexpr int LastFloor = static_cast<int>(SceneId::Floor243);

    // The content's table, read on first use; a broken entry is logged and left out.
    static const ChapterTable& Shared();
    // Reads a table; every fault goes to `errors` naming the file, the entry and the field,
    // and the entries that read whole are kept.
    static ChapterTable Read(const std::string& file, std::vector<std::string>& errors);
    static ChapterTable FromJson(const engine::Json& root, const std::string& file, std::vector<std::string>& errors);

    const std::vector<Chapter>& chapters() const { return chapters_; }
    // Null for a level or a scene no chapter holds (the menus, 266).
    const Chapter* OfLevel(LevelId levelId) const;
    const Chapter* OfScene(SceneId scene) const;
    // The scene a level starts on; MainScreen for a level not in the table.
    SceneId FirstScene(LevelId levelId) const;

private:
    std::vector<Chapter> chapters_;
};

}  // namespace game
