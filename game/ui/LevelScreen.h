#pragma once
// A chapter's title screen ("UI/Screens/LevelScreen"): the hand marks the chapter on the map
// of the tower, "Chapter" with its roman numeral and the chapter's name are typed in the
// player's language, then the scene loader is asked for the level. The loader also puts it
// over its overlay on arrival in a new chapter; then the load is already under way and the
// screen asks for nothing.
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/ChapterTable.h"
#include "game/scenes/LevelData.h"
#include "game/scenes/LevelPointData.h"
#include "game/ui/HandIndicatorController.h"
#include "game/ui/TextWriterUI.h"

namespace game {

class LevelScreen : public engine::Component {
public:
    static constexpr const char* ResourcePath = "UI/Screens/LevelScreen";
    static void Describe(engine::ClassBuilder<LevelScreen>& b);
    // 2 to 10 as roman numerals; every other number, 1 included, is "I".
    static std::string RomanNumeral(int number);

    LevelId currentLevelId = LevelId::CursedForest;
    engine::AudioClipRef music;
    float delayLoadDuration = 1;
    engine::Ref<HandIndicatorController> handIndicatorController;
    std::vector<LevelPointData> levelPoints;
    LevelPointData currentLevelPointData;
    LevelData levelData;
    int chapterNumber = 0;
    engine::Ref<TextWriterUI> chapterText, levelNameText;

    void Start() override;
    // Before its first frame: announce this chapter, with its music, and leave the load to
    // the loader that is running it.
    void ShowOnArrival(const Chapter& chapter);
    // Typed and shown for its delay (or nothing to show).
    bool Finished() const { return finished_; }

private:
    engine::Routine LoadLevel();
    bool requestsLevel_ = true;
    bool finished_ = false;
};

}  // namespace game
