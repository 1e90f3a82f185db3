/*
 * Plays one floor of the game in a headless loop and reports what happened there. Floors' roads
 * are kept in a registry by number, and a fresh one is made for each scripted run. Each frame the
 * road writes its input, the world steps once, and the watch then tallies hits, deaths and enemy
 * kinds while the floor is still the active scene. A replay goes through the same loop with no
 * road, its input coming from the recording. The seed and any recording must be set up before the
 * scene loads.
 */
#include "game/floors/FloorRun.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "game/powerups/PowerUpHolderController.h"
#include "game/enemies/EnemyGameObject.h"

namespace floor_runs {

namespace {

// A function-local static is built on first use, so registrations made by namespace-scope objects
// in other test files find the map ready whatever order those files initialise in.
std::map<int, Factory>& Roads() {
    static std::map<int, Factory> roads;
    return roads;
}

// 36000 frames, ten minutes at the 60 frames a second that FloorReport::Seconds assumes; a stuck
// run ends here and reports reachedNext as false.
constexpr int MaxFrames = 60 * 600;

// NIGHTSPIRE_ROAD_TRACE set: the hero's state every 10 frames of a scripted run, to see where a
// road goes wrong.
void Trace(int frame, std::size_t step, game::PlayerController& hero) {
    static const bool on = std::getenv("NIGHTSPIRE_ROAD_TRACE") != nullptr;
    if (!on) return;
    const engine::Vector3 p = hero.transform()->position();
    game::PowerUpHolderController* holder = hero.powerUpHolder.Get();
    std::fprintf(stderr, "road: frame %d, step %zu, x %.2f, y %.2f, ground %d, control %d, health %.0f, power-up %d\n",
                 frame, step, p.x, p.y, hero.playerIsOnGround, hero.isControlable, hero.health,
                 holder ? holder->powerUpAmount() : -1);
}

// Strips a trailing "Controller", so "SoldierController" (17 characters) is cut to its first 7,
// "Soldier". A type called just "Controller" keeps its name, as the size test is strict.
std::string Kind(const game::EnemyGameObject& e) {
    std::string name = e.TypeName();
    const std::string suffix = "Controller";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

// The next scene being active is not enough: the hero must exist there, be controllable and the
// game be in play, so a run keeps stepping through the arrival.
bool Arrived(Loader& f, int floor) {
    const std::string next = "Floor" + std::to_string(floor + 1);
    if (f.Active() == next) {
        game::PlayerController* hero = f.Hero();
        return hero && hero->isControlable && f.gm->InGame();
    }
    // The last floor's door ends the game on the main screen.
    return f.Active() == "MainScreen" && !f.Hero();
}

FloorReport Run(Loader& f, int floor, FloorRun* run) {
    const std::string name = "Floor" + std::to_string(floor);
    FloorWatch watch(floor);
    for (int i = 0; i < MaxFrames; ++i) {
        game::PlayerController* hero = f.Hero();
        // Input is scripted before the step so that this same frame acts on it. A null run means a
        // replay, where nothing may be scripted over the recorded input.
        if (run && hero && f.Active() == name) run->road().Frame(f, f.w.Input(), *hero, run->boss(f.w.world()));
        if (run && hero && i % 10 == 0) Trace(i, run->road().step(), *hero);
        f.w.StepFrames(1);
        // The scene is checked again after the step: the frame that switches scenes is not counted
        // towards this floor.
        if (f.Active() == name) watch.Observe(f);
        if (Arrived(f, floor)) break;
        // The recording may end just before the hero gains control on the next floor, so one more
        // second is played before the final Arrived check.
        if (!run && f.w.Input().replayFinished()) {
            f.w.StepSeconds(1);
            break;
        }
    }
    FloorReport report = watch.report();
    report.reachedNext = Arrived(f, floor);
    std::printf("%s\n", report.Line().c_str());
    std::fflush(stdout);
    return report;
}

}  // namespace

// A second registration for the same floor replaces the first.
Registration::Registration(int floor, Factory make) { Roads()[floor] = std::move(make); }

std::unique_ptr<FloorRun> Make(int floor) {
    auto it = Roads().find(floor);
    return it == Roads().end() ? nullptr : it->second();
}

std::set<int> Registered() {
    std::set<int> floors;
    for (const auto& [floor, make] : Roads()) floors.insert(floor);
    return floors;
}

// Every character after "Floor" must be a digit: "Floor14" gives 1, then 1 * 10 + 4 = 14, while
// "Floor2b" is refused at the b.
int FloorNumber(const std::string& scene) {
    if (scene.rfind("Floor", 0) != 0 || scene.size() == 5) return 0;
    int n = 0;
    for (std::size_t i = 5; i < scene.size(); ++i) {
        if (scene[i] < '0' || scene[i] > '9') return 0;
        n = n * 10 + (scene[i] - '0');
    }
    return n;
}

std::string FloorReport::Line() const {
    std::string kindList;
    for (const std::string& k : kinds) kindList += (kindList.empty() ? "" : ",") + k;
    char head[128];
    std::snprintf(head, sizeof head, "floor: Floor%d %.1f s, took %d, deaths %d, kinds ", floor, Seconds(), hits, deaths);
    return head + kindList;
}

std::set<std::string> KindsInView(engine::World& w) {
    std::set<std::string> kinds;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return kinds;
    for (game::EnemyGameObject* e : w.FindObjectsOfType<game::EnemyGameObject>()) {
        if (e->enemyIsDied || !e->gameObject()->activeInHierarchy()) continue;
        // Viewport coordinates run from 0 to 1 across the screen, so only the enemy's position
        // counts, not the extent of its sprite.
        const engine::Vector3 v = camera->WorldToViewportPoint(e->transform()->position());
        if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) kinds.insert(Kind(*e));
    }
    return kinds;
}

void FloorWatch::Observe(Loader& f) {
    ++report_.frames;
    for (const std::string& k : KindsInView(f.w.world())) report_.kinds.insert(k);
    game::PlayerController* hero = f.Hero();
    if (!hero) return;
    // The initial -1 makes the first sighting a baseline, not a hit. Health going 20, 17, 17, 12
    // counts two hits; several blows within one frame count as one.
    if (lastHealth_ >= 0 && hero->health < lastHealth_) ++report_.hits;
    lastHealth_ = hero->health;
    // Counts only the change from alive to dead, so a hero lying dead for many frames is one
    // death.
    if (hero->playerIsDead && !wasDead_) ++report_.deaths;
    wasDead_ = hero->playerIsDead;
}

FloorReport Scripted(int floor, std::uint64_t seed, const char* recordVariable) {
    std::unique_ptr<FloorRun> run = Make(floor);
    if (!run) {
        ADD_FAILURE() << "no road registered for Floor" << floor;
        return {};
    }
    Loader f;
    engine::Random::InitState(seed);
    const auto scene = static_cast<game::SceneId>(floor);
    // Recording starts after seeding and before the load, so it holds the run from its first frame
    // along with the seed and scene needed to replay it.
    if (const char* record = std::getenv(recordVariable)) {
        EXPECT_TRUE(f.w.Input().StartRecording(record, Loader::RecordingStart(seed, scene))) << record;
    }
    f.helper->LoadScene(scene);
    FloorReport report = Run(f, floor, run.get());
    if (!report.reachedNext) {
        const engine::Vector3 at = f.Hero() ? f.HeroAt() : engine::Vector3{};
        ADD_FAILURE() << "Floor" << floor << ": stopped at step " << run->road().step() << ", the hero at " << at.x
                      << ", " << at.y << "\n"
                      << f.w.Log().Dump();
    }
    return report;
}

std::string Arrival::Name() const {
    return "health " + std::to_string(static_cast<int>(health)) + ", holding " + (holding ? holding : "nothing") +
           ", seed " + std::to_string(seed);
}

FloorReport ScriptedArrival(int floor, const Arrival& arrival) {
    std::unique_ptr<FloorRun> run = Make(floor);
    if (!run) {
        ADD_FAILURE() << "no road registered for Floor" << floor;
        return {};
    }
    Loader f;
    engine::Random::InitState(arrival.seed);
    f.helper->LoadScene(static_cast<game::SceneId>(floor));
    const std::string name = "Floor" + std::to_string(floor);
    FloorWatch watch(floor);
    bool arrived = false;
    for (int i = 0; i < MaxFrames && !Arrived(f, floor); ++i) {
        game::PlayerController* hero = f.Hero();
        if (hero && f.Active() == name) {
            // Happens once, on the first frame in control; until then the road is not driven, so
            // its steps don't run during the arrival.
            if (!arrived && hero->isControlable && f.gm->InGame()) {
                arrived = true;
                hero->health = arrival.health;
                if (arrival.holding) engine::Resources::Instantiate(arrival.holding, hero->transform()->position());
            }
            if (arrived) run->road().Frame(f, f.w.Input(), *hero, run->boss(f.w.world()));
            if (i % 10 == 0) Trace(i, run->road().step(), *hero);
        }
        f.w.StepFrames(1);
        if (f.Active() == name) watch.Observe(f);
    }
    FloorReport report = watch.report();
    report.reachedNext = Arrived(f, floor);
    if (!report.reachedNext) {
        const engine::Vector3 at = f.Hero() ? f.HeroAt() : engine::Vector3{};
        ADD_FAILURE() << "Floor" << floor << " (" << arrival.Name() << "): stopped at step " << run->road().step()
                      << ", the hero at " << at.x << ", " << at.y << (report.deaths ? ", dead" : "");
    }
    return report;
}

FloorReport Replayed(int floor, const std::string& fixture) {
    Loader f;
    if (!f.StartReplay(fixture)) {
        ADD_FAILURE() << "no recording at " << fixture;
        return {};
    }
    FloorReport report = Run(f, floor, nullptr);
    if (!report.reachedNext) ADD_FAILURE() << fixture << " did not reach the floor after Floor" << floor << "; re-record it";
    return report;
}

}  // namespace floor_runs
