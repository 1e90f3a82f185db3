/*
 * Gives the shell a random sideways speed and a random turn once, at Start, then plays its sound
 * on each collision with something tagged "Ground".
 */
#include "game/turrets/Shell.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioManager.h"

namespace game {

void Shell::Describe(engine::ClassBuilder<Shell>& b) { b.Field("shellSfx", &Shell::shellSfx); }

void Shell::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        engine::Vector2 v = body->velocity();
        // Only x is replaced, so the vertical speed the body already has is kept.
        v.x = static_cast<float>(engine::Random::Range(-2, 2));
        body->SetVelocity(v);
    }
    transform()->SetEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
}

void Shell::OnCollisionEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != "Ground") return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(shellSfx);
}

}  // namespace game
