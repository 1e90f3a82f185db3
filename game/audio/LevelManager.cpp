#include "game/audio/LevelManager.h"

#include "game/audio/AudioManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/ScreenInGameController.h"

namespace game {

void LevelManager::Start() {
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
    if (levelMusic.empty()) audio->StopMusic();
    else audio->PlayMusic(levelMusic);
}

void LevelManager::OnLoadNewScene() {
    if (PlayerController* hero = PlayerController::instance()) hero->UpdatePosition({initialPosition.x, initialPosition.y});
}

}  // namespace game
