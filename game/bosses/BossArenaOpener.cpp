/*
 * Answers the boss's end once: activates the doors, then picks one source for the music that
 * follows.
 */
#include "game/bosses/BossArenaOpener.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/world/ArenaPeers.h"

namespace game {

void BossArenaOpener::Describe(engine::ClassBuilder<BossArenaOpener>& b) {
    b.Field("roomDoors", &BossArenaOpener::roomDoors)
        .Field("afterBattleMusic", &BossArenaOpener::afterBattleMusic)
        .Field("arenaWasOpened", &BossArenaOpener::arenaWasOpened);
}

void BossArenaOpener::FinalBossWasDestroyed() {
    // A repeated report stops here, so neither the doors nor the music are set off twice.
    if (arenaWasOpened) return;
    arenaWasOpened = true;
    for (auto& door : roomDoors)
        if (RoomDoor* d = door.Get()) d->Activate();
    AudioManager* audio = AudioManager::instance();
    // The first match wins. With no audio manager the level is still told, even where
    // afterBattleMusic is set.
    if (audio && !afterBattleMusic.empty()) {
        audio->PlayMusic(afterBattleMusic);
    } else if (IBossArenaMusic* level = world().FindObjectOfType<IBossArenaMusic>()) {
        level->BossBattleOver();
    } else if (audio) {
        audio->StopMusic();
    }
    engine::Log::Info("the arena opens");
}

}  // namespace game
