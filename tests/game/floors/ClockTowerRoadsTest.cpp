// The clock tower's roads (Floors 4 and 5) as a climb plays them: after the floors below, the
// hero arrives hurt and with nothing in hand, and the floor's own road must still take him up
// without a death, picking up what the floor offers on the way.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "game/floors/FloorRun.h"

namespace {

struct Arrival {
    int floor;
    float health;  // of the hero's 20
};

// Plays floor N's registered road from its arrival, the hero's health set to `health` the
// moment he is given control; the floor's report until he stands on the next floor.
floor_runs::FloorReport PlayHurt(const Arrival& a, std::uint64_t seed) {
    std::unique_ptr<floor_runs::FloorRun> run = floor_runs::Make(a.floor);
    if (!run) {
        ADD_FAILURE() << "no road registered for Floor" << a.floor;
        return {};
    }
    scene_testing::Loader f;
    engine::Random::InitState(seed);
    f.helper->LoadScene(static_cast<game::SceneId>(a.floor));
    const std::string name = "Floor" + std::to_string(a.floor), next = "Floor" + std::to_string(a.floor + 1);
    floor_runs::FloorWatch watch(a.floor);
    bool hurt = false;
    for (int i = 0; i < 60 * 400; ++i) {
        game::PlayerController* hero = f.Hero();
        if (hero && f.Active() == name) {
            if (!hurt && hero->isControlable && f.gm->InGame()) {
                hero->health = a.health;
                hurt = true;
            }
            run->road().Frame(f, f.w.Input(), *hero, run->boss(f.w.world()));
        }
        f.w.StepFrames(1);
        if (f.Active() == name) watch.Observe(f);
        if (f.Active() == next && f.Hero() && f.Hero()->isControlable && f.gm->InGame()) {
            floor_runs::FloorReport r = watch.report();
            r.reachedNext = true;
            return r;
        }
    }
    ADD_FAILURE() << name << ": stopped at step " << run->road().step();
    return watch.report();
}

}  // namespace

TEST(ClockTowerRoads, AHurtEmptyHandedHeroStillClimbsBothFloors) {
    for (const Arrival& a : {Arrival{4, 9}, Arrival{5, 9}}) {
        SCOPED_TRACE("Floor" + std::to_string(a.floor));
        const floor_runs::FloorReport r = PlayHurt(a, 3);
        std::printf("%s\n", r.Line().c_str());
        EXPECT_TRUE(r.reachedNext);
        EXPECT_EQ(r.deaths, 0);
    }
}
