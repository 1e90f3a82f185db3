/*
 * Requests states from a test enemy and follows how they are started, counted, delayed, finished
 * and exited. An accepted ExecuteState exits the running state, counts the new one and starts a
 * fresh instance, at once or after its executionDelay; a refused one leaves the running state and
 * the counts alone. The records first and second live in the enemy, so their tallies of starts,
 * updates and exits carry on across instances. Exit timers only raise stateFinished, and they keep
 * running after their state has been replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EnemyFixtures.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace game;
using namespace enemy_test;
using testing_support::TestWorld;

TEST(EnemyStateMachine, AwakeningRunsTwiceOnCreationAndAStateStartsWithItsRecord) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5});
    EXPECT_EQ(e->awakenings, 2);
    EXPECT_EQ(e->GetTimesStateExecuted(S::FirstState), 2);
    EXPECT_TRUE(e->CurrentStateIs<FirstState>());
    EXPECT_EQ(e->currentStateName, "FirstState");
    // The state points at the enemy's own record rather than a copy, which is why e->first can be
    // read for its updates and exits.
    EXPECT_EQ(e->currentEnemyState->GetEnemyStateData(), &e->first);
    EXPECT_EQ(w.Log().Count("TRYING Executing  FirstState"), 2u);
    EXPECT_EQ(w.Log().Count("EXECUTING  FirstState"), 2u);
    w.StepFrames(3);
    EXPECT_EQ(e->first.updates, 3);
    // The same state again: a fresh instance, the old one exited, the count grows.
    auto before = e->currentEnemyState;
    e->ExecuteState(S::FirstState);
    EXPECT_NE(e->currentEnemyState, before);
    EXPECT_EQ(e->GetTimesStateExecuted(S::FirstState), 3);
    EXPECT_EQ(e->first.exits, 1);  // awakening drops a running state without its exit
    e->RestartState(S::FirstState);
    e->RestartState(S::SecondState);  // creates no count
    EXPECT_EQ(e->GetTimesStateExecuted(S::FirstState), 0);
    // The map itself is asked, because GetTimesStateExecuted answers 0 for a missing entry too.
    EXPECT_EQ(e->timesExecutedState.count("SecondState"), 0u);
}

TEST(EnemyStateMachine, RequestsThatCannotBeServedChangeNothingAndAnswerTheValue) {
    struct Case {
        S state;
        const char* line;
    };
    const Case cases[] = {
        {S::GhostState, "Error CLASS NOT FOUND ->GhostState (enemy Enemy)"},
        {S::NotAStateImpl, "Error CLASS is not A EnemyState ->NotAStateImpl"},
        {S::NullState, "Error NullStateData IS NULL "},
        {S::Inactive, "Error InactiveDATA Not Found!!! YOU NEED TO ADD  InactiveData"},
    };
    // A new world for each case gives an empty log, so exactly one matching line must come from
    // this request.
    for (const Case& c : cases) {
        TestWorld w;
        auto* e = MakeEnemy(w, {0, 5});
        auto running = e->currentEnemyState;
        EXPECT_EQ(e->ExecuteState(c.state), c.state);
        EXPECT_EQ(w.Log().Count(c.line), 1u) << c.line << "\n" << w.Log().Dump();
        EXPECT_EQ(e->currentEnemyState, running) << c.line;
        EXPECT_EQ(e->GetTimesStateExecuted(c.state), 0);
        w.StepFrames(2);  // and the enemy carries on
        EXPECT_EQ(e->first.updates, 2) << c.line;
    }
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5});
    // Set after creation, since the two awakenings have to start FirstState before it begins to
    // refuse. The finish flag is raised by hand because an accepted start would clear it.
    e->first.refuse = true;  // refused: the running state, its count and the finish flag stay
    e->stateFinished = true;
    auto running = e->currentEnemyState;
    e->ExecuteState(S::FirstState);
    EXPECT_EQ(e->currentEnemyState, running);
    EXPECT_EQ(e->GetTimesStateExecuted(S::FirstState), 2);
    EXPECT_TRUE(e->stateFinished);
}

TEST(EnemyStateMachine, AStateAskedForWhileAsleepIsRememberedAndStartedOnWaking) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5});
    e->ActivateEnemy();  // the first activation runs awakening again
    EXPECT_EQ(e->awakenings, 3);
    e->DesactivateEnemy();
    EXPECT_EQ(e->sleeps, 1);
    w.StepFrames(1);  // the sleeping enemy's state is exited and dropped
    EXPECT_EQ(e->currentEnemyState, nullptr);
    EXPECT_EQ(e->first.exits, 1);
    // Asleep, the enemy only stores the request in previousState; the start and its count wait for
    // the next activation.
    e->ExecuteState(S::SecondState);
    EXPECT_TRUE(w.Log().Contains("enemy is inactive"));
    ASSERT_NE(e->previousState, nullptr);
    EXPECT_EQ(e->previousState->ClassName(), "SecondState");
    EXPECT_EQ(e->second.starts, 0);
    e->ActivateEnemy();
    EXPECT_TRUE(e->CurrentStateIs<SecondState>());
    EXPECT_EQ(e->second.starts, 1);
    EXPECT_EQ(e->GetTimesStateExecuted(S::SecondState), 1);
    e->ActivateEnemy();  // nothing is replayed twice
    EXPECT_EQ(e->second.starts, 1);
}

TEST(EnemyStateMachine, OverlappingStandBysOfOneNameLastUntilTheLastEnds) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5});
    e->PutEnemyStateInStanBy(S::SecondState, 2);
    w.StepSeconds(1);
    e->PutEnemyStateInStanBy(S::SecondState, 2);
    // The list holds one entry for each stand-by, duplicates included, so one ending removes its
    // own entry and leaves the other in force.
    EXPECT_EQ(std::count(e->standByEnemyStates.begin(), e->standByEnemyStates.end(), "SecondState"), 2);
    // Now at 2.5 s: the first stand-by ended at 2 s, the second, begun at 1 s, lasts until 3 s.
    w.StepSeconds(1.5);
    EXPECT_TRUE(e->EnemyStateIsInStandBy(S::SecondState));
    // The answer is the requested value even when the request is turned down, so it can't be used
    // to tell whether the state started.
    EXPECT_EQ(e->ExecuteState(S::SecondState), S::SecondState);
    EXPECT_TRUE(w.Log().Contains("STATE IS IN STANDBY SecondState"));
    EXPECT_TRUE(e->CurrentStateIs<FirstState>());
    w.StepSeconds(0.6);
    EXPECT_FALSE(e->EnemyStateIsInStandBy(S::SecondState));
    e->ExecuteState(S::SecondState);
    EXPECT_TRUE(e->CurrentStateIs<SecondState>());
    EXPECT_TRUE(w.Log().Contains("TRYING PutEnemyStateInStanBy  SecondState"));
    // Sleeping stops the routine that would end the stand-by, so the sleep ends it: a woken
    // enemy may run the state at once.
    e->PutEnemyStateInStanBy(S::FirstState, 5);
    e->DesactivateEnemy();
    EXPECT_FALSE(e->EnemyStateIsInStandBy(S::FirstState));
    // Only one of the five seconds has passed, so a stand-by that survived the sleep would still
    // block the request below.
    w.StepSeconds(1);
    e->ActivateEnemy();
    e->ExecuteState(S::FirstState);
    EXPECT_TRUE(e->CurrentStateIs<FirstState>());
    EXPECT_FALSE(w.Log().Contains("STATE IS IN STANDBY FirstState"));
}

TEST(EnemyStateMachine, ExitTimeFinishesTheStateAndARandomOneDrawsInsideItsRange) {
    {
        TestWorld w;
        auto* e = MakeEnemy(w, {0, 5}, [](TestEnemy& t) { t.first.exitTime = 1; });
        w.StepSeconds(0.95);
        EXPECT_FALSE(e->GetStateFinished());
        w.StepSeconds(0.1);
        EXPECT_TRUE(e->GetStateFinished());
        EXPECT_TRUE(w.Log().Contains("EXIT STATE true "));
        EXPECT_TRUE(w.Log().Contains("this.currentEnemyState.GetEnemyStateData().exitTime 1"));
        EXPECT_TRUE(e->CurrentStateIs<FirstState>());  // finishing does not stop it
    }
    std::set<int> frames;
    for (int run = 0; run < 40; ++run) {
        // Each run has its own seed, 1000 to 1039, so the draws differ between runs yet repeat
        // from one execution to the next.
        TestWorld w(1000 + run);
        auto* e = MakeEnemy(w, {0, 5}, [](TestEnemy& t) {
            t.executeOnAwake = false;
            // With randomExitTimeMax set, exitTime becomes the lower bound: 0.5 s to 1.5 s, or
            // frames 30 to 90, plus one for the resume.
            t.second.exitTime = 0.5f;
            t.second.randomExitTimeMax = 1.5f;
        });
        e->ExecuteState(S::SecondState);
        int frame = 0;
        // The cap ends the loop if the flag never rises; frame is then 200 and fails the upper
        // bound.
        while (!e->stateFinished && frame < 200) {
            w.StepFrames(1);
            ++frame;
        }
        EXPECT_GE(frame, 30);  // 0.5 s
        EXPECT_LE(frame, 91);  // 1.5 s, resumed on the frame that reaches it
        frames.insert(frame);
    }
    EXPECT_GT(frames.size(), 10u);  // spread, not one fixed time
}

TEST(EnemyStateMachine, RoutinesOfAReplacedStateFinishWhateverStateRunsThen) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5}, [](TestEnemy& t) { t.first.exitTime = 3; });  // fires at 3 s
    w.StepSeconds(1.5);
    e->ExecuteState(S::SlowFinishState);  // its own routine finishes 2 s after it starts: 3.5 s
    w.StepSeconds(0.5);
    e->ExecuteState(S::SecondState);
    // Now at 2.95 s, just before the first state's timer, although two other states have started
    // since.
    w.StepSeconds(0.95);
    EXPECT_FALSE(e->stateFinished);
    w.StepSeconds(0.1);  // the first state's exit timer fires into the second state
    EXPECT_TRUE(e->stateFinished);
    EXPECT_TRUE(e->CurrentStateIs<SecondState>());
    e->ExecuteState(S::SecondState);  // a fresh start clears the flag
    EXPECT_FALSE(e->stateFinished);
    // Now at 3.4 s; the next step reaches 3.5 s, when the slow state's routine, started at 1.5 s,
    // raises the flag again.
    w.StepSeconds(0.35);
    EXPECT_FALSE(e->stateFinished);
    w.StepSeconds(0.1);  // and the slow state's own routine does the same
    EXPECT_TRUE(e->stateFinished);
}

TEST(EnemyStateMachine, ExecutionDelayExitsTheOldStateAtOnceButKeepsUpdatingItUntilTheStart) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5}, [](TestEnemy& t) { t.second.executionDelay = 0.5f; });
    w.StepFrames(1);
    e->ExecuteState(S::SecondState);
    EXPECT_EQ(e->first.exits, 1);
    EXPECT_EQ(e->GetTimesStateExecuted(S::SecondState), 1);  // counted before the start
    // Taken after the exit has been counted, so any growth from here is an update of a state
    // already exited.
    const int updates = e->first.updates;
    // 0.4 s is inside the 0.5 s delay; the further 0.2 s passes it.
    w.StepSeconds(0.4);
    EXPECT_TRUE(e->CurrentStateIs<FirstState>());
    EXPECT_GT(e->first.updates, updates);
    w.StepSeconds(0.2);
    EXPECT_TRUE(e->CurrentStateIs<SecondState>());
    EXPECT_EQ(e->second.starts, 1);
}

TEST(EnemyStateMachine, AnEnemyDestroyedOrReplacedInsideItsOwnStatesUpdateEndsCleanly) {
    TestWorld w;
    auto* e = MakeEnemy(w, {0, 5});
    // The callback replaces the very state whose update is calling it, then destroys the owner, so
    // the enemy must cope with both before its update returns.
    e->first.onUpdate = [](EnemyGameObject& enemy) {
        static_cast<TestEnemy&>(enemy).ExecuteState(S::SecondState);  // drops the running state
        engine::Destroy(enemy.gameObject());
    };
    Ref<TestEnemy> ref = e;
    w.StepFrames(1);
    EXPECT_EQ(ref.Get(), nullptr);
    // Further frames give any leftover routine or callback the chance to touch the destroyed
    // enemy; getting through them is the check.
    w.StepFrames(2);
}
