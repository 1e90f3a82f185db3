/*
 * Moves a layer by the change in the hero's weighted position since the last update, which lastpos
 * carries between frames. While there is no hero nothing is updated, so the next frame with one
 * makes up the whole difference.
 */
#include "game/effects/ParallaxController.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"

namespace game {

void ParallaxController::Describe(engine::ClassBuilder<ParallaxController>& b) {
    b.Field("speed", &ParallaxController::speed)
        .Field("initialPosition", &ParallaxController::initialPosition)
        .Field("parallaxType", &ParallaxController::parallaxType)
        .Field("factor", &ParallaxController::factor)
        .Field("offsetZ", &ParallaxController::offsetZ)
        .Field("damp", &ParallaxController::damp)
        .Field("speedCoefficient", &ParallaxController::speedCoefficient)
        .Field("lastpos", &ParallaxController::lastpos)
        .Field("vel", &ParallaxController::vel);
}

void ParallaxController::Update() {
    PlayerController* hero = PlayerController::instance();
    if (!hero) return;
    engine::Vector3 h = hero->transform()->position();
    float k = speedCoefficient;
    engine::Vector3 w{h.x * factor.x, h.y * factor.y, 0};
    engine::Vector3 p = transform()->position();
    // With factor.x 0.5 and speedCoefficient 1, a hero going from x 10 to 12 moves the layer by 6
    // - 5 = 1.
    p.x += k * (w.x - lastpos.x);
    p.y += k * (w.y - lastpos.y);
    p.z -= offsetZ + k * lastpos.z;
    transform()->SetPosition(p);
    lastpos = w;
}

}  // namespace game
