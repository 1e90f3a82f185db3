#pragma once
// A floor played as a player plays it, from its arrival door to its floor door, and what such a
// run shows. Each floor's run test registers the floor's road (its scripted way through: walks,
// jumps, climbs, fights), so that one run can play many floors in turn, each by its own road:
// the whole tower from New Game plays every floor's registered road.
//
// A floor's run test, say Floor4's:
//   class Floor4Run : public floor_runs::FloorRun { ...builds road_ in its constructor... };
//   const floor_runs::Registration registered(4, [] { return std::make_unique<Floor4Run>(); });
//   TEST(Floor4Run, AScriptedHero...) { auto r = floor_runs::Scripted(4, Seed, "NIGHTSPIRE_RECORD_FLOOR4"); ... }
//   TEST(Floor4Run, TheRecordedRun...) { auto r = floor_runs::Replayed(4, Fixture); ... }
// Both print the floor line
//   floor: FloorN <seconds> s, took <hits>, deaths <d>, kinds <kinds, comma-separated>
// where the kinds are the enemies' kinds (class names without "Controller") that came into
// the camera's view.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "game/bosses/BossFight.h"

namespace floor_runs {

using scene_testing::Loader;

class FloorRun {
public:
    virtual ~FloorRun() = default;
    // The scripted way through the floor; the run drives it every frame the floor is active.
    virtual boss_fight::Road& road() = 0;
    // The floor's boss while it is in the scene; null on a floor without one.
    virtual game::EnemyGameObject* boss(engine::World&) { return nullptr; }
};

using Factory = std::function<std::unique_ptr<FloorRun>()>;
// One per floor's run test, at namespace scope.
struct Registration {
    Registration(int floor, Factory make);
};
// A fresh run of floor N's road; null when no test registered one.
std::unique_ptr<FloorRun> Make(int floor);
// The floors with a registered road, lowest first.
std::set<int> Registered();

// "Floor7" -> 7; 0 for a scene that is not a floor.
int FloorNumber(const std::string& scene);

// What one floor showed, from its arrival until the hero left it.
struct FloorReport {
    int floor = 0;
    int frames = 0;             // frames with the floor active
    int hits = 0;               // times the hero's health went down
    int deaths = 0;             // times the hero died
    std::set<std::string> kinds;  // enemy kinds seen in the camera's view
    bool reachedNext = false;     // the hero stood in control on the next floor (or the ending's screen)
    float Seconds() const { return frames / 60.0f; }
    std::string Line() const;     // the floor line above
};

// Keeps a floor's report frame by frame: call after each frame.
class FloorWatch {
public:
    explicit FloorWatch(int floor) { report_.floor = floor; }
    void Observe(Loader& f);
    const FloorReport& report() const { return report_; }

private:
    FloorReport report_;
    float lastHealth_ = -1;
    bool wasDead_ = false;
};

// Enemy kinds whose object is inside the main camera's view this frame.
std::set<std::string> KindsInView(engine::World& w);

// The floor's registered road from a fresh hero at its arrival (as `--scene FloorN` starts),
// recorded to the file the variable names when it is set.
FloorReport Scripted(int floor, std::uint64_t seed, const char* recordVariable);
// How the hero comes up to a floor in a climb: hurt, holding what the floor below left him.
struct Arrival {
    float health = 20;               // of the hero's 20
    const char* holding = nullptr;   // a pick-up's template taken at the arrival ("PowerUps/PotionPickUp")
    std::uint64_t seed = 1;
    std::string Name() const;        // "health 8, holding PowerUps/PotionPickUp, seed 2"
};
// The floor's registered road from its arrival with the hero as `arrival` says, set the moment
// he is first in control there (the road starts then too, as in the tower's session).
FloorReport ScriptedArrival(int floor, const Arrival& arrival);

// A committed recording of a floor's run, replayed with no script.
FloorReport Replayed(int floor, const std::string& fixture);

}  // namespace floor_runs
