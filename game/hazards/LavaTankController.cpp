#include "game/hazards/LavaTankController.h"

namespace game {

void LavaTankController::Describe(engine::ClassBuilder<LavaTankController>& b) {
    b.Field("lavaBall1", &LavaTankController::lavaBall1)
        .Field("lavaBall2", &LavaTankController::lavaBall2)
        .Field("launchBalls", &LavaTankController::launchBalls);
}

void LavaTankController::LateUpdate() {
    if (!launchBalls) return;
    launchBalls = false;
    StartRoutine(LaunchBalls());
}

engine::Routine LavaTankController::LaunchBalls() {
    // The balls' routines are waited on through their own objects, so a ball that is gone
    // is simply skipped.
    if (LavaBallController* ball = lavaBall1.Get()) co_await ball->LaunchBall();
    co_await engine::WaitForSeconds(BetweenBallsSeconds);
    if (LavaBallController* ball = lavaBall2.Get()) co_await ball->LaunchBall();
    // Never within the same frame: a tank with no balls would otherwise loop at once.
    if (!lavaBall1 && !lavaBall2) co_await engine::NextFrame{};
    launchBalls = true;
}

}  // namespace game
