/*
 * Reacts to the report that the final boss is destroyed by activating the listed doors and
 * changing or stopping the music. The arenaWasOpened flag lets this happen once.
 */
#include "game/bosses/BossArenaOpener.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"

namespace game {

void BossArenaOpener::Describe(engine::ClassBuilder<BossArenaOpener>& b) {
    b.Field("roomDoors", &BossArenaOpener::roomDoors)
        .Field("afterBattleMusic", &BossArenaOpener::afterBattleMusic)
        .Field("arenaWasOpened", &BossArenaOpener::arenaWasOpened);
}

void BossArenaOpener::FinalBossWasDestroyed() {
    if (arenaWasOpened) return;
    // Raised before the work, so a repeated report cannot activate the doors a second time.
    arenaWasOpened = true;
    for (auto& door : roomDoors)
        if (RoomDoor* d = door.Get()) d->Activate();
    if (AudioManager* audio = AudioManager::instance()) {
        if (afterBattleMusic.empty()) {
            audio->StopMusic();
        } else {
            audio->PlayMusic(afterBattleMusic);
        }
    }
    engine::Log::Info("the arena opens");
}

}  // namespace game
