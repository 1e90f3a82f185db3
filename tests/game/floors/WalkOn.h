#pragma once
// The walk a floor's road takes between its set pieces: right to a point, the walkers in the
// way cleared as the early floors' runs clear them (potions, or a jump). A hero who jumps a
// walker at a room door lands past the door's near side zone, so the door opens and shuts
// without taking him through; like a player he then steps back and walks into it again.
#include <cmath>

#include "game/bosses/BossFight.h"
#include "game/enemies/roster/FightThrough.h"

namespace floor_runs {

class WalkOn {
public:
    static constexpr int StuckFrames = 90;    // in control, walking on, and no further
    static constexpr int BackFrames = 60;     // back past a door's side zone (3.5 out)

    boss_fight::Road::Custom To(float toX) {
        return [this, toX](scene_testing::Loader&, engine::Input& in, game::PlayerController& hero, int) {
            const float x = hero.transform()->position().x;
            float axis = 0;
            if (back_ > 0) {
                --back_;
                axis = -1;
            } else if (!clearer_.Drive(in, hero, axis)) {
                axis = hero.canMove ? 1 : 0;
                Watch(hero, x);
            }
            boss_fight::Road::Axes(in, axis, 0);
            return hero.isControlable && x >= toX;
        };
    }

private:
    void Watch(game::PlayerController& hero, float x) {
        if (!hero.isControlable || std::fabs(x - lastX_) > 0.05f) {
            lastX_ = x;
            still_ = 0;
            return;
        }
        if (++still_ >= StuckFrames) {
            back_ = BackFrames;
            still_ = 0;
        }
    }
    fight_through::WayClearer clearer_;
    float lastX_ = 0;
    int still_ = 0, back_ = 0;
};

}  // namespace floor_runs
