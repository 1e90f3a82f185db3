#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/bosses/wizard/LightningController.h"
#include "game/bosses/wizard/LightningFireController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// "R3", "L1": a fire's name by its row and place from the strike.
std::string FireName(char row, int place) {
    std::string name(1, row);
    name += std::to_string(place);
    return name;
}

// A strike from the lightning's template, over nothing (or beside a wall), watched frame by
// frame: when each fire lit, when it went out and how tall it grew.
struct Strike {
    TestWorld w;
    Ref<LightningController> lightning;
    struct Fire {
        int lit = -1, out = -1;
        float tallest = 0, last = 0;
    };
    std::map<std::string, Fire> fires;
    int frame = 0;

    Strike() {
        Audio::SetBackend(nullptr);
        GameObject* go = w.Instantiate("Bosses/Lightning", {0, 0, 0});
        EXPECT_NE(go, nullptr) << w.Log().Dump();
        if (go) lightning = go->GetComponent<LightningController>();
        w.StepFrames(1);  // its first frame: the bolt's events now reach it
    }
    void Wall(float x0, float x1) {
        GameObject* g = w.Create("Wall", {(x0 + x1) / 2, 1, 0});
        g->layer = Layers::NameToLayer("Ground");
        g->AddComponent<BoxCollider2D>()->size = {x1 - x0, 2};
        w.StepFrames(1);
    }
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            w.StepFrames(1);
            ++frame;
            for (const auto* row : {&lightning->rightFires, &lightning->leftFires}) {
                for (const auto& ref : *row) {
                    GameObject* g = ref.Get();
                    Fire& f = fires[g->name];
                    const bool on = g->activeSelf();
                    if (on && f.lit < 0) f.lit = frame;
                    if (!on && f.lit >= 0 && f.out < 0) f.out = frame;
                    if (on) f.tallest = std::max(f.tallest, g->transform()->localScale().y);
                    f.last = g->transform()->localScale().y;
                }
            }
        }
    }
};

}  // namespace

// The pairs light outward six frames apart, left and right together; each fire grows to full
// height, shrinks and goes out by itself, all taking the same time.
TEST(Lightning, FiresRunOutwardOnePairEveryTenthOfASecondAndEachEndsOnItsOwn) {
    Strike s;
    ASSERT_TRUE(s.lightning);
    ASSERT_EQ(s.lightning->rightFires.size(), 6u);
    s.lightning->Attack();
    s.Watch(150);
    const Strike::Fire first = s.fires["R1"];
    ASSERT_GE(first.lit, 0) << "the strike lit nothing";
    EXPECT_LE(first.lit, 8) << "the first pair lights a tenth of a second after the impact";
    const int burn = first.out - first.lit;
    EXPECT_GT(burn, 50);
    EXPECT_LT(burn, 75);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Strike::Fire& r = s.fires[FireName('R', i + 1)];
        const Strike::Fire& l = s.fires[FireName('L', i + 1)];
        EXPECT_EQ(r.lit, first.lit + 6 * i) << "one pair every tenth of a second";
        EXPECT_EQ(l.lit, r.lit) << "left and right together";
        EXPECT_EQ(r.out - r.lit, burn);
        EXPECT_EQ(l.out - l.lit, burn);
        EXPECT_FLOAT_EQ(r.tallest, 2) << "grows to its full height";
        EXPECT_FLOAT_EQ(r.last, 0) << "shrunk away";
    }
    EXPECT_EQ(Audio::Silent()->played.back().clip, "Sounds/lightning_thunder.wav");
    Animator* bolt = s.lightning->animatorController->animator.Get();
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->currentState(), "Idle") << "the bolt went back to idle";
}

// A wall stops the row that meets it: the fires beyond it stay dark, the other row runs on.
TEST(Lightning, ARowOfFiresStopsAtAWall) {
    Strike s;
    ASSERT_TRUE(s.lightning);
    s.Wall(1.8f, 2.8f);  // between the second fire on the right and the third
    s.lightning->Attack();
    s.Watch(150);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.fires[FireName('R', i + 1)].lit >= 0, i < 2);
        EXPECT_GE(s.fires[FireName('L', i + 1)].lit, 0);
    }
}

// Fires on their own: lit again while shrinking, the second effect runs over the first and the
// fire only goes out when the later one ends; one authored at full height jumps to it at once.
TEST(LightningFire, ALightWhileShrinkingBurnsOnAndAFullFireJumpsToItsHeight) {
    struct Case {
        float authoredScale;
        int relightAfter;  // frames after the first light; 0: lit once
    };
    for (const Case c : {Case{0.2f, 0}, Case{0.2f, 40}, Case{2.5f, 0}}) {
        SCOPED_TRACE(c.authoredScale);
        SCOPED_TRACE(c.relightAfter);
        TestWorld w;
        GameObject* go = w.Create("Fire");
        go->SetActive(false);
        go->transform()->SetLocalScale({1, c.authoredScale, 1});
        auto* fire = go->AddComponent<LightningFireController>();
        fire->Light();
        EXPECT_FLOAT_EQ(fire->iniScaleY, c.authoredScale);
        int out = -1;
        for (int i = 1; i <= 200 && out < 0; ++i) {
            w.StepFrames(1);
            if (i == 1 && c.authoredScale >= fire->maxScaleY) {
                EXPECT_FLOAT_EQ(go->transform()->localScale().y, fire->maxScaleY) << "at once";
            }
            if (i == c.relightAfter) {
                ASSERT_TRUE(go->activeSelf());
                ASSERT_LT(go->transform()->localScale().y, fire->maxScaleY) << "shrinking by now";
                fire->Light();
            }
            if (!go->activeSelf()) out = i;
        }
        ASSERT_GT(out, 0) << "never went out";
        if (c.relightAfter == 0) {
            EXPECT_LT(out, 70);
        } else {
            EXPECT_GT(out, c.relightAfter + 50) << "went out with the first effect";
        }
    }
}
