// The chapters' moving scenery as a player sees it: the mountain wind comes in gusts, and the
// castle's banners stir, each out of step with the next.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

// Rebuilds the gusts from the ages of the particles: steps in which streaks are born are joined
// into runs, and the runs are then checked for length, strength and the gap between them.
TEST(ChapterAmbient, TheMountainWindBlowsInGustsWithStillAirBetween) {
    TestWorld w;
    GameObject* go = w.Instantiate("Effects/Chapters/mountains/Gust");
    ASSERT_NE(go, nullptr) << w.Log().Dump();
    auto* ps = go->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->collides);  // scenery: it casts no rays, so nothing it does reaches the game

    // first and last are step numbers of births, and streaks is the total born between them.
    struct Gust {
        int first, last, streaks;
    };
    std::vector<Gust> gusts;
    // Four particle lifetimes in steps of 1/60 s; a lifetime of 3 s would give 720 steps.
    const int steps = static_cast<int>(4 * ps->startLifetime * 60);
    for (int step = 0; step < steps; ++step) {
        w.StepFrames(1);
        // Born counts ages up to 0.025 s: one step (0.017 s) passes and two steps (0.033 s) do
        // not, with half a step to spare for rounding.
        int born = 0;
        for (const Particle& p : ps->particles())
            if (p.age <= 1.5f / 60) ++born;
        if (!born) continue;
        // After a birth at step 10, one at step 25 still extends the gust, while one at step 26
        // opens a new one.
        if (!gusts.empty() && step - gusts.back().last <= 15) {  // a quarter second apart: one gust
            gusts.back().last = step;
            gusts.back().streaks += born;
        } else {
            gusts.push_back({step, step, born});
        }
    }
    ASSERT_GE(gusts.size(), 3u);
    for (std::size_t i = 0; i < gusts.size(); ++i) {
        SCOPED_TRACE("gust " + std::to_string(i));
        EXPECT_LE(gusts[i].last - gusts[i].first, 60) << "a gust, not a steady wind";
        EXPECT_GE(gusts[i].streaks, 8);
        if (i) {
            EXPECT_GE(gusts[i].first - gusts[i - 1].last, 120) << "still air between two gusts";
        }
    }
}

TEST(ChapterAmbient, TheCastleBannersStirEachOutOfStepWithTheNext) {
    Audio::SetBackend(nullptr);
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Floor9")) << w.Log().Dump();
    std::vector<SpriteRenderer*> banners;
    for (const char* name : {"Banner1", "Banner2"}) {
        GameObject* go = w.world().Find(name);
        ASSERT_NE(go, nullptr) << name;
        banners.push_back(go->GetComponent<SpriteRenderer>());
        ASSERT_NE(banners.back(), nullptr);
    }
    std::set<std::string> shown[2];
    int together = 0, samples = 0;
    // samples outlives the loop and ends at 120, so the two banners may show the same sprite in at
    // most 29 of the steps.
    for (; samples < 120; ++samples) {
        w.StepFrames(1);
        for (int k = 0; k < 2; ++k) shown[k].insert(banners[k]->sprite.path.str());
        together += banners[0]->sprite == banners[1]->sprite;
    }
    for (int k = 0; k < 2; ++k) EXPECT_GE(shown[k].size(), 3u) << "banner " << k + 1 << " hangs still";
    EXPECT_LT(together, samples / 4) << "the two stir in step";
}
