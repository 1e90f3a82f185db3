/*
 * Announces a chapter and, unless told otherwise, asks for its level. Start finds the level among
 * the map's points, sets the hand there and starts LoadLevel, which types the two texts in turn,
 * waits and then requests the scene. ShowOnArrival has to come before Start, which reads the level
 * and the music just once. Finished turns true at the end of either path, so a caller can wait on
 * it.
 */
#include "game/ui/LevelScreen.h"

#include "engine/platform/Localization.h"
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
    // Slot 0 is only padding, so that a number is its own index: 4 picks "IV".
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
    if (found == levelPoints.size()) {  // a level not on the map: only the music
        // LoadLevel is not started on this path, so the screen counts as finished at once and asks
        // for no scene.
        finished_ = true;
        return;
    }
    currentLevelPointData = levelPoints[found];
    // The chapter number comes from the order of levelPoints: a level found at index 2 is chapter
    // 3 and shows "III". Reordering the points renumbers the chapters.
    chapterNumber = static_cast<int>(found) + 1;
    levelData = LevelRepository::GetLevelData(currentLevelId);
    // Both texts are emptied now because the name is typed only after the chapter line is done,
    // and its old text would show until then.
    if (TextWriterUI* t = chapterText.Get()) t->ClearText();
    if (TextWriterUI* t = levelNameText.Get()) t->ClearText();
    if (HandIndicatorController* hand = handIndicatorController.Get())
        if (engine::Transform* point = currentLevelPointData.transformPoint.Get()) hand->PointAt(*point);
    StartRoutine(LoadLevel());
}

void LevelScreen::ShowOnArrival(const Chapter& chapter) {
    currentLevelId = chapter.levelId;
    music = chapter.music;
    requestsLevel_ = false;
}

engine::Routine LevelScreen::LoadLevel() {
    std::string chapter = engine::Localization::Translate("Chapter") + " " + RomanNumeral(chapterNumber);
    // The name in the player's language; the catalogue's English one for a level no chapter holds.
    const Chapter* entry = ChapterTable::Shared().OfLevel(currentLevelId);
    std::string name = entry ? engine::Localization::Translate(entry->term) : levelData.levelName;
    if (TextWriterUI* t = chapterText.Get()) co_await t->_WriteText(chapter);
    if (TextWriterUI* t = levelNameText.Get()) co_await t->_WriteText(name);
    co_await engine::WaitForSeconds(delayLoadDuration);
    // Set before the check below, so a screen that leaves the load to someone else also reports
    // that it is done.
    finished_ = true;
    if (!requestsLevel_) co_return;
    if (SceneHelper* helper = SceneHelper::instance()) helper->LoadScene(currentLevelPointData.levelId);
}

}  // namespace game
