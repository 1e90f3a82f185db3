/*
 * Cycles a boss through idle, a sideways crawl, a drop and a climb, each phase waiting for the one
 * before to set stateFinished. The update starts a phase's routine; after a short wait the routine
 * names the new phase and calls Move, which runs the one shared move state. A separate timer
 * launches webs whatever the phase, and a single glow announces both drops and webs. The thread is
 * detached on waking, so the routines place and stretch it by hand and it is destroyed separately.
 */
#include "game/bosses/spider/TheSpiderController.h"

#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/bosses/AttackWarning.h"
#include "engine/core/World.h"
#include "game/player/PlayerController.h"
#include "game/spells/SpellHolderController.h"
#include "game/ui/BossHealthBar.h"
#include "game/world/IFinalBossStateReporter.h"

namespace game {

using engine::Vector2;

void TheSpiderController::Describe(engine::ClassBuilder<TheSpiderController>& b) {
    EnemyGameObject::DescribeBase(b);
    b.Field("spiderState", &TheSpiderController::spiderState)
        .Field("moveToPositionStateData", &TheSpiderController::moveToPositionStateData)
        .Field("idleEnemyStateData", &TheSpiderController::idleEnemyStateData)
        .Field("spiderWeb", &TheSpiderController::spiderWeb)
        .Field("scaleSpeed", &TheSpiderController::scaleSpeed)
        .Field("rateLaunch", &TheSpiderController::rateLaunch)
        .Field("dropHeightAboveHero", &TheSpiderController::dropHeightAboveHero)
        .Field("hangAnimation", &TheSpiderController::hangAnimation)
        .Field("healthBar", &TheSpiderController::healthBar)
        .Field("bossName", &TheSpiderController::bossName)
        .Field("attackWarning", &TheSpiderController::attackWarning);
}

void TheSpiderController::OnEnemyAwake() {
    AddStateData(SpiderState::MoveToPositionState, &moveToPositionStateData);
    AddStateData(SpiderState::IdleEnemyState, &idleEnemyStateData);
    // The first web comes a full interval after waking: woken at 10 with a rate of 5, it launches
    // just after 15.
    timeLaunch = engine::Time::time() + rateLaunch;
    // Taken before the first move, as this height is both the goal of the climb and the zero point
    // of the thread's length.
    iniPosition = Vector2(transform()->position());
    engine::GameObject* thread = spiderWeb.Get();
    if (thread) initialSpiderWebScaleY = thread->transform()->localScale().y;
    // A guard still set from an earlier waking would keep the next phase from ever starting.
    nextPhaseStarted_ = false;
    dropComing_ = false;
    if (AttackWarning* warning = attackWarning.Get()) warning->Stop();
    spiderState = ExecuteState(SpiderState::IdleEnemyState);
    // The thread hangs from the ceiling, not from the spider.
    if (thread) thread->transform()->SetParent(nullptr, true);
    ShowHealthBar();
}

void TheSpiderController::ShowHealthBar() { BossHealthBar::ShowFor(*this, healthBar, bossName, shownHealthBar_); }

// Idle, crawl, drop, climb, idle again: each phase begins once the one before has finished.
void TheSpiderController::OnEnemyUpdate() {
    // During a routine's opening wait, spiderState and stateFinished still describe the finished
    // phase. Without the guard, each update in that wait would start another copy of the routine.
    if (stateFinished && !nextPhaseStarted_) {
        switch (spiderState) {
            case SpiderState::IdleEnemyState:
                nextPhaseStarted_ = true;
                StartRoutine(MoveX());
                break;
            case SpiderState::MoveX:
                nextPhaseStarted_ = true;
                StartRoutine(MoveDownY());
                break;
            case SpiderState::MoveDownY:
                nextPhaseStarted_ = true;
                StartRoutine(MoveUpY());
                break;
            case SpiderState::MoveUpY:
                // Idle has no opening wait, so it is entered directly and needs no guard.
                spiderState = ExecuteState(SpiderState::IdleEnemyState);
                break;
            default:
                break;
        }
    }
    if (timeLaunch < engine::Time::time()) {
        timeLaunch = engine::Time::time() + rateLaunch;
        if (SpellHolderController* holder = GetComponent<SpellHolderController>()) holder->Attack();
    }
    // Runs after the launch has moved timeLaunch on, so a web's glow ends in the update that
    // releases it, unless a drop is also coming.
    UpdateWarning();
}

// One glow for whatever is coming: a drop, from the start of its crawl to the bottom (the crawl
// may end at once, and the drop follows after only its own short wait), and each web, for a
// moment before it falls.
void TheSpiderController::UpdateWarning() {
    AttackWarning* warning = attackWarning.Get();
    if (!warning) return;
    const bool coming = dropComing_ || engine::Time::time() >= timeLaunch - WebWarningSeconds;
    if (coming && !warning->IsWarning()) warning->Warn(WarningMaxSeconds);
    if (!coming && warning->IsWarning()) warning->Stop();
}

// The frozen axis of the goal is the spider's own: the agent steers along the whole difference,
// so a goal off that axis would only slow the move down as it nears the goal.
void TheSpiderController::Move(bool vertical, Vector2 goal) {
    const Vector2 at(transform()->position());
    moveToPositionStateData.freezeX = vertical;
    moveToPositionStateData.freezeY = !vertical;
    // From (3, 8) with a goal of (7, 2), a vertical move heads for (3, 2) and a horizontal one for
    // (7, 8).
    moveToPositionStateData.targetPosition = vertical ? Vector2{at.x, goal.y} : Vector2{goal.x, at.y};
    // The result is not stored: spiderState keeps the phase set by the routine, which is how the
    // update tells the three moves apart.
    ExecuteState(SpiderState::MoveToPositionState);
    if (vertical && !hangAnimation.empty()) PlayEnemyAnimation(hangAnimation);
}

engine::Routine TheSpiderController::MoveX() {
    dropComing_ = true;
    UpdateWarning();
    co_await engine::WaitForSeconds(PhaseWaitSeconds);
    // The hero is looked up after the wait and not followed afterwards, so the crawl aims at where
    // he was when it began. Without a hero the goal is the spider's own place.
    PlayerController* hero = Player();
    const Vector2 goal = hero ? Vector2(hero->transform()->position()) : Vector2(transform()->position());
    // No co_await may come between here and Move: an update in between would see MoveX with the
    // idle pause's stateFinished still set and go straight on to the drop.
    spiderState = SpiderState::MoveX;
    nextPhaseStarted_ = false;
    Move(false, goal);
}

void TheSpiderController::StretchThread() {
    // A spider 2.5 units below its starting height gives a scale of 35.
    targetSpiderWebScaleY = ThreadScalePerUnit * std::fabs(transform()->position().y - iniPosition.y);
    if (engine::GameObject* thread = spiderWeb.Get()) thread->transform()->SetLocalScale({1, targetSpiderWebScaleY, 1});
}

engine::Routine TheSpiderController::MoveDownY() {
    // The crawl has moved the spider but not the detached thread, so the thread's top is brought
    // to where the drop begins.
    if (engine::GameObject* thread = spiderWeb.Get()) thread->transform()->SetPosition(transform()->position());
    co_await engine::WaitForSeconds(PhaseWaitSeconds);
    PlayerController* hero = Player();
    Vector2 goal = hero ? Vector2(hero->transform()->position()) : Vector2(transform()->position());
    if (hero) goal.y += dropHeightAboveHero;
    spiderState = SpiderState::MoveDownY;
    nextPhaseStarted_ = false;
    targetSpiderWebScaleY = ThreadScalePerUnit * std::fabs(goal.y - transform()->position().y);
    Move(true, goal);
    while (!stateFinished) {
        StretchThread();
        co_await engine::NextFrame{};
    }
}

engine::Routine TheSpiderController::MoveUpY() {
    dropComing_ = false;
    co_await engine::WaitForSeconds(BottomWaitSeconds);
    spiderState = SpiderState::MoveUpY;
    nextPhaseStarted_ = false;
    // Only the height of iniPosition counts in a vertical move. The spider climbs straight up from
    // where it dropped, and its next crawl starts there.
    Move(true, iniPosition);
    while (!stateFinished) {
        StretchThread();
        co_await engine::NextFrame{};
    }
}

void TheSpiderController::OnDie() {
    if (engine::GameObject* thread = spiderWeb.Get()) engine::Destroy(thread);
    engine::Log::Info("The Spider is destroyed");
    for (IFinalBossStateReporter* reporter : world().FindObjectsOfType<IFinalBossStateReporter>())
        reporter->FinalBossWasDestroyed();
    engine::Destroy(gameObject());
}

// The thread is the spider's own, though it hangs apart from it.
void TheSpiderController::OnDestroy() {
    // Covers a removal that does not go through OnDie, which would otherwise leave the detached
    // thread hanging.
    if (engine::GameObject* thread = spiderWeb.Get()) engine::Destroy(thread);
}

}  // namespace game
