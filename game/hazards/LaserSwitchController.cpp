/*
 * Drives a laser through lit and dark spells from one endless routine begun in Start. A local flag
 * holds the present spell, and the loop waits out its length before flipping it.
 */
#include "game/hazards/LaserSwitchController.h"

#include <algorithm>

namespace game {

void LaserSwitchController::Describe(engine::ClassBuilder<LaserSwitchController>& b) {
    b.Field("laser", &LaserSwitchController::laser)
        .Field("onSeconds", &LaserSwitchController::onSeconds)
        .Field("offSeconds", &LaserSwitchController::offSeconds)
        .Field("startDelay", &LaserSwitchController::startDelay)
        .Field("startLit", &LaserSwitchController::startLit);
}

void LaserSwitchController::Start() {
    if (!laser) laser = GetComponent<LaserController>();
    StartRoutine(_Cycle());
}

engine::Routine LaserSwitchController::_Cycle() {
    // A cycle with no length would spin inside one frame.
    const float lit = std::max(onSeconds, 0.05f), dark = std::max(offSeconds, 0.05f);
    bool on = startLit;
    // Only a dark start needs a call; a lit start leaves the beam as it already is.
    if (!on) {
        if (LaserController* beam = laser.Get()) beam->Desactivate();
    }
    if (startDelay > 0) co_await engine::WaitForSeconds(startDelay);
    for (;;) {
        // The delay adds to the first spell: with startDelay 1 and the defaults, the beam goes
        // dark at about 3 seconds and lights again at about 5.
        co_await engine::WaitForSeconds(on ? lit : dark);
        on = !on;
        LaserController* beam = laser.Get();
        if (!beam) co_return;
        if (on) beam->Activate();
        else beam->Desactivate();
    }
}

}  // namespace game
