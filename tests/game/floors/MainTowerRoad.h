#pragma once
// The moves the Main Tower's floors (10 and 11) ask of a scripted hero beyond walking and
// jumping: clearing the walkers in the way with what he holds, passing a pendulum behind its
// blade, riding a travelling platform, walking under a half-moon turret's dark leg, passing
// ceiling beams as they go dark, jumping a lava tank's gap between its balls. Each reads the hero's and the mechanism's state each frame.
#include <cmath>

#include "engine/input/Input.h"
#include "game/bosses/BossFight.h"
#include "game/enemies/roster/FightThrough.h"
#include "game/hazards/LaserController.h"
#include "game/hazards/LavaBallController.h"
#include "game/hazards/PendulumController.h"
#include "game/platforms/MovablePlatformController.h"
#include "game/turrets/TurretHalfMoon.h"

namespace main_tower {

using boss_fight::Road;
using Gate = Road::Gate;

// Walkers on the hero's level ahead of him are thrown at (or jumped, with nothing to throw).
// A hero in control who has not moved for a second and a half (pressed against a door with
// walkers jammed on it, say) steps back half a second and comes on again.
class Clearer {
public:
    static constexpr int StuckFrames = 90, BackFrames = 30;

    Road::Assist Assist() {
        return [this](engine::Input& in, game::PlayerController& hero) {
            if (backing_ > 0) {
                --backing_;
                Road::Axes(in, -1, 0);
                return;
            }
            const float x = hero.transform()->position().x;
            if (!hero.isControlable || std::fabs(x - lastX_) > 0.05f) still_ = 0, lastX_ = x;
            if (++still_ > StuckFrames) {
                still_ = 0;
                backing_ = BackFrames;
            }
            float axis = 0;
            if (clearer_.Drive(in, hero, axis)) Road::Axes(in, axis, 0);
        };
    }

private:
    fight_through::WayClearer clearer_;
    float lastX_ = 0;
    int still_ = 0, backing_ = 0;
};

inline float X(game::PlayerController& hero) { return hero.transform()->position().x; }

// Walks the hero to `x` (either way) and holds him there; true once there.
inline bool StandAt(engine::Input& in, game::PlayerController& hero, float x, float within = 0.15f) {
    const float d = x - X(hero);
    if (std::fabs(d) <= within) {
        Road::Axes(in, 0, 0);
        return true;
    }
    Road::Axes(in, d > 0 ? 1.0f : -0.6f, 0);
    return false;
}

// The pendulum whose pivot is nearest x.
inline engine::Transform* BladeNear(float x) {
    engine::Transform* best = nullptr;
    float bestD = 1e9f;
    for (game::PendulumController* p : engine::FindObjectsOfType<game::PendulumController>()) {
        const float d = std::fabs(p->transform()->position().x - x);
        if (d < bestD) bestD = d, best = p->transform()->Find("Blade");
    }
    return best;
}

// Waits `wait` units before the pivot at `pivotX`, clear of the blade's low swing, until the
// blade swings right (away from the hero) a unit short of the bottom of its arc, then follows
// it through: by the time it swings back down the hero is under its high end. Done at
// `pivotX + past`.
// A pendulum stands still once whatever was in its reach leaves it (an enemy, a potion), until
// the hero comes into its reach: a blade still for a second is woken by a step towards it.
inline Road::Custom PassPendulum(float pivotX, float wait = 3.5f, float past = 4.0f) {
    return [=, going = false, lastX = 1e9f, still = 0, nudge = 0](scene_testing::Loader&, engine::Input& in,
                                                                game::PlayerController& hero, int) mutable {
        if (!going) {
            engine::Transform* blade = BladeNear(pivotX);
            const float bx = blade ? blade->position().x : pivotX + 10;
            still = std::fabs(bx - lastX) < 1e-4f ? still + 1 : 0;
            if (still >= 60 && nudge == 0) nudge = 20;
            if (nudge > 0) {
                --nudge;
                Road::Axes(in, 1, 0);
                lastX = bx;
                return false;
            }
            const bool there = StandAt(in, hero, pivotX - wait);
            going = there && hero.playerIsOnGround && lastX < pivotX - 1 && bx >= pivotX - 1;
            lastX = bx;
            if (!going) return false;
        }
        Road::Axes(in, 1, 0);
        return X(hero) >= pivotX + past;
    };
}

inline engine::Vector3 PlatformAt() {
    for (game::MovablePlatformController* p : engine::FindObjectsOfType<game::MovablePlatformController>())
        return p->transform()->position();
    return {};
}

// Boards the travelling platform when it stands at its near stop `near` (the hero waiting at
// `waitX`), rides it to its far stop `far` and jumps off it to the right, landing past `landPast`.
inline void RideThePlatform(Road& road, float waitX, float near, float far, float landPast) {
    road.Then([=](scene_testing::Loader&, engine::Input& in, game::PlayerController& hero, int) {
            const bool there = StandAt(in, hero, waitX, 0.2f);
            return there && std::fabs(PlatformAt().x - near) < 0.2f;
        })
        .Then([=](scene_testing::Loader&, engine::Input& in, game::PlayerController& hero, int) {
            // aboard: square over its middle and keep there while it travels
            const float mid = PlatformAt().x;
            StandAt(in, hero, mid, 0.25f);
            return hero.playerIsOnGround && std::fabs(mid - far) < 0.3f && std::fabs(X(hero) - mid) < 0.6f;
        })
        .Jump(18, 18, Gate::Always, landPast);
}

// The half-moon turret nearest x is on a dark leg (its beam off as it turns).
inline bool TurretDark(float x) {
    game::TurretHalfMoon* best = nullptr;
    float bestD = 1e9f;
    for (game::TurretHalfMoon* t : engine::FindObjectsOfType<game::TurretHalfMoon>()) {
        const float d = std::fabs(t->transform()->position().x - x);
        if (d < bestD) bestD = d, best = t;
    }
    return best && !best->currentState.active;
}

// Waits at `waitX` until the beam of the turret at `turretX` goes dark, then walks on to `past`.
inline Road::Custom UnderTheDarkBeam(float waitX, float turretX, float past) {
    return [=, going = false](scene_testing::Loader&, engine::Input& in, game::PlayerController& hero, int) mutable {
        if (!going) {
            going = StandAt(in, hero, waitX, 0.2f) && TurretDark(turretX);
            if (!going) return false;
        }
        Road::Axes(in, 1, 0);
        return X(hero) >= past;
    };
}

// The ceiling beam (a laser of its own, no turret's) nearest x is lit.
inline bool BeamLit(float x) {
    game::LaserController* best = nullptr;
    float bestD = 1e9f;
    for (game::LaserController* l : engine::FindObjectsOfType<game::LaserController>()) {
        const float d = std::fabs(l->transform()->position().x - x);
        if (d < bestD) bestD = d, best = l;
    }
    engine::GameObject* beam = best ? best->spriteHolder.Get() : nullptr;
    return beam && beam->activeInHierarchy();
}

// Passes the beam at `beamX` from `wait` before it once it has gone dark, no more than
// `freshFrames` ago (a beam found dark may light again on the hero), on to `past` beyond it.
inline Road::Custom PassBeam(float beamX, float wait = 1.2f, float past = 1.0f, int freshFrames = 45) {
    return [=, going = false, darkFor = -1](scene_testing::Loader&, engine::Input& in, game::PlayerController& hero,
                                            int) mutable {
        if (!going) {
            // -1 until it is seen going dark: a beam already dark when the step begins is of unknown age
            if (BeamLit(beamX)) darkFor = 0;
            else if (darkFor >= 0) ++darkFor;
            if (X(hero) < beamX - wait - 0.2f) Road::Axes(in, 1, 0);
            else StandAt(in, hero, beamX - wait, 0.25f);
            going = X(hero) >= beamX - wait - 0.3f && darkFor > 0 && darkFor <= freshFrames;
            if (!going) return false;
        }
        Road::Axes(in, 1, 0);
        return X(hero) >= beamX + past;
    };
}

// The lava tank's left ball (the one it throws first) and how high it is over its rest.
inline float LeftBallHeight(float tankX) {
    game::LavaBallController* best = nullptr;
    for (game::LavaBallController* b : engine::FindObjectsOfType<game::LavaBallController>()) {
        const float x = b->transform()->position().x;
        if (std::fabs(x - tankX) < 2 && x < tankX) best = b;
    }
    return best ? best->transform()->position().y - best->iniPosition.y : 0;
}

// Jumps the lava tank's gap (the tank at `tankX`) from `runFrom`, setting off as its left ball
// falls back under `fallingUnder` (the right one goes up only after a pause), taking off at
// `jumpAt` and landing past `landPast`.
inline void JumpTheLava(Road& road, float tankX, float runFrom, float jumpAt, float landPast, float fallingUnder) {
    road.Then([=, last = 0.0f](scene_testing::Loader&, engine::Input& in, game::PlayerController& hero, int) mutable {
            const float h = LeftBallHeight(tankX);
            const bool falling = h < last && h < fallingUnder && h > 0.1f;
            last = h;
            return StandAt(in, hero, runFrom, 0.2f) && hero.playerIsOnGround && falling;
        })
        .Walk(jumpAt, Gate::Always)
        .Jump(18, 18, Gate::Always, landPast);
}

}  // namespace main_tower
