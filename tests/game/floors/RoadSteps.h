#pragma once
// Steps the floor roads share, beside the Road's own.
#include "engine/input/Input.h"
#include "game/bosses/BossFight.h"

namespace floor_roads {

// Over a gap on the floor line: walks right and jumps from the near edge, the jump held for
// `holdFrames`; done once on the ground past `landPast`. A hero who falls short into the gap
// (a pool, a tank's pit) jumps on out of it the same way.
inline boss_fight::Road::Custom JumpOver(float takeOffX, float landPast, int holdFrames = 22) {
    struct State {
        int held = -1;  // frames the jump has been held, -1 when none is under way
    };
    auto state = std::make_shared<State>();
    return [=](scene_testing::Loader&, engine::Input& in, game::PlayerController& hero, int) {
        const float x = hero.transform()->position().x;
        boss_fight::Road::Axes(in, 1, 0);
        if (state->held < 0 && hero.playerIsOnGround && x >= takeOffX && x < landPast) state->held = 0;
        if (state->held >= 0) {
            in.ScriptHold("Jump", state->held < holdFrames);
            // Let go a few frames before the next press, so a jump out of the pit is a fresh one.
            if (++state->held > holdFrames + 3 && hero.playerIsOnGround) state->held = -1;
        }
        return x >= landPast && hero.playerIsOnGround;
    };
}

}  // namespace floor_roads
