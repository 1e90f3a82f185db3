#pragma once
// A chapter's title screen: the hand marks the chapter on the map, "Chapter" with its roman
// numeral and the level's name are typed, then the scene loader is asked for the level.
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/LevelData.h"
#include "game/scenes/LevelPointData.h"
#include "game/ui/HandIndicatorController.h"
#include "game/ui/TextWriterUI.h"

namespace game {

class LevelScreen : public engine::Component {
public:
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

private:
    engine::Routine LoadLevel();
};

}  // namespace game
