#include "game/enemies/roster/RosterEnemy.h"

#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/core/Random.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace game {

void RosterEnemy::OnTakeDamage() {
    // The killing blow is heard as the death cry instead.
    if (health <= 0 || hurtSfx.empty()) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(hurtSfx);
}

void RosterEnemy::OnDie() {
    if (!deathSfx.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(deathSfx);
    engine::Destroy(gameObject());
}

engine::GameObject* RosterEnemy::MakeCorpse() {
    if (engine::GameObject* authored = spriteDead.Get()) return authored;
    if (corpse.empty()) return nullptr;
    engine::GameObject* built = engine::Resources::Instantiate(corpse.path.str(), {}, {}, transform());
    if (!built) return nullptr;
    // The pose the template gives its root (a building of it checked the numbers).
    engine::Vector3 at{};
    if (std::shared_ptr<const engine::Json> entry = engine::Resources::LoadTemplate(corpse.path.str(), nullptr)) {
        const auto p = entry->find("position");
        if (p != entry->end() && p->is_array() && p->size() >= 2 && (*p)[0].is_number() && (*p)[1].is_number())
            at = {(*p)[0].get<float>(), (*p)[1].get<float>(), 0};
    }
    // Where the same object would have lain under the enemy, turned with it.
    built->transform()->SetLocalPosition(at);
    built->transform()->SetLocalRotation(engine::Quaternion::identity());
    spriteDead = built;
    return built;
}

// Without a game manager the answer is false, which keeps the hound and the parasite zombie idle.
bool RosterEnemy::GameIsInPlay() {
    GameManager* gm = GameManager::instance();
    return gm && gm->gameState == GameState::InGame;
}

int RosterEnemy::IdleSoundWait() { return engine::Random::Range(2, 4); }

}  // namespace game
