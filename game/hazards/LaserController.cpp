/*
 * Aims and draws a beam each frame, and fades it in and out on request. LateUpdate casts the ray
 * and fits picture and spark to the hit, whether or not the beam is lit. Activate and Desactivate
 * handle the looping sound at once and leave the fade to a routine, whose handle they share so
 * that only the latest switch goes on running.
 */
#include "game/hazards/LaserController.h"

#include <cmath>

#include "game/audio/AudioManager.h"

namespace game {

void LaserController::Describe(engine::ClassBuilder<LaserController>& b) {
    b.Field("direction", &LaserController::direction)
        .Field("distance", &LaserController::distance)
        .Field("targetMask", &LaserController::targetMask)
        .Field("speed", &LaserController::speed)
        .Field("factorScale", &LaserController::factorScale)
        .Field("impact", &LaserController::impact)
        .Field("spriteHolder", &LaserController::spriteHolder)
        .Field("spriteFadeEffect", &LaserController::spriteFadeEffect)
        .Field("laserSfx", &LaserController::laserSfx);
}

void LaserController::LateUpdate() {
    const float z = transform()->eulerAngles().z * engine::Mathf::Deg2Rad;
    // Overwrites the described direction every frame from the object's z rotation: 0 degrees gives
    // (1, 0), 90 degrees gives about (0, 1).
    direction = {std::cos(z), std::sin(z), 0};
    const engine::Vector3 at = transform()->position();
    const engine::Vector2 origin{at.x, at.y};
    hitImpact = engine::Physics2D::Raycast(origin, {direction.x, direction.y}, distance, targetMask);
    // A ray that hits nothing leaves the beam as the last hit had it.
    if (!hitImpact) return;
    const float length = engine::Vector2::Distance(origin, hitImpact.point);
    // factorScale turns world length into picture scale: a hit 3 units away with the default
    // factor 2 gives an x scale of 6.
    if (engine::GameObject* beam = spriteHolder.Get()) beam->transform()->SetLocalScale({length * factorScale, 1, 1});
    if (engine::GameObject* spark = impact.Get()) spark->transform()->SetPosition({hitImpact.point.x, hitImpact.point.y, 0});
    hitImpact.collider = nullptr;  // not kept past this frame
}

// Looks among the children only while the reference is unset, then keeps what it found in the
// field.
SpriteFadeEffect* LaserController::FadeEffect() {
    if (!spriteFadeEffect) spriteFadeEffect = gameObject()->GetComponentInChildren<SpriteFadeEffect>(true);
    return spriteFadeEffect.Get();
}

void LaserController::Activate() {
    if (!laserSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(gameObject(), laserSfx, true);
    }
    // Called for its side effect: the routines read spriteFadeEffect directly and rely on it being
    // filled by now.
    FadeEffect();
    // A switch in the middle of a fade takes over from it rather than fighting it.
    StopRoutine(switching_);
    switching_ = StartRoutine(_Activate());
}

void LaserController::Desactivate() {
    if (!laserSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->StopSfx(gameObject(), laserSfx);
    }
    FadeEffect();
    StopRoutine(switching_);
    switching_ = StartRoutine(_Desactivate());
}

engine::Routine LaserController::_Activate() {
    if (engine::GameObject* spark = impact.Get()) spark->SetActive(true);
    SpriteFadeEffect* fade = spriteFadeEffect.Get();
    if (!fade) co_return;
    // Desactivate leaves this object inactive, so it has to be switched on before the fade can
    // show.
    fade->gameObject()->SetActive(true);
    co_await fade->_FadeIn();
}

engine::Routine LaserController::_Desactivate() {
    if (SpriteFadeEffect* fade = spriteFadeEffect.Get()) co_await fade->_FadeOut();
    // The reference is read again because the fade spans frames and its object may be gone by now.
    // Picture and spark go off only after the fade, so the beam does not vanish at once.
    if (SpriteFadeEffect* fade = spriteFadeEffect.Get()) fade->gameObject()->SetActive(false);
    if (engine::GameObject* spark = impact.Get()) spark->SetActive(false);
}

}  // namespace game
