#pragma once
// Small stand-ins for the things that hit and get hit, for the combat and effect tests.
#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/DamageController.h"
#include "game/combat/ICombatTarget.h"
#include "support/TestWorld.h"

namespace combat_test {

// A target that counts what it takes and answers DamageWasTaken as told.
class CountingTarget : public engine::Component, public game::ICombatTarget {
public:
    int hits = 0;
    float taken = 0;
    bool answer = true;
    std::function<void()> onHit;
    void TakeDamage(float damagePoints) override {
        ++hits;
        taken += damagePoints;
        if (onHit) onHit();
    }
    bool DamageWasTaken() override { return answer; }
};

// A body floating at the position (no gravity) with a unit box, tagged.
inline engine::GameObject* Body(testing_support::TestWorld& w, const std::string& tag, engine::Vector3 at) {
    engine::GameObject* go = w.Create(tag, at);
    go->tag = tag;
    go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
    go->AddComponent<engine::BoxCollider2D>();
    return go;
}

// A trigger hit box at the position: 2 x 2 units.
inline game::DamageController* HitBox(testing_support::TestWorld& w, engine::Vector3 at) {
    engine::GameObject* go = w.Create("HitBox", at);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 2};
    return go->AddComponent<game::DamageController>();
}

inline int TimesPlayed(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::Audio::Silent()->played) n += p.clip == clip;
    return n;
}

}  // namespace combat_test
