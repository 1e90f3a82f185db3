#pragma once
// Each floor's music: plays the floor's track when the floor starts, falls silent when the
// hero enters a boss arena, plays the boss theme when the fight begins and the floor's track
// again once the boss is beaten. On a floor of the tower the name and the track are its
// chapter's (content/Chapters.json), whatever the map says.
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/scenes/ILevelStart.h"
#include "game/world/ArenaPeers.h"

namespace game {

class LevelManager : public engine::Component, public IBossArenaMusic, public ILevelStart {
public:
    static void Describe(engine::ClassBuilder<LevelManager>& b) {
        b.Field("initialPosition", &LevelManager::initialPosition)
            .Field("levelName", &LevelManager::levelName)
            .Field("levelMusic", &LevelManager::levelMusic)
            .Field("bossMusic", &LevelManager::bossMusic);
    }
    engine::Vector3 initialPosition{};
    std::string levelName;
    engine::AudioClipRef levelMusic;
    engine::AudioClipRef bossMusic;

    void Start() override;
    void ShowLevelText();
    void InBossArea() override;
    void StartBossBattle() override;
    void BossBattleOver() override;
    void OnLoadNewScene() override;
};

}  // namespace game
