#pragma once
// Crossing a beam as a player does: wait short of it until it has just gone dark, then walk on
// past it while it stays dark. Serves a laser on a cycle of its own and a half-moon turret's
// sweep alike (dark on its way back), whichever beam is cast from nearest the x given.
#include <cmath>
#include <memory>

#include "game/bosses/BossFight.h"
#include "game/hazards/LaserController.h"

namespace beam_crossing {

// The beam cast from within a unit of x is lit now; false when there is none.
inline bool Lit(scene_testing::Loader& f, float x) {
    for (game::LaserController* l : f.w.world().FindObjectsOfType<game::LaserController>()) {
        if (std::fabs(l->transform()->position().x - x) > 1.0f) continue;
        const engine::GameObject* beam = l->spriteHolder.Get();
        return beam && beam->activeInHierarchy();
    }
    return false;
}

// On to `waitX` and stands there until the beam from `beamX` goes from lit to dark, then on
// to `pastX`.
inline boss_fight::Road::Custom PastTheBeam(float beamX, float waitX, float pastX) {
    auto seenLit = std::make_shared<bool>(false);
    auto go = std::make_shared<bool>(false);
    return [=](scene_testing::Loader& f, engine::Input& in, game::PlayerController& hero, int) {
        const float x = hero.transform()->position().x;
        if (*go) {
            boss_fight::Road::Axes(in, 1, 0);
            return x >= pastX;
        }
        const bool lit = Lit(f, beamX);
        boss_fight::Road::Axes(in, x < waitX - 0.2f ? 1.0f : 0.0f, 0);
        *go = *seenLit && !lit && hero.isControlable;
        *seenLit |= lit;
        return false;
    };
}

}  // namespace beam_crossing
