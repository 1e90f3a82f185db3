/*
 * Drives an enemy by a state machine fed by its probes. Update lets the running state act first,
 * then turns the body and reads the probes, so the vision, attack-range and ladder flags a state
 * finds in its update come from an earlier frame. A state asked for by name goes through
 * ExecuteStateNamed and ExecuteState to ExecuteNewState, at once or after a delay, and a timer may
 * later raise stateFinished. Sleep stops the routines, and waking starts the state requested
 * meanwhile or the one interrupted. Damage ends in DeathCheck; after a death, Update runs no
 * state.
 */
#include "game/enemies/EnemyGameObject.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeindex>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameEnums.h"
#include "game/enemies/EnemyAgentPlatformer2D.h"
#include "game/player/PlayerController.h"

namespace game {

using engine::Log;
using engine::Vector2;
using engine::Vector3;

namespace {
// Critically damped smoothing towards a target (the tilt of the look-at).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // The polynomial stands in for exp(x), so e is close to exp(-x). With smoothTime 0.5 and dt
    // 0.1, omega is 4, x is 0.4 and e about 0.67: roughly two thirds of the gap survives a step
    // that starts at rest, before the velocity term.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step went past the target, from either side: a target above with a result
    // higher still, or a target not above with a result at or below it. The value is then pinned
    // to the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        // The result now equals the target, so the velocity becomes zero either way; the test on
        // dt only avoids a division by zero in a frame without time.
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}
// Compared exactly, without tolerance: only with no rotation and unit scale can FoldProbes add up
// local positions instead of multiplying transforms.
bool Unturned(const engine::Transform& t) {
    const engine::Quaternion q = t.localRotation();
    return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1 && t.localScale() == Vector3{1, 1, 1};
}
// Compares the vectors themselves, length included: (2, 0) does not match right. The limit is on
// the squared difference, so components may differ by about 0.00001.
bool SameDirection(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
// An empty probe field counts as not touching, so callers need no check of their own.
bool Touches(const engine::Ref<LayerChecker>& probe) {
    LayerChecker* p = probe.Get();
    return p && p->isTouching();
}
}  // namespace

EnemyAgentPlatformer2D* EnemyGameObject::GetEnemyAgent() const { return enemyAgent.Get(); }
WayPointManager* EnemyGameObject::GetWayPointManager() const { return wayPointManager.Get(); }
PlayerController* EnemyGameObject::Player() const { return playerController.Get(); }

// ---------------------------------------------------------------- life cycle

void EnemyGameObject::AwakeEnemy() {
    // ActivateEnemy calls this method again on the first waking, so the folding is kept to a
    // single run by its own flag.
    if (!madeOnce_) {
        madeOnce_ = true;
        if (foldsProbes_) FoldProbes();
    }
    // The placed angles become the wanted ones; without this the first ApplyRotation would turn
    // the enemy to whatever rotation held before.
    rotation = transform()->localEulerAngles();
    active = true;
    collider2D = GetComponent<engine::Collider2D>();
    enemyAgent = GetComponent<EnemyAgentPlatformer2D>();
    if (EnemyAgentPlatformer2D* agent = enemyAgent.Get()) agent->InitializeAgent(this);
    enemyIsDied = false;
    for (auto& weakPoint : weakPointControllers)
        if (WeakPointController* w = weakPoint.Get()) w->weakPoint = static_cast<IWeakPoint*>(this);
    enemyVisionState = EnemyVisionState::PlayerIsOutOfSight;
    currentEnemyState.reset();
    playerIsInVisionRange = false;
    spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    damageController = gameObject()->GetComponentInChildren<DamageController>(true);
    playerController = PlayerController::instance();
    if (AnimatorController* animator = gameCharacterAnimator.Get())
        animator->Initialize(static_cast<IAnimatorController*>(this));
    // ApplyRotation touches the probes only when the side changes. Starting from "right" makes an
    // enemy placed facing left mirror them now.
    probesFacingLeft_ = false;
    ApplyRotation();
    OnEnemyAwake();
}

void EnemyGameObject::Update() {
    // An inactive or dead enemy lets go of its state here. The move empties currentEnemyState, so
    // OnStateExit runs once and not again on the following frames.
    if (!active || enemyIsDied || waitExecuteNewState) {
        if (std::shared_ptr<EnemyState> running = std::move(currentEnemyState)) running->OnStateExit();
        return;
    }
    // Held for the call: the state may replace itself (or the enemy go) inside its update.
    if (std::shared_ptr<EnemyState> running = currentEnemyState) running->OnStateUpdate();
    // Needs both feet; with either probe missing, enemyIsOnGround keeps the value it had.
    if (footCheckerA.Get() && footCheckerB.Get()) enemyIsOnGround = Touches(footCheckerA) || Touches(footCheckerB);
    // The order matters: the look-at sets the wanted angles, ApplyRotation turns the body and
    // mirrors the probes, and only then are the senses read, from the side the enemy now faces.
    UpdateLookAt();
    ApplyRotation();
    CheckVision();
    CheckAttackRange();
    OnEnemyUpdate();
    CheckLadder();
}

void EnemyGameObject::OnCollisionEnter2D(const engine::Contact2D& contact) {
    // Only the flag changes here; unpausing the animation and restarting a held or interrupted
    // state are left to ActivateEnemy.
    if (contact.otherTag == engine::EnumName(TagId::Player)) active = true;
}

void EnemyGameObject::ActivateEnemy() {
    Trace("ActivateEnemy ");
    if (AnimatorController* animator = gameCharacterAnimator.Get()) animator->UnpauseAnimation();
    // focusFistTime stays false until the first call has passed, so the full set-up below runs on
    // the first waking and later ones keep the enemy's fields.
    const bool firstWaking = !focusFistTime;
    const bool wasAsleep = asleep_;
    asleep_ = false;
    if (firstWaking) AwakeEnemy();
    // Must be true before ExecuteState below, which merely stores a state while the enemy is
    // inactive.
    active = true;
    focusFistTime = true;
    // A request made while asleep is the enemy's latest wish: dropping it would leave an enemy
    // whose rule waits for a finish standing with no state at all.
    if (requestedAsleep_ && previousState) {
        requestedAsleep_ = false;
        ExecuteState(previousState);
    } else if (wasAsleep && !firstWaking) {
        // Not on the first waking, when AwakeEnemy has just set the enemy up and OnEnemyAwake has
        // had its chance to choose a state.
        ResumeState();
    }
}

// The sleep stops every routine: the exit timer of the running state, the deferred start of
// the next, the ends of the stand-bys and of the probe pauses. None of them may be left half
// done, or a woken enemy waits for ever for a finish or a rest that never ends.
void EnemyGameObject::DesactivateEnemy() {
    if (EnemyAgentPlatformer2D* agent = enemyAgent.Get()) agent->StopAgent();
    StopAllRoutines();
    // The routines that would have taken these names out were just stopped; a name left here would
    // make ExecuteStateNamed refuse that state from then on.
    standByEnemyStates.clear();
    canCheckBlock = true;
    canCheckWall = true;
    asleep_ = true;
    if (AnimatorController* animator = gameCharacterAnimator.Get()) animator->PauseAnimation();
    // An enemy that has never been woken is spared: only one that was awake before is destroyed on
    // leaving the scene.
    if (focusFistTime && destroyOutOfScene) engine::Destroy(gameObject());
    OnEnemySleep();
    // Cleared last, so OnEnemySleep still finds the enemy active. The next Update then exits the
    // running state, while resumeState_ keeps it for the waking.
    active = false;
}

// The state the enemy was in (or about to start) when it fell asleep, started afresh: its
// rule reads the same state again, with its timers running from now. A resumption, not a new
// choice, so the count of executions stays.
void EnemyGameObject::ResumeState() {
    std::shared_ptr<EnemyState> last = std::move(resumeState_);
    if (!last) return;
    // A new object of the same class, so nothing the old one counted or remembered carries over;
    // only its data is handed on.
    std::shared_ptr<EnemyState> fresh = GetInstance(std::string(last->ClassName()));
    if (!fresh) return;
    fresh->SetEnemyGameObject(this);
    fresh->SetEnemyStateData(last->GetEnemyStateData());
    // When the waking comes before an Update has let the old state go, it still gets its exit
    // here, ahead of the new start.
    if (std::shared_ptr<EnemyState> running = std::move(currentEnemyState)) running->OnStateExit();
    stateFinished = false;
    currentStateName = fresh->ClassName();
    // Goes round ExecuteState on purpose: CanExecuteState is not asked, executionDelay is not
    // waited for and timesExecutedState is not raised.
    ExecuteNewState(std::move(fresh));
}

// A probe authored as an object of its own (a transform and the probe, under a plain holder
// such as "Probes") moves onto the enemy's own object at the same offset: the same queries
// from the same points, without an object and a transform or two per probe to keep and walk
// through on every query. Only the enemy's own probes, read once when it is made; a probe
// under a turned or scaled holder stays where it is.
void EnemyGameObject::FoldProbes() {
    engine::GameObject* self = gameObject();
    // Pointers to the fields, not copies, so that a fold can redirect the field itself to the new
    // probe.
    std::vector<engine::Ref<LayerChecker>*> slots = {
        &playerVisionChecker, &attackRangeChecker, &groundCheckerA, &groundCheckerB, &footCheckerA,    &footCheckerB,
        &wallCheckerA,        &wallCheckerB,       &blockCheckerA,  &blockCheckerB,  &ladderCheckerUp, &ladderCheckerDown};
    OwnProbes(slots);
    std::vector<std::pair<LayerChecker*, LayerChecker*>> moved;  // authored probe, its folded twin
    std::vector<engine::GameObject*> holders;
    for (engine::Ref<LayerChecker>* slot : slots) {
        LayerChecker* probe = slot->Get();
        if (!probe || probe->gameObject() == self) continue;
        // Looks for a probe already folded through an earlier field, so that both fields end on
        // the same twin instead of getting one each.
        auto done = std::find_if(moved.begin(), moved.end(), [&](const auto& m) { return m.first == probe; });
        if (done != moved.end()) {
            *slot = done->second;  // one probe behind two fields (a wall probe that also blocks)
            continue;
        }
        engine::GameObject* own = probe->gameObject();
        // Only a childless, active object holding exactly a transform and an enabled probe
        // qualifies. The object is destroyed afterwards, so anything else on it would be lost, and
        // a switched-off probe would come back on.
        if (own->transform()->childCount() > 0 || own->GetComponents<engine::Component>().size() != 2 ||
            !own->activeSelf() || !probe->enabled())
            continue;
        // The offset from the enemy: the sum of local positions up a chain of plain holders,
        // which is what the chain of transforms would have made of it.
        Vector3 offset = own->transform()->localPosition();
        const engine::Transform* up = own->transform()->parent();
        bool plain = Unturned(*own->transform());
        // Climbs until it meets the enemy's own transform. A probe at (0.5, 0) in a holder at (0,
        // -1) ends with the offset (0.5, -1). A turned, scaled or inactive holder ends the climb
        // early.
        for (; plain && up && up != transform(); up = up->parent()) {
            plain = Unturned(*up) && up->gameObject()->activeSelf();
            offset = offset + up->localPosition();
        }
        // Reaching the root without meeting the enemy means the probe hangs elsewhere. A depth is
        // refused because the folded offset carries only x and y.
        if (!plain || up != transform() || offset.z != 0) continue;
        auto* folded = self->AddComponent<LayerChecker>();
        folded->colorRange = probe->colorRange;
        folded->layerCheckerType = probe->layerCheckerType;
        folded->targetLayerMask = probe->targetLayerMask;
        folded->angle = probe->angle;
        folded->direction = probe->direction;
        folded->distance = probe->distance;
        folded->size = probe->size;
        folded->offset = {offset.x, offset.y};
        moved.emplace_back(probe, folded);
        *slot = folded;
        // Destroyed only after the loop: a later field may still point at this probe and must be
        // able to read it to find its twin.
        holders.push_back(own);
    }
    // The emptied objects go, and a holder left with nothing in it after them.
    for (engine::GameObject* own : holders) {
        // Read before the Destroy call, while the object is sure to have its parent.
        engine::Transform* holder = own->transform()->parent();
        engine::Destroy(own);
        // A holder with any component beyond its transform has a purpose of its own and stays, as
        // does the enemy itself.
        if (!holder || holder == transform() || holder->gameObject()->GetComponents<engine::Component>().size() != 1)
            continue;
        const auto& children = holder->children();
        // Destroyed children may still be listed, so they are counted as gone. With three probes
        // in a holder, the first two passes find a living child and the third removes the holder.
        if (std::all_of(children.begin(), children.end(), [](engine::Transform* c) { return c->gameObject()->IsDestroying(); }))
            engine::Destroy(holder->gameObject());
    }
}

void EnemyGameObject::EnableCollision() {
    if (engine::Collider2D* c = collider2D.Get()) c->SetEnabled(true);
}

void EnemyGameObject::DisableCollision() {
    if (engine::Collider2D* c = collider2D.Get()) c->SetEnabled(false);
}

void EnemyGameObject::PlayEnemyAnimation(AnimationId animationId) {
    if (AnimatorController* animator = gameCharacterAnimator.Get()) animator->PlayAnimation(animationId);
}

void EnemyGameObject::PlayEnemyAnimation(const engine::AnimationClipRef& clip) {
    if (clip.empty()) return;
    // A clip path may name a clip inside a file after a '#': "Bat#Fly" plays "Fly", while a path
    // without the sign is passed on whole.
    const std::size_t hash = clip.path.str().find('#');
    if (AnimatorController* animator = gameCharacterAnimator.Get())
        animator->PlayAnimation(hash == std::string::npos ? clip.path.str() : clip.path.str().substr(hash + 1));
}

// ---------------------------------------------------------------- the state machine

std::shared_ptr<EnemyState> EnemyGameObject::GetInstance(const std::string& strFullyQualifiedName) {
    return engine::TypeRegistry::Global().CreatePlain<EnemyState>(strFullyQualifiedName);
}

// Each check that fails logs the reason and returns before ExecuteState, so a refused request
// leaves the running state as it was.
void EnemyGameObject::ExecuteStateNamed(std::string_view stateName) {
    const std::string_view name = stateName;  // a member's name: kept for the whole run
    Trace("TRYING Executing  ", name);
    if (EnemyStateIsInStandBy(name)) {
        Log::Error("STATE IS IN STANDBY ", name, " (enemy ", gameObject()->name, ")");
        return;
    }
    auto data = statesData.find(name);
    if (data == statesData.end()) {
        Log::Error("Error ", name, "DATA Not Found!!! YOU NEED TO ADD  ", name, "Data", " (enemy ", gameObject()->name, ")");
        return;
    }
    if (!data->second) {
        Log::Error("Error ", name, "Data IS NULL ", " (enemy ", gameObject()->name, ")");
        return;
    }
    const engine::ClassInfo* info = engine::TypeRegistry::Global().Find(name);
    if (!info || info->kind != engine::ClassKind::Plain) {
        Log::Error("Error CLASS NOT FOUND ->", name, " (enemy ", gameObject()->name, ")");
        Trace("we need to add the state ", name);
        return;
    }
    // Made from the class just found, rather than looked up again by name (GetInstance).
    std::shared_ptr<EnemyState> state;
    // The cast below is unchecked, so the root type is compared first. A plain class of another
    // family leaves state empty and ends in the error that follows.
    if (info->plainRoot == std::type_index(typeid(EnemyState)))
        state = std::static_pointer_cast<EnemyState>(info->createPlain());
    if (!state) {
        Log::Error("Error CLASS is not A EnemyState ->", name, " (enemy ", gameObject()->name, ")");
        Trace("we need to add the state ", name);
        return;
    }
    // Owner and data go in before ExecuteState, which asks CanExecuteState and reads the delay
    // from the data.
    state->SetEnemyGameObject(this);
    state->SetEnemyStateData(data->second);
    ExecuteState(std::move(state));
    Trace("EXECUTING  ", name);
}

void EnemyGameObject::ExecuteState(std::shared_ptr<EnemyState> enemyState) {
    if (!enemyState) return;
    // Each way out below clears this again; left true, it would make Update drop the current state
    // and skip everything else.
    waitExecuteNewState = true;
    if (!active) {
        Trace("enemy is inactive");
        // Kept for ActivateEnemy instead of being started. A later request while inactive
        // overwrites it, so the last one wins.
        previousState = std::move(enemyState);
        requestedAsleep_ = true;
        waitExecuteNewState = false;
        return;
    }
    // A state that declines leaves the running one, its count and stateFinished untouched.
    if (!enemyState->CanExecuteState()) {
        waitExecuteNewState = false;
        return;
    }
    stateFinished = false;
    // Noted before any delay, so an enemy that falls asleep while waiting for the start resumes
    // the state it was about to enter.
    resumeState_ = enemyState;
    Trace("ExecuteState time ", world().time());
    currentStateName = enemyState->ClassName();  // kept for the run by the state classes
    // Counted on acceptance, not on start: a state whose delayed start is cut off by sleep or
    // death has still been counted.
    ++timesExecutedState[currentStateName];
    // Held for the call: the exit may execute another state.
    if (std::shared_ptr<EnemyState> running = currentEnemyState) running->OnStateExit();
    EnemyStateData* data = enemyState->GetEnemyStateData();
    if (data && data->executionDelay > 0) {
        StartRoutine(_DeferredStart(std::move(enemyState), data->executionDelay));
    } else {
        ExecuteNewState(std::move(enemyState));
    }
    waitExecuteNewState = false;
}

// Takes the pointer by value so the routine itself keeps the state alive through the wait.
// StopAllRoutines, at sleep or death, cancels the start.
engine::Routine EnemyGameObject::_DeferredStart(std::shared_ptr<EnemyState> state, float delay) {
    co_await engine::WaitForSeconds(delay);
    ExecuteNewState(std::move(state));
}

void EnemyGameObject::ExecuteNewState(std::shared_ptr<EnemyState> state) {
    requestedAsleep_ = false;
    // Set before OnStateStart, so the state is already the current one while its start runs.
    currentEnemyState = state;
    state->OnStateStart();
    // Obstacle pauses do not carry over from the state before: both checks are switched on again
    // here.
    canCheckBlock = true;
    canCheckWall = true;
    EnemyStateData* data = state->GetEnemyStateData();
    if (data) {
        if (!data->startAnimation.empty()) {
            Trace("START ANIMATION: ", data->startAnimation.path);
            PlayEnemyAnimation(data->startAnimation);
        }
        Trace("this.currentEnemyState.GetEnemyStateData().exitTime ", data->exitTime);
        // A positive maximum draws the time between exitTime and itself: 1 and 3 give a wait
        // within 1 to 3 seconds. With no maximum, exitTime is used as it stands, and with both at
        // zero no timer starts, so the finish must come from elsewhere.
        if (data->randomExitTimeMax > 0) {
            StartRoutine(ExitState(engine::Random::Range(data->exitTime, data->randomExitTimeMax)));
        } else if (data->exitTime > 0) {
            StartRoutine(ExitState(data->exitTime));
        }
        if (!data->initialSfxState.empty())
            if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(data->initialSfxState);
    }
    // Holds the state just started, not the one before it. ActivateEnemy therefore starts it again
    // only when requestedAsleep_ marks it as a request made while inactive.
    previousState = std::move(state);
}

engine::Routine EnemyGameObject::ExitState(float exitTime) {
    Trace("EXIT STATE FALSE");
    co_await engine::WaitForSeconds(exitTime);
    // Only the flag is raised: the state stays current and goes on being updated until something
    // replaces it.
    stateFinished = true;
    Trace("EXIT STATE true ");
}

bool EnemyGameObject::EnemyStateIsInStandBy(std::string_view stateName) const {
    return std::find(standByEnemyStates.begin(), standByEnemyStates.end(), stateName) != standByEnemyStates.end();
}

void EnemyGameObject::PutEnemyStateInStanBy(const std::string& enemyState, float duration) {
    StartRoutine(_StandBy(enemyState, duration));
}

// The name is copied into the routine because the caller's string may be gone when the wait ends.
// Names may be listed twice, and each ending takes out one: pauses of 2 and 5 seconds begun
// together block the state for 5.
engine::Routine EnemyGameObject::_StandBy(std::string name, float duration) {
    standByEnemyStates.push_back(name);
    co_await engine::WaitForSeconds(duration);
    auto it = std::find(standByEnemyStates.begin(), standByEnemyStates.end(), name);
    if (it == standByEnemyStates.end()) {
        Log::Error("stand by error ", name, " is no longer in stand-by (enemy ", gameObject()->name, ")");
    } else {
        standByEnemyStates.erase(it);
    }
}

// ---------------------------------------------------------------- senses

void EnemyGameObject::CheckVision() {
    // On a usual approach, the first frame of sight sets PlayerWasSpoted and calls its hook, the
    // next moves on to PlayerIsInVisionRange, and the first frame without sight after that calls
    // PlayerIsOutOfSight. The hooks thus fire on changes, not on every frame.
    if (!playerVisionChecker.Get()) return;
    playerIsInVisionRange = Touches(playerVisionChecker);
    if (playerIsInVisionRange && enemyVisionState == EnemyVisionState::PlayerWasSpoted) {
        enemyVisionState = EnemyVisionState::PlayerIsInVisionRange;
    } else if (playerIsInVisionRange && enemyVisionState == EnemyVisionState::PlayerIsOutOfSight) {
        enemyVisionState = EnemyVisionState::PlayerWasSpoted;
        PlayerWasSpoted();
    } else if (!playerIsInVisionRange && enemyVisionState == EnemyVisionState::PlayerIsInVisionRange) {
        enemyVisionState = EnemyVisionState::PlayerIsOutOfSight;
        PlayerIsOutOfSight();
    }
}

void EnemyGameObject::CheckAttackRange() {
    if (attackRangeChecker.Get()) playerIsInAttackRange = Touches(attackRangeChecker);
}

void EnemyGameObject::CheckLadder() {
    if (ladderCheckerUp.Get() && ladderCheckerDown.Get())
        enemyIsTouchingLadder = Touches(ladderCheckerDown) || Touches(ladderCheckerUp);
}

Vector2 EnemyGameObject::GetLadderPosition() const {
    // The lower probe is asked first, so it decides when both touch. Without a ladder the result
    // is the zero vector, which cannot be told from a ladder at the origin.
    for (const auto* probe : {&ladderCheckerDown, &ladderCheckerUp}) {
        LayerChecker* p = probe->Get();
        if (p && p->isTouching())
            if (engine::GameObject* ladder = p->GetCollisionObject()) return ladder->transform()->position();
    }
    return {};
}

bool EnemyGameObject::PlayerIsUpper() {
    PlayerController* hero = Player();
    if (!hero) return false;
    // The sign is dropped: a hero far enough below counts just as one above does.
    yMinusPlayer = std::fabs(transform()->position().y - hero->transform()->position().y);
    playerIsUpper = yMinusPlayer >= PlayerUpperDistance;
    return playerIsUpper;
}

bool EnemyGameObject::IsAlmostInSameVertical() const {
    PlayerController* hero = Player();
    if (!hero) return false;
    return std::fabs(transform()->position().y - hero->transform()->position().y) <= SameVerticalDistance;
}

// Points from the hero to the enemy and is not normalized: enemy at (5, 1) and hero at (2, 1) give
// (3, 0). GetDirectionToPlayer turns it round to (-3, 0).
Vector2 EnemyGameObject::DistanceToPlayer() const {
    PlayerController* hero = Player();
    if (!hero) return {};
    return Vector2(transform()->position()) - Vector2(hero->transform()->position());
}

Vector2 EnemyGameObject::GetDirectionToPlayer() const { return -DistanceToPlayer(); }

Vector2 EnemyGameObject::MoveDirectionSign() const {
    EnemyAgentPlatformer2D* agent = enemyAgent.Get();
    return agent ? agent->GetMoveDirectionSign() : Vector2{};
}

LayerChecker* EnemyGameObject::ProbeOfMovement(const engine::Ref<LayerChecker>& a, const engine::Ref<LayerChecker>& b) {
    Vector2 d = MoveDirectionSign();
    const bool moving = d.x != 0 || d.y != 0;
    // Probe A serves only an enemy moving left while facing right, that is backing away. Moving
    // left while facing left gives d.x = -1 and a looking direction of -1, so B is used, mirrored
    // to that side by ApplyRotation. Standing still also gives B.
    if (moving && d.x != GetLookingDirection() && d.x < 0) return a.Get();
    return b.Get();
}

bool EnemyGameObject::IsGoingToFall() {
    LayerChecker* probe = ProbeOfMovement(groundCheckerA, groundCheckerB);
    // An enemy without the chosen ground probe is never reported as about to fall.
    return probe && !probe->isTouching();
}

bool EnemyGameObject::IsTouchingAWall() {
    if (!canCheckWall) return false;
    agentDirection = MoveDirectionSign();
    LayerChecker* probe = ProbeOfMovement(wallCheckerA, wallCheckerB);
    // Shared with WayIsBlocked, so the field holds the answer of whichever check ran last; a
    // paused check returns false and leaves it alone.
    wayIsBlocked = probe && probe->isTouching();
    return wayIsBlocked;
}

bool EnemyGameObject::WayIsBlocked() {
    if (!canCheckBlock) return false;
    agentDirection = MoveDirectionSign();
    LayerChecker* probe = ProbeOfMovement(blockCheckerA, blockCheckerB);
    wayIsBlocked = probe && probe->isTouching();
    return wayIsBlocked;
}

void EnemyGameObject::PutWayBlockedStandBy(float duration) { StartRoutine(_GuardStandBy(&canCheckBlock, duration)); }
void EnemyGameObject::PutCheckWallStandBy(float duration) { StartRoutine(_GuardStandBy(&canCheckWall, duration)); }

engine::Routine EnemyGameObject::_GuardStandBy(bool* guard, float duration) {
    // The guard is a field of this component, which the routine cannot outlive.
    *guard = false;
    // ExecuteNewState and DesactivateEnemy may switch the guard on again before this wait is over.
    co_await engine::WaitForSeconds(duration);
    *guard = true;
}

// ---------------------------------------------------------------- facing

bool EnemyGameObject::LookingRightFromTransform() const {
    // Only a half turn about y counts as left. The angle is wrapped first, so -180 becomes 180 and
    // is still left; 0 and every other angle count as right.
    return std::fabs(engine::Mathf::Repeat360(transform()->localEulerAngles().y) - 180.0f) > 1e-3f;
}

void EnemyGameObject::ApplyRotation() {
    if (!(transform()->localEulerAngles() == rotation)) transform()->SetLocalEulerAngles(rotation);
    const bool left = !LookingRightFromTransform();
    // The twelve probe fields are walked only when the side has changed, not on every frame.
    if (left == probesFacingLeft_) return;
    probesFacingLeft_ = left;
    for (const auto* probe : {&groundCheckerA, &groundCheckerB, &footCheckerA, &footCheckerB, &wallCheckerA,
                              &wallCheckerB, &blockCheckerA, &blockCheckerB, &ladderCheckerUp, &ladderCheckerDown,
                              &playerVisionChecker, &attackRangeChecker})
        if (LayerChecker* p = probe->Get()) p->mirrored = left;
}

void EnemyGameObject::UpdateLookAt() {
    if (canRotateLookAt) {
        const float dt = world().deltaTime();
        currentRotatationLookAt.x =
            SmoothDamp(currentRotatationLookAt.x, targetRotationLookAt.x, rotationLookRef.x, LookAtSmoothTime, dt);
        currentRotatationLookAt.y =
            SmoothDamp(currentRotatationLookAt.y, targetRotationLookAt.y, rotationLookRef.y, LookAtSmoothTime, dt);
        // The x of the look-at pair is the tilt in degrees, and it is applied about z, the axis
        // that turns a sprite within the picture.
        rotation.z = currentRotatationLookAt.x;
    }
    // A followed target decides the side anew each frame and so overrides what SetLookAt chose;
    // SetLookAtPosition drops the target for that reason.
    if (engine::Transform* target = targetLookAt.Get())
        rotation.y = target->position().x - transform()->position().x >= 0 ? 0.0f : 180.0f;
}

// Accepts only unit right or left; for other directions the wanted angle stays. Applied at once,
// so a probe query later in the same frame already looks the new way.
void EnemyGameObject::SetLookAt(Vector2 direction) {
    if (SameDirection(direction, Vector2::right())) {
        rotation.y = 0;
    } else if (SameDirection(direction, Vector2::left())) {
        rotation.y = 180;
    }
    ApplyRotation();
}

void EnemyGameObject::SetLookAtPosition(Vector2 point) {
    Vector2 v = point - Vector2(transform()->position());
    targetLookAt.Reset();
    if (canRotateLookAt) {
        float a = std::atan2(v.y, v.x) * 57.29578f;
        // The half turn about y below mirrors the sprite, so the tilt is measured from the side it
        // faces: for (-1, 1) the angle 135 becomes 45. The factor above turns radians into
        // degrees.
        if (a > 90) a = 180 - a;
        targetRotationLookAt = {a, 0};
    }
    rotation.y = v.Normalized().x >= 0 ? 0.0f : 180.0f;
}

bool EnemyGameObject::GetIsLookingRight() {
    isLookingRight = LookingRightFromTransform();
    return isLookingRight;
}

float EnemyGameObject::GetLookingDirection() {
    lookingDirection = LookingRightFromTransform() ? 1 : -1;
    return static_cast<float>(lookingDirection);
}

void EnemyGameObject::HandleLooking() { SetLookAt(GetIsLookingRight() ? Vector2::left() : Vector2::right()); }

// Flips by scale, not by rotation: the wanted angles, the probes' mirrored flags and
// GetIsLookingRight do not follow. A hero at exactly the same x gives the left side.
void EnemyGameObject::LookAtPlayer() {
    PlayerController* hero = Player();
    if (!hero) return;
    const bool right = hero->transform()->position().x - transform()->position().x > 0;
    transform()->SetLocalScale({right ? 1.0f : -1.0f, 1, 1});
}

// ---------------------------------------------------------------- health

void EnemyGameObject::TakeDamage(float damagePoints) {
    if (enemyIsDeffending) {
        if (!deffeseSfx.empty())
            if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(deffeseSfx);
        if (DamageFeedbackEffect* feedback = damageFeedbackEffect.Get()) feedback->PlayDeffenseDamageEffect();
    }
    // A parried blow has had its sound and flash above and costs no health. With delegateHealth
    // set, health is lost only through a direct call of TakeDamageDelegated or
    // WeakPointTakeDamage.
    if (isGod || delegateHealth || enemyIsDeffending) return;
    TakeDamageDelegated(damagePoints);
}

// Once dead, health stays at zero: the blows that follow change nothing.
void EnemyGameObject::TakeDamageDelegated(float damagePoints) {
    if (isGod || enemyIsDied) return;
    if (DamageFeedbackEffect* feedback = damageFeedbackEffect.Get()) feedback->PlayDamageEffect();
    health -= damagePoints;
    // Runs after the subtraction and before DeathCheck, so the hook may find health at or below
    // zero with the enemy not yet marked dead.
    OnTakeDamage();
    if (health > 0)
        if (DamageFeedbackEffect* feedback = damageFeedbackEffect.Get()) feedback->ShakeSprite(takingDamageDuration);
    DeathCheck();
}

// Does not ask isGod, delegateHealth or enemyIsDeffending, and gives no flash, shake or
// OnTakeDamage call; only a dead enemy is exempt.
void EnemyGameObject::WeakPointTakeDamage(float damagePoints) {
    if (enemyIsDied) return;
    health -= damagePoints;
    DeathCheck();
}

void EnemyGameObject::ShakeFeedback(float speed, float duration) {
    if (DamageFeedbackEffect* feedback = damageFeedbackEffect.Get()) feedback->ShakeSprite(speed, duration);
}

void EnemyGameObject::DeathCheck() {
    if (health > 0 || enemyIsDied) return;
    health = 0;
    if (engine::GameObject* corpse = MakeCorpse()) {
        corpse->SetActive(true);
        // Taken out of any parent, so that the corpse does not depend on the enemy's object
        // staying.
        corpse->transform()->SetParent(nullptr, true);
    }
    if (!dieEffect.empty())
        // Upright: a flat sprite turned a quarter about x would be drawn edge-on, that is not at all.
        engine::Resources::Instantiate(dieEffect.path, transform()->position() + Vector3{0, DieEffectRaise, 0});
    // Set before OnDie, so damage dealt from inside it is ignored and death cannot run twice. The
    // routines are stopped before it too, which spares those that OnDie itself starts.
    enemyIsDied = true;
    StopAllRoutines();
    OnDie();
}

}  // namespace game
