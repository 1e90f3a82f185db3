#pragma once
// A boss fight as a player plays it, from the floor's arrival to the floor door above it, and
// what every such fight must show: the boss in its battle zone with both arena doors shut and
// its music playing; then the boss gone, the doors open, the music over and the way up free.
// A fight is played by a script (which records it when the fight's variable names a file) or
// replayed from its committed recording with no script.
//
// What a fight test uses:
// - `Fight`: the floors, the recording, the seed, how to find the boss, and the names of its
//   attack states (`attackStates`, counted from the boss's own count of runs unless `timesRun`
//   counts them another way).
// - `Road`: the scripted way through the floor; its `Fight` step takes a `FightPlayer`'s
//   `Fighting()`, the player every fight is played by: from the boss's waking it uses what the
//   hero holds (a potion, the book) at every opening, and starts to move away 0.3 s after each
//   warning of the boss (its AttackWarning components) begins.
// - `Scripted` / `Replayed` play it and return a `Report`; both print the fight line
//   `fight: <class> <s> s, attacks <n>, boss took <n>, hero took <n>` to stdout.
// - `ExpectAWonFight` (the arena, the music, the way up) and `ExpectAFairFight` (45 to 120 s
//   from waking to death, every attack seen twice, the hero hit).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/AttackWarning.h"
#include "game/combat/DamageController.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/powerups/PowerUpHolderController.h"
#include "game/powerups/PowerUpPickUpController.h"
#include "game/scenes/SceneLoadingFixture.h"
#include "game/world/BossAreaManager.h"
#include "game/world/RoomDoor.h"

namespace boss_fight {

using scene_testing::Loader;

constexpr const char* BossMusic = "Music/boss_theme.ogg";
constexpr const char* PotionThrow = "Sounds/throw.wav";
constexpr int MaxFrames = 60 * 300;

struct Fight {
    const char* floor;
    const char* nextFloor;
    game::SceneId scene;
    const char* fixture;         // the committed recording
    const char* recordVariable;  // names the file a scripted run records to
    std::uint64_t seed;
    std::function<game::EnemyGameObject*(engine::World&)> boss;
    const char* throwSound = PotionThrow;  // what the hero's weapon sounds like leaving the hand
    bool healthSeenSpent = true;           // false for a boss that vanishes the frame it dies
    // The boss's attack states by class name; the fight line gives the fewest runs of any.
    std::vector<std::string> attackStates = {};
    // How often the boss has run an attack state so far; by default its own count of executions.
    std::function<int(game::EnemyGameObject&, const std::string& state)> timesRun = {};
};

template <typename Boss>
game::EnemyGameObject* Find(engine::World& w) {
    return w.FindObjectOfType<Boss>();
}

// A scripted hero's way through a floor, past its boss and up the floor door: steps run one
// after another, each driving the hero a frame at a time until its end holds. Walks head right.
class Road {
public:
    // When a walk may push on: always, once the hero is given control (and the game is in
    // play), or whenever it may move at all (a door's passage walks it on its own).
    enum class Gate { Always, Controllable, ControllableInGame, CanMove };
    // Drives the hero on top of a walk's own drive, the same frame (throws on the way, say).
    using Assist = std::function<void(engine::Input&, game::PlayerController&)>;
    // A step of the script's own: true once it is done.
    using Custom = std::function<bool(Loader&, engine::Input&, game::PlayerController&, int framesInStep)>;
    using Fighting = std::function<void(engine::Input&, game::PlayerController&, game::EnemyGameObject& boss)>;

    Road() = default;
    Road(const Road&) = delete;  // its steps hold on to it
    Road& operator=(const Road&) = delete;

    // On to x; with `untilControllable`, only a hero in control counts as there.
    Road& Walk(float toX, Gate gate, bool untilControllable = false, Assist assist = {}) {
        steps_.push_back([=](Loader& f, engine::Input& in, game::PlayerController& hero, game::EnemyGameObject*) {
            Axes(in, Open(gate, f, hero) ? 1 : 0, 0);
            if (assist) assist(in, hero);
            return (!untilControllable || hero.isControlable) && hero.transform()->position().x >= toX;
        });
        return *this;
    }
    // Jump held for `holdFrames`, walking on; done once landed after `minFrames`, past x.
    Road& Jump(int holdFrames, int minFrames, Gate gate = Gate::Always, float landedPast = -1e9f) {
        steps_.push_back([=, this](Loader& f, engine::Input& in, game::PlayerController& hero, game::EnemyGameObject*) {
            Axes(in, Open(gate, f, hero) ? 1 : 0, 0);
            in.ScriptHold("Jump", framesInStep_ < holdFrames);
            return framesInStep_ > minFrames && hero.playerIsOnGround && hero.transform()->position().x >= landedPast;
        });
        return *this;
    }
    Road& Then(Custom step) {
        steps_.push_back([=, this](Loader& f, engine::Input& in, game::PlayerController& hero, game::EnemyGameObject*) {
            return step(f, in, hero, framesInStep_);
        });
        return *this;
    }
    // The fight, until the boss has come and been gone a second.
    Road& Fight(Fighting fight) {
        steps_.push_back([=, this](Loader&, engine::Input& in, game::PlayerController& hero, game::EnemyGameObject* boss) {
            if (boss) {
                seenBoss_ = true;
                fight(in, hero, *boss);
                framesInStep_ = 0;
                return false;
            }
            Axes(in, 0, 0);
            return seenBoss_ && framesInStep_ > 60;
        });
        return *this;
    }
    // Up, in front of the floor door, until the door takes the hero.
    Road& Up() {
        steps_.push_back([this](Loader&, engine::Input& in, game::PlayerController& hero, game::EnemyGameObject*) {
            Axes(in, 0, framesInStep_ > 10 ? 1 : 0);
            return !hero.isControlable;
        });
        return *this;
    }
    // Runs first every frame, whatever the step (cooldowns, say).
    std::function<void()> everyFrame;

    void Frame(Loader& f, engine::Input& in, game::PlayerController& hero, game::EnemyGameObject* boss) {
        ++framesInStep_;
        if (everyFrame) everyFrame();
        in.ScriptHold("Jump", false);
        if (step_ < steps_.size()) {
            if (steps_[step_](f, in, hero, boss)) {
                ++step_;
                framesInStep_ = 0;
            }
        } else {
            Axes(in, 0, 0);
        }
    }
    std::size_t step() const { return step_; }
    static void Axes(engine::Input& in, float h, float v) {
        in.ScriptAxis("Horizontal", h);
        in.ScriptAxis("Vertical", v);
    }

private:
    static bool Open(Gate gate, Loader& f, game::PlayerController& hero) {
        switch (gate) {
            case Gate::Always: return true;
            case Gate::Controllable: return hero.isControlable;
            case Gate::ControllableInGame: return hero.isControlable && f.gm->InGame();
            case Gate::CanMove: return hero.canMove;
        }
        return true;
    }
    using Step = std::function<bool(Loader&, engine::Input&, game::PlayerController&, game::EnemyGameObject*)>;
    std::vector<Step> steps_;
    std::size_t step_ = 0;
    int framesInStep_ = 0;
    bool seenBoss_ = false;
};

// The player every fight is played by. From the boss's waking it keeps `standOff` to the boss's
// side (the side with room), facing it, and uses what the hero holds (a potion, the book) at
// every opening: the weapon ready, the hero on the ground, the boss in reach. Out of uses, it
// fetches the nearest pick-up in the battle zone. 0.3 s after each warning of the boss begins
// (a new one on any AttackWarning of the boss's tree) it moves away from the boss for
// `dodgeSeconds`, past it when a wall is behind; a late dodge can still be hit.
class FightPlayer {
public:
    static constexpr int DodgeDelayFrames = 18;  // 0.3 s
    static constexpr int ThrowCooldownFrames = 40;  // one press per use: the use takes a moment

    struct Stance {
        float left, right;        // where the hero may stand in the battle zone
        float standOff = 2.2f;    // sideways from the boss, where the hero waits
        float dodgeSeconds = 0.8f;
        // A use now can meet the boss (its height and distance); by default within 2.3 units
        // above the hero and 1.2 to 3.2 units to the side.
        std::function<bool(engine::Vector3 hero, engine::Vector3 boss)> inReach = {};
        // Still holding uses, the hero jumps over a pick-up in his way rather than walk into it:
        // one taken then only refills what he holds, and is gone when he runs dry.
        bool sparePickUps = false;
    };

    explicit FightPlayer(Stance stance) : stance_(std::move(stance)) {}
    FightPlayer(const FightPlayer&) = delete;  // its Fighting() holds on to it
    FightPlayer& operator=(const FightPlayer&) = delete;

    Road::Fighting Fighting() {
        return [this](engine::Input& in, game::PlayerController& hero, game::EnemyGameObject& boss) { Frame(in, hero, boss); };
    }

    // The weapon in the hero's hand can be used now.
    static bool WeaponReady(game::PlayerController& hero) {
        game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
        game::PowerUpGameObject* weapon = holder ? holder->powerUpGameObject.Get() : nullptr;
        return weapon && holder->powerUpAmount() != 0 && weapon->CanAttack();
    }
    static bool HasUses(game::PlayerController& hero) {
        game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
        return holder && holder->HasPowerUp() && holder->powerUpAmount() != 0;
    }
    static int WarningsGiven(game::EnemyGameObject& boss) {
        int n = 0;
        for (game::AttackWarning* w : boss.gameObject()->GetComponentsInChildren<game::AttackWarning>(true))
            n += w->warningsGiven();
        return n;
    }

    void Frame(engine::Input& in, game::PlayerController& hero, game::EnemyGameObject& boss) {
        ++frame_;
        --cooldown_;
        Road::Axes(in, 0, 0);
        if (stance_.sparePickUps) in.ScriptHold("Jump", false);
        if (!boss.active || boss.enemyIsDied) return;  // asleep yet, or beaten
        const engine::Vector3 h = hero.transform()->position();
        const engine::Vector3 b = boss.transform()->position();
        const int warnings = WarningsGiven(boss);
        if (warnings > warnings_) dodgeAt_ = frame_ + DodgeDelayFrames;
        warnings_ = warnings;
        const float dx = b.x - h.x;
        const float toBoss = dx >= 0 ? 1.0f : -1.0f;

        if (dodgeAt_ >= 0 && frame_ >= dodgeAt_) {
            if (frame_ == dodgeAt_) {
                dodgeSide_ = -toBoss;
                const float room = 1.5f;
                if ((dodgeSide_ < 0 && h.x - room < stance_.left) || (dodgeSide_ > 0 && h.x + room > stance_.right))
                    dodgeSide_ = -dodgeSide_;  // a wall behind: past the boss instead
            }
            if (frame_ < dodgeAt_ + static_cast<int>(stance_.dodgeSeconds * 60)) {
                Road::Axes(in, dodgeSide_, 0);
                return;
            }
            dodgeAt_ = -1;
        }

        float goal = b.x - toBoss * stance_.standOff;
        if (goal < stance_.left || goal > stance_.right) goal = b.x + toBoss * stance_.standOff;
        if (!HasUses(hero)) NearestPickUp(hero, goal);
        goal = std::clamp(goal, stance_.left, stance_.right);
        float axis = std::fabs(goal - h.x) > 0.3f ? (goal > h.x ? 1.0f : -1.0f) : 0.0f;
        const bool facing = hero.transform()->localEulerAngles().y < 90 ? dx >= 0 : dx < 0;
        if (axis == 0 && !facing) axis = toBoss * 0.2f;  // a nudge to face it
        if (stance_.sparePickUps)
            in.ScriptHold("Jump", axis != 0 && HasUses(hero) && PickUpAhead(h.x, axis));
        Road::Axes(in, axis, 0);
        if (cooldown_ > 0 || !facing || !hero.playerIsOnGround || !WeaponReady(hero) || !InReach(h, b)) return;
        in.ScriptTap("Attack");
        cooldown_ = ThrowCooldownFrames;
    }

private:
    bool InReach(engine::Vector3 h, engine::Vector3 b) const {
        if (stance_.inReach) return stance_.inReach(h, b);
        const float side = std::fabs(b.x - h.x);
        return b.y - h.y < 2.3f && side > 1.2f && side < 3.2f;
    }
    // A pick-up in the battle zone within a step of `x` the way `axis` goes.
    bool PickUpAhead(float x, float axis) const {
        for (game::PowerUpPickUpController* p : engine::FindObjectsOfType<game::PowerUpPickUpController>()) {
            const float px = p->transform()->position().x;
            if (px < stance_.left || px > stance_.right) continue;
            const float ahead = (px - x) * (axis > 0 ? 1.0f : -1.0f);
            if (ahead > -0.3f && ahead < 1.2f) return true;
        }
        return false;
    }
    // Sets `x` to the nearest pick-up in the battle zone, if there is one.
    void NearestPickUp(game::PlayerController& hero, float& x) const {
        const float at = hero.transform()->position().x;
        bool found = false;
        for (game::PowerUpPickUpController* p : engine::FindObjectsOfType<game::PowerUpPickUpController>()) {
            const float px = p->transform()->position().x;
            if (px < stance_.left || px > stance_.right) continue;
            if (!found || std::fabs(px - at) < std::fabs(x - at)) x = px;
            found = true;
        }
    }

    Stance stance_;
    int frame_ = 0, cooldown_ = 0;
    int warnings_ = 0;
    int dodgeAt_ = -1;  // the frame the hero starts to move away
    float dodgeSide_ = 1;
};

// What a fight showed, frame by frame.
struct Report {
    bool bossAppeared = false, bossGone = false;
    bool bossMusicPlayed = false, bossMusicEnded = false;
    bool doorsLockedDuringFight = true, doorsOpenAfter = false;
    bool battleZoneEntered = false;
    bool reachedNextFloor = false;
    float lowestBossHealth = 1e9f;
    int heroHealthAtEnd = 0;
    int throws = 0;
    bool struckByHand = false;  // the hero's debug weapon came out
    // From the boss's waking (found active for the first time) to its death, in frames.
    int wokeAt = -1, diedAt = -1;
    float bossTook = 0, heroTook = 0;        // health lost meanwhile
    std::map<std::string, int> attackRuns;   // runs of each attack state meanwhile

    float Seconds() const { return wokeAt >= 0 && diedAt >= wokeAt ? (diedAt - wokeAt) / 60.0f : 0; }
    int FewestAttacks() const {
        int fewest = attackRuns.empty() ? 0 : attackRuns.begin()->second;
        for (const auto& [state, runs] : attackRuns) fewest = std::min(fewest, runs);
        return fewest;
    }
    // What each fight test prints to stdout.
    std::string Line(const char* bossClass) const {
        char line[256];
        std::snprintf(line, sizeof line, "fight: %s %.1f s, attacks %d, boss took %g, hero took %g", bossClass, Seconds(),
                      FewestAttacks(), bossTook, heroTook);
        return line;
    }

    // Fight bookkeeping, frame by frame.
    std::string bossClass = "no boss";
    float lastBossHealth = 0, lastHeroHealth = 0;
    std::map<std::string, int> lastTimesRun;
};

// Called each frame the hero is on the fight's floor, before the frame runs.
using Script = std::function<void(Loader&, engine::Input&, game::PlayerController&, game::EnemyGameObject* boss)>;
// Called after each frame on the fight's floor, for what one boss shows of its own.
using Watcher = std::function<void(Loader&, game::EnemyGameObject* boss)>;

inline game::RoomDoor* Door(Loader& f, const std::string& name) {
    for (game::RoomDoor* d : f.w.world().FindObjectsOfType<game::RoomDoor>())
        if (d->name() == name) return d;
    return nullptr;
}

inline int TimesRun(const Fight& fight, game::EnemyGameObject& boss, const std::string& state) {
    if (fight.timesRun) return fight.timesRun(boss, state);
    auto it = boss.timesExecutedState.find(state);
    return it == boss.timesExecutedState.end() ? 0 : it->second;
}

// From waking to death: the health both sides lost and the runs of each attack.
inline void Keep(const Fight& fight, Report& r, game::EnemyGameObject* boss, game::PlayerController* hero, int frame) {
    const bool fighting = r.wokeAt >= 0 && r.diedAt < 0;
    if (boss && r.wokeAt < 0 && boss->active) {
        r.wokeAt = frame;
        r.bossClass = boss->TypeName();
        r.lastBossHealth = boss->health;
        if (hero) r.lastHeroHealth = hero->health;
        for (const std::string& state : fight.attackStates) {
            r.attackRuns[state] = 0;
            r.lastTimesRun[state] = TimesRun(fight, *boss, state);
        }
        return;
    }
    if (!fighting) return;
    if (hero) {
        r.heroTook += std::max(0.0f, r.lastHeroHealth - hero->health);
        r.lastHeroHealth = hero->health;
    }
    if (!boss) {  // gone the frame it died: what it had left was its last hit
        r.bossTook += std::max(0.0f, r.lastBossHealth);
        r.diedAt = frame;
        return;
    }
    r.bossTook += std::max(0.0f, r.lastBossHealth - boss->health);
    r.lastBossHealth = boss->health;
    for (const std::string& state : fight.attackStates) {
        const int now = TimesRun(fight, *boss, state);
        int& last = r.lastTimesRun[state];
        r.attackRuns[state] += now >= last ? now - last : now;  // a count started again
        last = now;
    }
    if (boss->enemyIsDied) r.diedAt = frame;
}

inline void Observe(Loader& f, const Fight& fight, Report& r, const Watcher& watch, int frame) {
    if (f.Active() == fight.nextFloor) {
        game::PlayerController* hero = f.Hero();
        // The top floor's door ends the game: the main screen, where no hero is left.
        if (std::string(fight.nextFloor) == "MainScreen" ? !hero : hero && hero->isControlable && f.gm->InGame())
            r.reachedNextFloor = true;
        return;
    }
    if (f.Active() != fight.floor) return;
    game::EnemyGameObject* boss = fight.boss(f.w.world());
    Keep(fight, r, boss, f.Hero(), frame);
    game::RoomDoor* arena = Door(f, "ArenaDoor");
    game::RoomDoor* far = Door(f, "ArenaFarDoor");
    if (game::BossAreaManager* a = f.w.world().FindObjectOfType<game::BossAreaManager>(); a && a->inBossBattle)
        r.battleZoneEntered = true;
    engine::AudioSource* music = nullptr;
    if (game::AudioManager* audio = game::AudioManager::instance()) music = audio->audioSourceMusic.Get();
    const bool bossMusicOn = music && music->clip.path == BossMusic && music->GetVolume() > 0;
    if (boss) {
        r.bossAppeared = true;
        r.lowestBossHealth = std::min(r.lowestBossHealth, boss->health);
        if ((arena && arena->active) || (far && far->active)) r.doorsLockedDuringFight = false;
        r.bossMusicPlayed |= bossMusicOn;
    } else if (r.bossAppeared) {
        r.bossGone = true;
        r.doorsOpenAfter = arena && far && arena->active && far->active;
        r.bossMusicEnded |= !bossMusicOn;
    }
    if (game::PlayerController* hero = f.Hero()) r.heroHealthAtEnd = static_cast<int>(hero->health);
    for (game::DamageController* d : f.w.world().FindObjectsOfType<game::DamageController>())
        if (d->gameObject()->name == "DebugHitBox") r.struckByHand = true;
    if (watch) watch(f, boss);
}

// Plays the fight until the hero stands on the next floor; with no script, until the
// recording has run out (and a second more).
inline Report Run(Loader& f, const Fight& fight, const Script& script, const Watcher& watch = {}) {
    Report report;
    for (int i = 0; i < MaxFrames && !report.reachedNextFloor; ++i) {
        game::PlayerController* hero = f.Hero();
        if (script && hero && f.Active() == fight.floor) script(f, f.w.Input(), *hero, fight.boss(f.w.world()));
        f.w.StepFrames(1);
        Observe(f, fight, report, watch, i);
        if (!script && f.w.Input().replayFinished() && !report.reachedNextFloor) {
            f.w.StepSeconds(1);
            Observe(f, fight, report, watch, i + 60);
            break;
        }
    }
    if (auto* silent = engine::Audio::Silent())
        for (const auto& p : silent->played) report.throws += p.clip == fight.throwSound;
    std::printf("%s\n", report.Line(report.bossClass.c_str()).c_str());
    std::fflush(stdout);
    return report;
}

// A fight won as a player wins it: `weapon` names what beat the boss, for the messages.
inline void ExpectAWonFight(const Fight& fight, const Report& r, const char* weapon = "potions") {
    EXPECT_TRUE(r.bossAppeared);
    if (fight.healthSeenSpent) {
        EXPECT_LE(r.lowestBossHealth, 0) << "beaten";
    }
    EXPECT_TRUE(r.battleZoneEntered);
    EXPECT_TRUE(r.bossMusicPlayed) << "the boss music plays while it is there";
    EXPECT_TRUE(r.doorsLockedDuringFight) << "both arena doors stay shut while it is there";
    EXPECT_TRUE(r.bossGone);
    EXPECT_TRUE(r.doorsOpenAfter);
    EXPECT_TRUE(r.bossMusicEnded);
    EXPECT_TRUE(r.reachedNextFloor) << "the way up is free";
    EXPECT_GT(r.heroHealthAtEnd, 0);
    EXPECT_GT(r.throws, 0) << weapon << " thrown";
    EXPECT_FALSE(r.struckByHand) << "beaten with " << weapon << " alone";
}

// A fight worth winning: long enough to see every attack twice, short enough to keep, and one
// where the hero is hit at least once.
inline void ExpectAFairFight(const Fight& fight, const Report& r) {
    EXPECT_GE(r.wokeAt, 0) << "the boss woke";
    EXPECT_GE(r.diedAt, 0) << "the boss died";
    EXPECT_GE(r.Seconds(), 45) << "seconds from waking to death";
    EXPECT_LE(r.Seconds(), 120) << "seconds from waking to death";
    EXPECT_FALSE(fight.attackStates.empty()) << "the fight names the boss's attacks";
    for (const auto& [state, runs] : r.attackRuns) EXPECT_GE(runs, 2) << state << " seen at least twice";
    EXPECT_GT(r.heroTook, 0) << "the hero was hit";
}

// The scripted fight from the floor's arrival, recorded when the fight's variable names a file.
inline Report Scripted(const Fight& fight, Road& road, const Watcher& watch = {}) {
    Loader f;
    engine::Random::InitState(fight.seed);
    if (const char* record = std::getenv(fight.recordVariable)) {
        EXPECT_TRUE(f.w.Input().StartRecording(record, scene_testing::Loader::RecordingStart(fight.seed, fight.scene))) << record;
    }
    f.helper->LoadScene(fight.scene);
    Report report = Run(f, fight, [&](Loader& l, engine::Input& in, game::PlayerController& hero,
                                      game::EnemyGameObject* boss) { road.Frame(l, in, hero, boss); }, watch);
    if (!report.reachedNextFloor) {
        const engine::Vector3 at = f.Hero() ? f.HeroAt() : engine::Vector3{};
        ADD_FAILURE() << "stopped at step " << road.step() << ", the hero at " << at.x << ", " << at.y << "\n"
                      << f.w.Log().Dump();
    }
    return report;
}

// The committed recording, replayed with no script: the same fight, frame for frame.
inline Report Replayed(const Fight& fight, const Watcher& watch = {}) {
    Loader f;
    if (!f.StartReplay(fight.fixture)) {
        ADD_FAILURE() << "no recording at " << fight.fixture;
        return {};
    }
    return Run(f, fight, {}, watch);
}

}  // namespace boss_fight
