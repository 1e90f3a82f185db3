#pragma once
// How the scripted runs that cross the early floors get past their walkers, as a player would:
// stand a few steps short of a walker on the hero's level (stepping back when it is too close)
// and throw potions at it until it is gone; with nothing left to throw, jump it once it is
// close. Fliers keep above the jump and are left alone. The run's own script keeps the wheel:
// it asks each frame and, while the answer takes over, walks the hero as it says.
#include <cmath>

#include "engine/input/Input.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/player/PlayerController.h"
#include "game/powerups/PowerUpHolderController.h"

namespace fight_through {

struct Move {
    bool takeOver = false;  // the hero's walk this frame is `axis`, not the script's
    float axis = 0;
    bool attack = false;    // press the power-up button now
    bool jump = false;      // hold jump (while walking on)
};

class WayClearer {
public:
    // A throw lands on a walker between these distances ahead (closer, it flies over a short
    // one and bursts beyond it; further, it falls short of one walking away);
    // a walker closer than `JumpWithin` is jumped when there is nothing to throw.
    static constexpr float ThrowFrom = 3.3f, Reach = 4.2f;
    static constexpr float JumpWithin = 2.4f;
    static constexpr int FramesBetweenThrows = 50;
    static constexpr int JumpFrames = 30, ReleaseFrames = 3;
    static constexpr int MostBackingFrames = 50;

    // This frame's move, pressed on the script's input: true while it takes over the walk,
    // with the hero's walk in `axis`.
    bool Drive(engine::Input& in, game::PlayerController& hero, float& axis) {
        const Move m = Frame(hero);
        in.ScriptHold("Jump", m.jump);
        if (m.attack) in.ScriptTap("Attack");
        axis = m.axis;
        return m.takeOver;
    }

    // `direction`: the way the run is heading, +1 right, -1 left.
    Move Frame(game::PlayerController& hero, float direction = 1) {
        --cooldown_;
        if (jumpFrames_ > 0) {
            --jumpFrames_;
            // Let go for the last frames: the next jump needs a fresh press.
            return {false, 0, false, jumpFrames_ > ReleaseFrames};
        }
        if (!hero.isControlable || hero.playerIsClimbing || hero.playerIsDead) return {};
        const float ahead = Nearest(hero, direction);
        if (ahead < 0) {
            backingFrames_ = 0;
            return {};
        }
        game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
        if (holder && holder->HasPowerUp()) {
            // Too close to throw: step back first, for a while at most.
            if (ahead < ThrowFrom && backingFrames_ < MostBackingFrames) {
                ++backingFrames_;
                return {true, -direction, false, false};
            }
            if (hero.playerIsLookingRight != (direction > 0)) return {true, direction * 0.2f, false, false};
            Move m{true, 0, false, false};
            if (hero.playerIsOnGround && !hero.playerIsUsingPowerUp && cooldown_ <= 0) {
                m.attack = true;
                ++throws;
                cooldown_ = FramesBetweenThrows;
                backingFrames_ = 0;
            }
            return m;
        }
        if (ahead < JumpWithin && hero.playerIsOnGround) {
            jumpFrames_ = JumpFrames;
            ++jumps;
            return {false, 0, false, true};
        }
        return {};
    }

    int throws = 0, jumps = 0;

private:
    // How far ahead the nearest live walker on the hero's level is; -1 when there is none.
    static float Nearest(game::PlayerController& hero, float direction) {
        const engine::Vector3 h = hero.transform()->position();
        float best = -1;
        for (game::EnemyGameObject* e : hero.world().FindObjectsOfType<game::EnemyGameObject>()) {
            if (e->enemyIsDied || e->GetEnemyType() == game::EnemyType::Flying) continue;
            const engine::Vector3 p = e->transform()->position();
            const float dy = p.y - h.y, d = (p.x - h.x) * direction;
            if (dy < -0.7f || dy > 1.2f || d <= 0.2f || d > Reach) continue;
            if (best < 0 || d < best) best = d;
        }
        return best;
    }

    int cooldown_ = 0;
    int jumpFrames_ = 0;
    int backingFrames_ = 0;
};

}  // namespace fight_through
