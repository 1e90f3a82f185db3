/*
 * Looks the current level up among the map's points, then plays the title sequence and asks for
 * the level. Start does the lookup and fills the fields that the LoadLevel routine reads
 * afterwards. A level without a map point ends the work after the music, so no text is typed and
 * no scene is requested.
 */
#include "game/ui/LevelScreen.h"

#include "game/audio/AudioManager.h"
#include "game/scenes/LevelRepository.h"
#include "game/scenes/SceneHelper.h"

namespace game {

void LevelScreen::Describe(engine::ClassBuilder<LevelScreen>& b) {
    b.Field("currentLevelId", &LevelScreen::currentLevelId)
        .Field("music", &LevelScreen::music)
        .Field("delayLoadDuration", &LevelScreen::delayLoadDuration)
        .Field("handIndicatorController", &LevelScreen::handIndicatorController)
        .Field("levelPoints", &LevelScreen::levelPoints)
        .Field("currentLevelPointData", &LevelScreen::currentLevelPointData)
        .Field("levelData", &LevelScreen::levelData)
        .Field("chapterNumber", &LevelScreen::chapterNumber)
        .Field("chapterText", &LevelScreen::chapterText)
        .Field("levelNameText", &LevelScreen::levelNameText);
}

std::string LevelScreen::RomanNumeral(int number) {
    // Entries 0 and 1 are both "I" so that the number itself is the index: 4 gives "IV". The range
    // test keeps 11 or -1 out of the table.
    static const char* numerals[] = {"I", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    return number >= 2 && number <= 10 ? numerals[number] : "I";
}

void LevelScreen::Start() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(music);
    std::size_t found = levelPoints.size();
    for (std::size_t i = 0; i < levelPoints.size(); ++i)
        if (levelPoints[i].levelId == currentLevelId) {
            found = i;
            break;
        }
    if (found == levelPoints.size()) return;  // a level not on the map: only the music
    currentLevelPointData = levelPoints[found];
    // The chapter is the point's place in the list: the third point, index 2, is chapter 3, "III".
    // Reordering levelPoints renumbers the chapters.
    chapterNumber = static_cast<int>(found) + 1;
    levelData = LevelRepository::GetLevelData(currentLevelId);
    if (TextWriterUI* t = chapterText.Get()) t->ClearText();
    // The name is typed after the chapter line, so without this its old text would show meanwhile.
    if (TextWriterUI* t = levelNameText.Get()) t->ClearText();
    if (HandIndicatorController* hand = handIndicatorController.Get())
        if (engine::Transform* point = currentLevelPointData.transformPoint.Get()) hand->UpdatePosition(point->position());
    StartRoutine(LoadLevel());
}

engine::Routine LevelScreen::LoadLevel() {
    if (TextWriterUI* t = chapterText.Get()) co_await t->_WriteText("Chapter " + RomanNumeral(chapterNumber));
    if (TextWriterUI* t = levelNameText.Get()) co_await t->_WriteText(levelData.levelName);
    co_await engine::WaitForSeconds(delayLoadDuration);
    if (SceneHelper* helper = SceneHelper::instance()) helper->LoadScene(currentLevelPointData.levelId);
}

}  // namespace game
