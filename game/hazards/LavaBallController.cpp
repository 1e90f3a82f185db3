#include "game/hazards/LavaBallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void LavaBallController::Describe(engine::ClassBuilder<LavaBallController>& b) {
    b.Field("maxDistance", &LavaBallController::maxDistance)
        .Field("upSpeed", &LavaBallController::upSpeed)
        .Field("downSpeed", &LavaBallController::downSpeed)
        .Field("iniPosition", &LavaBallController::iniPosition);
}

void LavaBallController::Awake() {
    engine::Vector3 p = transform()->position();
    iniPosition = {p.x, p.y};
}

engine::Routine LavaBallController::LaunchBall() {
    ++launches;
    transform()->SetEulerAngles({0, 0, 0});
    while (transform()->position().y - iniPosition.y < maxDistance) {
        transform()->Translate({0, upSpeed, 0});
        co_await engine::WaitForSeconds(world().deltaTime());
    }
    co_await engine::WaitForSeconds(TopPauseSeconds);
    transform()->SetEulerAngles({0, 0, 180});
    // Down until within the rest band; a step that carries it past the band ends the fall too,
    // or a ball faster than the band is wide would drop for ever.
    while (transform()->position().y - iniPosition.y > RestDistance) {
        transform()->Translate({0, -downSpeed, 0});
        co_await engine::WaitForSeconds(world().deltaTime());
    }
    co_await engine::NextFrame{};
}

}  // namespace game
