#pragma once
// A trigger that wakes the floor's boss (or makes it from its template) and starts the boss
// music, once per visit of the floor.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameEnums.h"
#include "game/world/RoomDoor.h"

namespace game {

class IEnemyWaking;

class BossFightActivator : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<BossFightActivator>& b);

    engine::Ref<RoomDoor> roomDoor;
    engine::Ref<engine::Transform> spawnTransform;
    engine::TemplateRef enemyGameObject;  // the boss's template
    bool bossWasActivated = false;
    engine::AudioClipRef bossMusic;
    TagId tagId = TagId::Player;

    void OnTriggerEnter2D(const engine::Contact2D& contact) override;

private:
    // The first enemy whose object's name holds "Boss".
    IEnemyWaking* FindBoss() const;
    // Whether the enemy is of the class the template makes.
    bool IsOfTemplateClass(const IEnemyWaking& enemy) const;
};

}  // namespace game
