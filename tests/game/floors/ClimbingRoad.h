#pragma once
// The steps the upper floors' roads are made of, beyond boss_fight::Road's own: a walk that
// clears its way of walkers and gets itself unstuck from a door a flier sits against, a ride on
// whatever carries the hero (a lift, the floating vehicle), a walk back left, and a wait for a
// moment the hero's state or a hazard's says is right.
#include <algorithm>
#include <cmath>
#include <functional>

#include "../enemies/roster/FightThrough.h"
#include "game/bosses/BossFight.h"

namespace climbing_road {

using boss_fight::Road;
using engine::Input;
using game::PlayerController;
using scene_testing::Loader;

class Walker {
public:
    static constexpr int StuckFrames = 40;   // pressed against something this long: try again
    static constexpr int RetryFrames = 40;   // back a step, then a jump at it

    // Walks right to x, clearing the way (with `clear`) as fight_through's clearer does. A hero
    // who stands pressed against a door that did not open (a flier sits against it, or he was
    // struck as he reached it) steps back, then walks and jumps at it again.
    Road::Custom Go(float x, bool clear = true) {
        return [this, x, clear, best = -1e9f, stuck = 0, retry = 0](Loader&, Input& in, PlayerController& hero,
                                                                     int) mutable {
            const float at = hero.transform()->position().x;
            if (retry > 0) {
                --retry;
                Road::Axes(in, retry > RetryFrames / 2 ? -1.0f : 1.0f, 0);
                in.ScriptHold("Jump", retry > 5 && retry <= RetryFrames / 2);
                return false;
            }
            Road::Axes(in, hero.isControlable && hero.canMove ? 1 : 0, 0);
            if (float a; clear && way_.Drive(in, hero, a)) {
                Road::Axes(in, a, 0);
                stuck = 0;
            } else if (hero.isControlable && hero.canMove && at <= best + 0.01f) {
                if (++stuck > StuckFrames) retry = RetryFrames, stuck = 0;
            } else {
                stuck = 0;
            }
            best = std::max(best, at);
            return hero.isControlable && at >= x;
        };
    }

    // Stands still on what carries the hero until it has brought him above `y` (and past `x`)
    // and he has stood there a third of a second.
    static Road::Custom Ride(float y, float x = -1e9f) {
        return [y, x, still = 0, lastX = 0.0f, lastY = 0.0f](Loader&, Input& in, PlayerController& hero, int) mutable {
            Road::Axes(in, 0, 0);
            const engine::Vector3 p = hero.transform()->position();
            const bool moved = std::fabs(p.x - lastX) > 0.01f || std::fabs(p.y - lastY) > 0.01f;
            lastX = p.x;
            lastY = p.y;
            still = moved ? 0 : still + 1;
            return p.y >= y && p.x >= x && hero.playerIsOnGround && still > 20;
        };
    }

    // Steps right to x and stops there (onto a deck, to an edge).
    static Road::Custom StepTo(float x) {
        return [x](Loader&, Input& in, PlayerController& hero, int) {
            const float at = hero.transform()->position().x;
            Road::Axes(in, at < x ? 1.0f : 0.0f, 0);
            return at >= x && hero.playerIsOnGround;
        };
    }

    // Walks left to x (back along a quiet room, to a door behind), and stops there on the ground.
    static Road::Custom BackTo(float x) {
        return [x](Loader&, Input& in, PlayerController& hero, int) {
            const float at = hero.transform()->position().x;
            Road::Axes(in, at > x ? -1.0f : 0.0f, 0);
            return at <= x && hero.playerIsOnGround;
        };
    }

    // Stands until `now` holds.
    static Road::Custom WaitFor(std::function<bool(Loader&, PlayerController&)> now) {
        return [now](Loader& f, Input& in, PlayerController& hero, int) {
            Road::Axes(in, 0, 0);
            return hero.playerIsOnGround && now(f, hero);
        };
    }

    static bool HasPotions(PlayerController& hero) {
        game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
        return holder && holder->HasPowerUp() && holder->powerUpAmount() != 0;
    }

private:
    fight_through::WayClearer way_;
};

}  // namespace climbing_road
