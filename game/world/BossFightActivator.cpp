/*
 * Reacts to a tagged object entering the trigger: it disables the room door, then gets a boss
 * fighting along one of two paths. A boss already in the world whose class appears in the template
 * is switched on and woken; otherwise a new one is made at spawnTransform. Both paths set
 * bossWasActivated, which makes later entries return at once, and start bossMusic.
 */
#include "game/world/BossFightActivator.h"

#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/world/ArenaPeers.h"

namespace game {

void BossFightActivator::Describe(engine::ClassBuilder<BossFightActivator>& b) {
    b.Field("roomDoor", &BossFightActivator::roomDoor)
        .Field("spawnTransform", &BossFightActivator::spawnTransform)
        .Field("enemyGameObject", &BossFightActivator::enemyGameObject)
        .Field("bossWasActivated", &BossFightActivator::bossWasActivated)
        .Field("bossMusic", &BossFightActivator::bossMusic)
        .Field("tagId", &BossFightActivator::tagId);
}

IEnemyWaking* BossFightActivator::FindBoss() const {
    for (IEnemyWaking* enemy : world().ObjectsOfType<IEnemyWaking>()) {
        // IEnemyWaking has no name of its own, so the cast reaches the component side. The match
        // is case-sensitive and by substring: "MiniBoss2" counts, "boss" does not.
        auto* c = dynamic_cast<engine::Component*>(enemy);
        if (c && c->name().find("Boss") != std::string::npos) return enemy;
    }
    return nullptr;
}

// Looks for the enemy's TypeName among the "type" entries of the template's "components" array. An
// empty reference, a failed load or an unexpected shape gives false, which sends the caller to the
// spawning path.
bool BossFightActivator::IsOfTemplateClass(const IEnemyWaking& enemy) const {
    if (enemyGameObject.empty()) return false;
    auto* c = dynamic_cast<const engine::Component*>(&enemy);
    std::string error;
    std::shared_ptr<const engine::Json> t = engine::Resources::LoadTemplate(enemyGameObject.path, &error);
    if (!c || !t || !t->is_object() || !t->contains("components") || !(*t)["components"].is_array()) return false;
    for (const engine::Json& component : (*t)["components"])
        if (component.is_object() && component.value("type", std::string()) == c->TypeName()) return true;
    return false;
}

void BossFightActivator::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != engine::EnumName(tagId) || bossWasActivated) return;
    if (RoomDoor* door = roomDoor.Get()) door->Desactive();
    IEnemyWaking* boss = FindBoss();
    if (boss && IsOfTemplateClass(*boss)) {
        if (auto* c = dynamic_cast<engine::Component*>(boss)) c->gameObject()->SetActive(true);
        // Set before the boss is woken, so a further trigger contact arriving during that call is
        // already turned away.
        bossWasActivated = true;
        boss->ActivateEnemy();
        if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(bossMusic);
        return;
    }
    if (!enemyGameObject.empty() && spawnTransform) {
        engine::GameObject* made = engine::Resources::Instantiate(enemyGameObject.path, spawnTransform->position());
        bossWasActivated = true;
        if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(bossMusic);
        // A spawned enemy replaces the one found earlier, so the last line wakes the new one. If
        // the made object has no IEnemyWaking, the found boss, if there is one, is woken instead.
        if (made)
            if (IEnemyWaking* spawned = made->GetComponent<IEnemyWaking>()) boss = spawned;
    }
    // A boss of another class is woken all the same.
    if (boss) boss->ActivateEnemy();
}

}  // namespace game
