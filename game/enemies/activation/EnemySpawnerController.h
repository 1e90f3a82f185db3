#pragma once
// Makes an enemy every spawnDelay seconds while the hero is inside its probe; the count
// starts afresh each time the hero comes in.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/LayerChecker.h"

namespace game {

class EnemySpawnerController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<EnemySpawnerController>& b);

    engine::Ref<LayerChecker> activatorChecker;
    engine::TemplateRef enemyToSpawn;
    float spawnDelay = 4;
    bool lookingRight = false;
    bool active = false;

    void Update() override;

private:
    engine::Routine _Spawn();
};

}  // namespace game
