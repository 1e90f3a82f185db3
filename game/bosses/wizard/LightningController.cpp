/*
 * Plays one strike in two steps. Attack sounds the effect and starts the bolt's animation; the
 * animation's impact then arrives at OnAnimationAttack, which starts two routines side by side.
 * One returns the bolt to idle, the other lights the fires pair by pair until each row ends or
 * meets a wall.
 */
#include "game/bosses/wizard/LightningController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/wizard/LightningFireController.h"

namespace game {

void LightningController::Describe(engine::ClassBuilder<LightningController>& b) {
    b.Field("animatorController", &LightningController::animatorController)
        .Field("rightFires", &LightningController::rightFires)
        .Field("leftFires", &LightningController::leftFires)
        .Field("sfxEffect", &LightningController::sfxEffect)
        .Field("wallLayerMask", &LightningController::wallLayerMask);
}

void LightningController::Start() {
    if (AnimatorController* animator = animatorController.Get()) animator->Initialize(this);
}

void LightningController::Attack() {
    if (!sfxEffect.empty())
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(sfxEffect);
    // By name: a strike right after another still plays the bolt again.
    if (AnimatorController* animator = animatorController.Get()) {
        animator->PlayAnimation(std::string(engine::EnumName(AnimationId::Attack)));
        animator->currentAnimation = AnimationId::Attack;
    }
}

// Separate routines, so the bolt's return to idle does not hold up the rows, which take longer
// when they have more than one pair.
void LightningController::OnAnimationAttack() {
    StartRoutine(RecoverIdle());
    StartRoutine(ActivateFires());
}

engine::Routine LightningController::RecoverIdle() {
    co_await engine::WaitForSeconds(RecoverSeconds);
    if (AnimatorController* animator = animatorController.Get()) animator->PlayAnimation(AnimationId::Idle);
}

engine::Routine LightningController::ActivateFires() {
    bool rightOpen = true, leftOpen = true;
    // The right row sets the number of steps; the left may be shorter. With five right and three
    // left fires, the last two steps light the right side only.
    for (std::size_t i = 0; i < rightFires.size(); ++i) {
        // The wait comes before the first pair too: the third pair lights about 0.3 seconds after
        // the impact.
        co_await engine::WaitForSeconds(FireSeconds);
        // Once a row is closed it stays closed, so fires beyond the wall are not even probed.
        if (rightOpen) rightOpen = LightFire(rightFires[i].Get());
        if (leftOpen && i < leftFires.size()) leftOpen = LightFire(leftFires[i].Get());
    }
}

bool LightningController::LightFire(engine::GameObject* fire) {
    if (!fire) return true;  // a missing fire leaves a gap, not a wall
    const engine::Vector3 at = fire->transform()->position();
    if (wallLayerMask.value != 0) {
        // The ray runs level at the fire's height, starting under the strike's own x: strike at
        // 10, fire at 12 gives a ray of length 2 to the right.
        const engine::Vector2 from{transform()->position().x, at.y + WallProbeLift};
        const float dx = at.x - from.x;
        // A fire straight below the strike has no side to probe and lights at once.
        if (std::fabs(dx) > 1e-4f) {
            const engine::Vector2 direction{dx > 0 ? 1.0f : -1.0f, 0};
            if (engine::Physics2D::Raycast(from, direction, std::fabs(dx), wallLayerMask)) return false;
        }
    }
    // Light can restart a fire that still burns; an object without the controller is merely
    // switched on.
    if (LightningFireController* controller = fire->GetComponent<LightningFireController>()) {
        controller->Light();
    } else {
        fire->SetActive(true);
    }
    return true;
}

}  // namespace game
