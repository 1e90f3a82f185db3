#pragma once
// A hit box: a trigger collider that hurts what it touches, when its tag is listed.
// Enemy attacks arm and disarm it; traps and spells leave it armed all the time. Between two
// re-arms it hurts each target once, however many of the target's colliders it touches.
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/CombatProtocol.h"

namespace game {

class DamageController : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<DamageController>& b);

    // A target that stays inside is touched, and hurt, again after this long.
    static constexpr float RearmSeconds = 0.2f;

    float damagePoints = 10;
    std::vector<std::string> targetTags{"Player", "Enemy"};
    engine::AudioClipRef awakeSfx;
    engine::AudioClipRef damageSfx;
    engine::Ref<engine::Collider2D> collider2d;
    bool active = true;

    void Awake() override;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;

    // Armed for `duration` seconds, then disarmed.
    void Activate(float duration);
    void Desactive();

    bool IsTarget(const std::string& tag) const;

private:
    engine::Routine _Activate(float duration);
    engine::Routine _Rearm(engine::Ref<engine::Rigidbody2D> touched);
    void SetColliderEnabled(bool enabled);
    Blow blow_;
};

}  // namespace game
