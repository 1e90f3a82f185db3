/*
 * Turns the floor's events into calls on the audio manager, the HUD and the hero, each fetched at
 * the moment of use and passed over when null. Start settles levelName and levelMusic, which
 * ShowLevelText and BossBattleOver read later.
 */
#include "game/audio/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/player/PlayerController.h"
#include "game/scenes/ChapterTable.h"
#include "game/scenes/SceneHelper.h"
#include "game/ui/ScreenInGameController.h"

namespace game {

void LevelManager::Start() {
    // A tower floor takes its name and track from its chapter; a room outside the tower keeps its own.
    engine::Scene* scene = gameObject()->scene();
    // A component with no scene is looked up as MainScreen. Where OfScene gives null, the name and
    // track stay as the map set them.
    SceneId floor = scene ? SceneHelper::GetSceneIdFromName(scene->name()) : SceneId::MainScreen;
    if (const Chapter* chapter = ChapterTable::Shared().OfScene(floor)) {
        levelName = chapter->name;
        levelMusic = chapter->music;
    }
    if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(levelMusic);
}

void LevelManager::ShowLevelText() {
    if (levelName.empty()) return;
    if (ScreenInGameController* hud = ScreenInGameController::instance()) hud->ShowLevelText(levelName);
}

void LevelManager::InBossArea() {
    if (AudioManager* audio = AudioManager::instance()) audio->StopMusic();
}

void LevelManager::StartBossBattle() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(bossMusic);
}

void LevelManager::BossBattleOver() {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    // A floor without a track goes silent, so the boss theme doesn't outlast the fight.
    if (levelMusic.empty()) audio->StopMusic();
    else audio->PlayMusic(levelMusic);
}

void LevelManager::OnLoadNewScene() {
    if (PlayerController* hero = PlayerController::instance()) hero->UpdatePosition({initialPosition.x, initialPosition.y});
}

}  // namespace game
