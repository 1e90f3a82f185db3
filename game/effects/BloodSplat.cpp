/*
 * Dresses a splat at random in Initialize, then decides its fate after it touches something.
 * Collision and trigger contacts both reach Landed, which starts _StandBy for ground or spikes.
 * After a short random wait that routine looks for ground close by: without it the object is
 * destroyed, with it only the physics body goes and the picture stays.
 */
#include "game/effects/BloodSplat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {
// One landing in four settles quickly; the rest wait a little longer.
constexpr float QuickWaitMax = 0.32f;
constexpr float SlowWaitMax = 0.6f;
}  // namespace

void BloodSplat::Describe(engine::ClassBuilder<BloodSplat>& b) {
    b.Field("backgroundTint", &BloodSplat::backgroundTint)
        .Field("minSizeMod", &BloodSplat::minSizeMod)
        .Field("maxSizeMode", &BloodSplat::maxSizeMode)
        .Field("sprites", &BloodSplat::sprites)
        .Field("splatLocation", &BloodSplat::splatLocation)
        .Field("groundMask", &BloodSplat::groundMask);
}

void BloodSplat::Awake() { spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true); }

void BloodSplat::Initialize(SplatLocation location) {
    splatLocation = location;
    engine::SpriteRenderer* r = spriteRenderer.Get();
    // The upper bound is the list's size, so an empty list must skip the draw; the renderer then
    // keeps the picture it has.
    if (r && !sprites.empty()) r->sprite = sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
    transform()->SetLocalEulerAngles({0, 0, engine::Random::Range(-360.0f, 360.0f)});
    if (location == SplatLocation::Background && r) {
        r->color = backgroundTint;
        r->sortingOrder = 0;
    }
    // Multiplies the present scale, so a second Initialize call would scale the already changed
    // size again.
    transform()->SetLocalScale(transform()->localScale() * engine::Random::Range(minSizeMod, maxSizeMode));
}

void BloodSplat::Landed(const engine::Contact2D& contact) {
    if (contact.otherTag == "Ground" || contact.otherTag == "Spikes") StartRoutine(_StandBy());
}

engine::Routine BloodSplat::_StandBy() {
    if (engine::Random::Range(-2, 2) == 1)
        co_await engine::WaitForSeconds(engine::Random::Range(0.0f, QuickWaitMax));
    else
        co_await engine::WaitForSeconds(engine::Random::Range(QuickWaitMax, SlowWaitMax));
    if (!GetComponent<engine::Rigidbody2D>()) co_await engine::NextFrame();
    engine::Vector3 p = transform()->position();
    engine::Collider2D* ground = engine::Physics2D::OverlapCircle({p.x, p.y}, GroundReach, groundMask);
    // Spikes can start the wait, but only a collider tagged Ground lets the splat stay.
    if (!ground || !ground->gameObject()->CompareTag("Ground")) {
        world().Destroy(gameObject());
        co_return;
    }
    // Several contacts can each start this routine, so a later one may find the body already
    // removed. Without a body the splat no longer falls or gets pushed.
    if (engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        world().Destroy(body);
    }
}

}  // namespace game
