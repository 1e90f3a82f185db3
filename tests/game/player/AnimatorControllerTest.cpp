/*
 * Checks how AnimatorController passes animation requests on to the Animator, animation events to
 * a receiver, and position events to the transform. Requests by id are filtered against the id it
 * remembers, and events go to whatever Initialize was given. Each test builds a bare actor in its
 * own TestWorld, so no hero or scene is needed.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "engine/render/Animator.h"
#include "game/player/AnimatorController.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {
// Counts the calls; being a Component too, it can sit on the same actor as the controller.
struct Receiver : Component, IAnimatorController {
    int powerUps = 0, attacks = 0;
    void OnUsePowerUp() override { ++powerUps; }
    void OnAnimationAttack() override { ++attacks; }
};
}  // namespace

TEST(AnimatorController, OnlyAChangeOfIdReachesTheAnimator) {
    TestWorld w;
    GameObject* go = w.Create("actor");
    auto* animator = go->AddComponent<Animator>();
    auto* ac = go->AddComponent<AnimatorController>();
    ac->PlayAnimation(AnimationId::Idle);  // a fresh one believes it is in Idle
    EXPECT_EQ(animator->playCount(), 0);
    ac->PlayAnimation(AnimationId::Walk);
    ac->PlayAnimation(AnimationId::Walk);
    EXPECT_EQ(animator->playCount(), 1);
    ac->PlayAnimation(AnimationId::Idle);
    ac->PlayAnimation(AnimationId::Walk);
    // Going to Idle and back adds two plays to the first one; the repeated Walk added none.
    EXPECT_EQ(animator->playCount(), 3);
    EXPECT_EQ(animator->currentState(), "Walk");
    ac->PlayAnimation(std::string("StandAttackEmpty"));
    EXPECT_EQ(ac->currentAnimation, AnimationId::Walk) << "the clip overload leaves the id";
    ac->PlayAnimation(AnimationId::Walk);
    EXPECT_EQ(animator->currentState(), "StandAttackEmpty") << "so asking for Walk again is skipped";
    ac->PauseAnimation();
    EXPECT_EQ(animator->speed, 0);
    ac->UnpauseAnimation();
    EXPECT_EQ(animator->speed, 1);
}

TEST(AnimatorController, EventsReachTheReceiverOnlyWhenThereIsOne) {
    TestWorld w;
    GameObject* go = w.Create("actor");
    auto* ac = go->AddComponent<AnimatorController>();
    // Comes before Initialize on purpose, and the count of one below shows that this event is not
    // kept for later.
    ac->Attack();  // nobody listening: nothing happens
    auto* r = go->AddComponent<Receiver>();
    ac->Initialize(r);
    ac->Attack();
    ac->UsePowerUp();
    EXPECT_EQ(r->attacks, 1);
    EXPECT_EQ(r->powerUps, 1);
}

TEST(AnimatorController, PositionEventsReadDotDecimalsWhateverTheLocale) {
    TestWorld w;
    GameObject* parent = w.Create("parent", {10, 10});
    GameObject* go = w.Create("sprite");
    // With the parent at (10, 10), writing a world position by mistake would give a different
    // local one.
    go->transform()->SetParent(parent->transform(), false);
    auto* ac = go->AddComponent<AnimatorController>();
    // A language that writes decimals with a comma, if the machine has one.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the returned text.
    std::string saved = previous ? previous : "C";
    bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    ac->ChangeLocalPosition("0.5,1.25");
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0.5f, 1.25f, 0)) << (commaLocale ? "comma locale" : "C locale");
    // Input that is not exactly two numbers split by a comma leaves the earlier position whole,
    // with neither axis changed.
    for (const char* bad : {"3", "", "a,b", "1,", ",2", "1.5;2", "1,2,3"}) {
        ac->ChangeLocalPosition(bad);
        EXPECT_EQ(go->transform()->localPosition(), Vector3(0.5f, 1.25f, 0)) << bad;
    }
    // Each call changes one axis: first (-2, 1.25), then (-2, 4).
    ac->ChangeLocalPositionX(-2);
    ac->ChangeLocalPositionY(4);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(-2, 4, 0));
    // The locale belongs to the whole process, so later tests would otherwise inherit it.
    std::setlocale(LC_NUMERIC, saved.c_str());
}
