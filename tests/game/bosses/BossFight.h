#pragma once
// A boss fight as a player plays it, from the floor's arrival to the floor door above it, and
// what every such fight must show: the boss in its battle zone with both arena doors shut and
// its music playing; then the boss gone, the doors open, the music over and the way up free.
// A fight is played by a script (which records it when the fight's variable names a file) or
// replayed from its committed recording with no script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/combat/DamageController.h"
#include "game/enemies/EnemyGameObject.h"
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

inline void Observe(Loader& f, const Fight& fight, Report& r, const Watcher& watch) {
    if (f.Active() == fight.nextFloor) {
        if (game::PlayerController* hero = f.Hero(); hero && hero->isControlable && f.gm->InGame())
            r.reachedNextFloor = true;
        return;
    }
    if (f.Active() != fight.floor) return;
    game::EnemyGameObject* boss = fight.boss(f.w.world());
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
        Observe(f, fight, report, watch);
        if (!script && f.w.Input().replayFinished() && !report.reachedNextFloor) {
            f.w.StepSeconds(1);
            Observe(f, fight, report, watch);
            break;
        }
    }
    if (auto* silent = engine::Audio::Silent())
        for (const auto& p : silent->played) report.throws += p.clip == fight.throwSound;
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
