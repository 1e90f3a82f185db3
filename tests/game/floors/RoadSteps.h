#pragma once
// Steps the floor roads share, beside the Road's own.
#include <cmath>
#include <functional>
#include <memory>

#include "engine/input/Input.h"
#include "game/bosses/BossFight.h"
#include "game/enemies/roster/FishManController.h"

namespace floor_roads {

// Over a gap on the floor line: walks right and jumps from the near edge, the jump held for
// `holdFrames`; done once on the ground past `landPast`. A hero who falls short into the gap
// (a pool, a tank's pit) jumps on out of it the same way. With `when`, the hero waits at the
// edge until it holds.
using Moment = std::function<bool(scene_testing::Loader&)>;
inline boss_fight::Road::Custom JumpOver(float takeOffX, float landPast, int holdFrames = 22, Moment when = {}) {
    struct State {
        int held = -1;  // frames the jump has been held, -1 when none is under way
        bool went = false;  // the first jump is under way: one out of a pit waits for nothing
    };
    auto state = std::make_shared<State>();
    return [=](scene_testing::Loader& f, engine::Input& in, game::PlayerController& hero, int) {
        const float x = hero.transform()->position().x;
        boss_fight::Road::Axes(in, 1, 0);
        const bool atEdge = state->held < 0 && hero.playerIsOnGround && x >= takeOffX && x < landPast;
        if (atEdge && when && !state->went && !when(f)) {
            boss_fight::Road::Axes(in, 0, 0);
            return false;
        }
        if (atEdge) state->held = 0, state->went = true;
        if (state->held >= 0) {
            in.ScriptHold("Jump", state->held < holdFrames);
            // Let go a few frames before the next press, so a jump out of the pit is a fresh one.
            if (++state->held > holdFrames + 3 && hero.playerIsOnGround) state->held = -1;
        }
        return x >= landPast && hero.playerIsOnGround;
    };
}

// The fish man nearest x has left the water and come down again, or is gone (or `mostFrames`
// have passed): jumped now, its pool is crossed over it, not into its leap.
inline Moment FishHasLeapt(float x, int mostFrames = 60 * 5) {
    auto waited = std::make_shared<int>(0);
    return [=](scene_testing::Loader& f) {
        using S = game::FishManController::FishManState;
        game::FishManController* fish = nullptr;
        for (game::FishManController* c : f.w.world().FindObjectsOfType<game::FishManController>())
            if (!fish || std::fabs(c->transform()->position().x - x) < std::fabs(fish->transform()->position().x - x))
                fish = c;
        if (++*waited > mostFrames || !fish || fish->enemyIsDied) return true;
        return fish->fishManState != S::Inactive && fish->fishManState != S::IdleEnemyState &&
               fish->fishManState != S::FishJumpState;
    };
}

}  // namespace floor_roads
