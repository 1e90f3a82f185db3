/*
 * Turns a request to cast into a call on the launcher of the same object, adding the launch point
 * and the facing side. Without a launcher both casts do nothing, and the plain one makes no sound
 * either.
 */
#include "game/spells/SpellHolderController.h"

#include "game/audio/AudioManager.h"
#include "game/spells/TargetChaserSpellLauncher.h"

namespace game {

using engine::Vector3;

void SpellHolderController::Describe(engine::ClassBuilder<SpellHolderController>& b) {
    b.Field("pivot", &SpellHolderController::pivot).Field("attackSfx", &SpellHolderController::attackSfx);
}

void SpellHolderController::Awake() { spellCasterGameObject = GetComponent<SpellCasterGameObject>(); }

void SpellHolderController::Attack() {
    SpellCasterGameObject* launcher = spellCasterGameObject.Get();
    if (!launcher) return;
    if (!attackSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(attackSfx);
    }
    launcher->Attack(PivotPosition(), IsLookingRight());
}

void SpellHolderController::Attack(Vector3 direction) {
    SpellCasterGameObject* launcher = spellCasterGameObject.Get();
    if (!launcher) return;
    launcher->Attack(PivotPosition(), direction, IsLookingRight());
}

void SpellHolderController::SetTarget(engine::Transform* target) {
    // SetTarget may be called before Awake has run on this component, so the launcher is looked up
    // here too; otherwise the target would be dropped without a word.
    if (!spellCasterGameObject) spellCasterGameObject = GetComponent<SpellCasterGameObject>();
    if (auto* chaser = dynamic_cast<TargetChaserSpellLauncher*>(spellCasterGameObject.Get()))
        chaser->targetTransform = target;
}

engine::Vector2 SpellHolderController::GetPivotPosition() const { return PivotPosition(); }

bool SpellHolderController::IsLookingRight() const {
    // Equal as the engine's vectors compare: within 1e-5.
    Vector3 d = transform()->right() - Vector3{1, 0, 0};
    // The squared length is compared, hence 1e-10 as the square of 1e-5. A holder turned 180
    // degrees about y has its right axis at (-1, 0, 0), so d is (-2, 0, 0), the sum is 4, and it
    // counts as looking left.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

Vector3 SpellHolderController::PivotPosition() const {
    const engine::Transform* p = pivot.Get();
    return (p ? p : transform())->position();
}

}  // namespace game
