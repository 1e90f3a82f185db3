#pragma once
// The base of every enemy and boss: a name-driven state machine over behaviour objects
// (EnemyState), the senses through probes, facing, health, damage and death. A concrete
// enemy registers one record per behaviour and picks transitions in OnEnemyUpdate.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/DamageController.h"
#include "game/combat/ICombatTarget.h"
#include "game/combat/IDamageDelegator.h"
#include "game/combat/IWeakPoint.h"
#include "game/combat/WeakPointController.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/DamageFeedbackEffect.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStateData.h"
#include "game/enemies/EnemyType.h"
#include "game/enemies/WayPointManager.h"
#include "game/enemies/IEnemyActivator.h"
#include "game/enemies/NameMap.h"
#include "game/player/AnimationId.h"
#include "game/player/AnimatorController.h"
#include "game/player/LayerChecker.h"

namespace game {

// Declared by name only, since the Refs and pointers in this header need no more. Code that calls
// methods on the result of GetEnemyAgent or Player has to include the full header itself.
class EnemyAgentPlatformer2D;
class PlayerController;

class EnemyGameObject : public engine::Component,
                        public ICombatTarget,
                        public IAnimatorController,
                        public IWeakPoint,
                        public IEnemyActivator,
                        public IDamageDelegator,
                        public engine::ICollisionListener {
public:
    // Zero is the spotted value, so a zero-initialised variable of this type would read as
    // spotted. That is why the enemyVisionState field is set to PlayerIsOutOfSight explicitly.
    NIGHTSPIRE_NESTED_ENUM(EnemyVisionState, int, PlayerWasSpoted = 0, PlayerIsInVisionRange = 1, PlayerIsOutOfSight = 2)

    static constexpr float PlayerUpperDistance = 2;
    static constexpr float SameVerticalDistance = 0.1f;
    static constexpr float LookAtSmoothTime = 0.3f;
    static constexpr float DieEffectRaise = 0.4f;

    // Concrete enemies describe these first: `EnemyGameObject::DescribeBase(b);`.
    template <typename T>
    static void DescribeBase(engine::ClassBuilder<T>& b) {
        using E = EnemyGameObject;
        // Just the fields named here enter the description; others, such as isGod or
        // lookingDirection, are run-time state that begins at its default below. A new tunable
        // field needs both its declaration and a line in this chain.
        b.Field("destroyOutOfScene", &E::destroyOutOfScene)
            .Field("enemyType", &E::enemyType)
            .Field("combatWeapon", &E::combatWeapon)
            .Field("blinkEffect", &E::blinkEffect)
            .Field("takingDamageDuration", &E::takingDamageDuration)
            .Field("weakPointControllers", &E::weakPointControllers)
            .Field("delegateHealth", &E::delegateHealth)
            .Field("health", &E::health)
            .Field("spriteDead", &E::spriteDead)
            .Field("dieEffect", &E::dieEffect)
            .Field("damageFeedbackEffect", &E::damageFeedbackEffect)
            .Field("wayPointManager", &E::wayPointManager)
            .Field("playerVisionChecker", &E::playerVisionChecker)
            .Field("attackRangeChecker", &E::attackRangeChecker)
            .Field("gameCharacterAnimator", &E::gameCharacterAnimator)
            .Field("groundCheckerA", &E::groundCheckerA)
            .Field("groundCheckerB", &E::groundCheckerB)
            .Field("footCheckerA", &E::footCheckerA)
            .Field("footCheckerB", &E::footCheckerB)
            .Field("wallCheckerA", &E::wallCheckerA)
            .Field("wallCheckerB", &E::wallCheckerB)
            .Field("blockCheckerA", &E::blockCheckerA)
            .Field("blockCheckerB", &E::blockCheckerB)
            .Field("ladderCheckerUp", &E::ladderCheckerUp)
            .Field("ladderCheckerDown", &E::ladderCheckerDown)
            .Field("canRotateLookAt", &E::canRotateLookAt)
            .Field("deffeseSfx", &E::deffeseSfx);
    }

    // ---- fields: the declared order is the schema's (DescribeBase); here they are grouped by
    // size, the flags together, since every enemy of a floor carries all of them.
    engine::Vector3 rotation{};
    float yMinusPlayer = 0;
    int lookingDirection = 1;
    engine::Vector2 agentDirection{};
    EnemyType enemyType = EnemyType::Terrestial;
    float takingDamageDuration = 0.2f;
    float health = 2;
    EnemyVisionState enemyVisionState = EnemyVisionState::PlayerIsOutOfSight;
    engine::Vector2 currentRotatationLookAt{}, targetRotationLookAt{}, rotationLookRef{};
    // A view owns no text, so it may be set only from a string that outlives it, such as the
    // per-class name that EnemyState::ClassName returns.
    std::string_view currentStateName;  // the running state's class name
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<DamageController> combatWeapon;
    engine::Ref<DamageController> damageController;
    engine::Ref<BlinkEffect> blinkEffect;
    std::shared_ptr<EnemyState> currentEnemyState;
    std::vector<engine::Ref<WeakPointController>> weakPointControllers;
    engine::Ref<engine::GameObject> spriteDead;
    engine::TemplateRef dieEffect;
    engine::Ref<DamageFeedbackEffect> damageFeedbackEffect;
    engine::Ref<WayPointManager> wayPointManager;
    engine::Ref<LayerChecker> playerVisionChecker, attackRangeChecker;
    engine::Ref<AnimatorController> gameCharacterAnimator;
    engine::Ref<LayerChecker> groundCheckerA, groundCheckerB, footCheckerA, footCheckerB, wallCheckerA, wallCheckerB,
        blockCheckerA, blockCheckerB, ladderCheckerUp, ladderCheckerDown;
    engine::AudioClipRef deffeseSfx;
    engine::Ref<PlayerController> playerController;
    engine::Ref<EnemyAgentPlatformer2D> enemyAgent;
    engine::Ref<engine::Transform> targetLookAt;
    engine::Ref<engine::Collider2D> collider2D;
    std::shared_ptr<EnemyState> previousState;
    std::vector<std::string> standByEnemyStates;
    // The last value passed to ExecuteState, as its enumeration and number.
    struct BoxedEnum {
        // Null until the first request through the enumeration overload. Compare the type as well
        // as the number, since members of two enumerations can both have the value 0.
        const engine::EnumInfo* type = nullptr;
        std::int64_t value = 0;
    } enemyStateEnum;
    // The map does not own the records: each pointer has to stay valid for as long as its entry
    // can be looked up.
    NameMap<EnemyStateData*> statesData;  // records live in the concrete enemy
    // A name with no entry has not been counted yet and reads as 0 through GetTimesStateExecuted.
    NameMap<int> timesExecutedState;
    bool playerIsUpper = false;
    bool active = true;
    bool wayIsBlocked = false;
    bool destroyOutOfScene = false;
    bool enemyIsOnGround = false;
    bool delegateHealth = false;
    bool playerIsInVisionRange = false;
    bool playerIsInAttackRange = false;
    bool canRotateLookAt = false;
    bool isLookingRight = true;
    bool enemyIsDied = false;
    bool isGod = false;
    bool waitExecuteNewState = false;
    bool enemyIsDeffending = false;
    bool enemyIsTakingDamage = false;  // reserved; stays false
    bool enemyIsTouchingLadder = false;
    bool stateFinished = false;
    bool focusFistTime = false;
    bool canCheckBlock = true, canCheckWall = true;

    // ---- engine hooks
    void Awake() override { AwakeEnemy(); }
    // AwakeEnemy is entered from both hooks, so whatever is added to it must bear being run more
    // than once on the same enemy.
    void OnEnable() override { AwakeEnemy(); }
    void Start() override { OnEnemyStart(); }
    void Update() override;
    void OnCollisionEnter2D(const engine::Contact2D& contact) override;

    // ---- interface slots
    void TakeDamage(float damagePoints) override;
    bool DamageWasTaken() override { return true; }
    bool TurnsHitsAway() override { return isGod || delegateHealth || enemyIsDeffending || enemyIsDied; }
    void OnUsePowerUp() override {}
    void OnAnimationAttack() override {}
    void WeakPointTakeDamage(float damagePoints) override;
    void ActivateEnemy() override;
    void DesactivateEnemy() override;
    void TakeDamageDelegated(float damagePoints) override;

    // ---- hooks of concrete enemies
    virtual void OnEnemyAwake() {}
    virtual void OnEnemyStart() {}
    virtual void OnEnemyUpdate() = 0;
    virtual void PlayerWasSpoted() {}
    virtual void PlayerIsOutOfSight() {}
    virtual void OnTakeDamage() {}
    virtual void OnDie() = 0;
    virtual void OnEnemySleep() = 0;
    // The corpse to leave on death, still under the enemy: `spriteDead` unless an enemy
    // builds one then.
    virtual engine::GameObject* MakeCorpse() { return spriteDead.Get(); }

    // ---- the state machine
    template <engine::DescribedEnum E>
    void AddStateData(E enemyState, EnemyStateData* enemyStateData) {
        // Adding a record under a name already present replaces the pointer and keeps a single
        // entry, so the last registration wins.
        statesData[engine::EnumName(enemyState)] = enemyStateData;
    }
    // Requests the state named like the member; answers the value whether or not it started.
    template <engine::DescribedEnum E>
    E ExecuteState(E enemyState) {
        // Stored before the switch is tried, so enemyStateEnum tells what was last asked for and
        // not what is running. To learn what is running, use CurrentStateIs.
        enemyStateEnum = {&engine::EnumInfoOf<E>(), static_cast<std::int64_t>(enemyState)};
        ExecuteStateNamed(engine::EnumName(enemyState));
        return enemyState;
    }
    // The switch proper, for a state already bound to this enemy and its record.
    void ExecuteState(std::shared_ptr<EnemyState> enemyState);
    // Tests the dynamic type, so a state derived from S matches as well. With no current state the
    // cast works on a null pointer and the answer is false.
    template <typename S>
    bool CurrentStateIs() const {
        return dynamic_cast<const S*>(currentEnemyState.get()) != nullptr;
    }
    // The member is reduced to its name, so members of two enumerations that share a name stand
    // for the same state here.
    template <engine::DescribedEnum E>
    bool EnemyStateIsInStandBy(E enemyState) const {
        return EnemyStateIsInStandBy(engine::EnumName(enemyState));
    }
    bool EnemyStateIsInStandBy(std::string_view stateName) const;
    template <engine::DescribedEnum E>
    void PutEnemyStateInStanBy(E enemyState, float duration) {
        Trace("TRYING PutEnemyStateInStanBy  ", engine::EnumName(enemyState));
        // The explicit std::string is needed because a string_view does not convert to one
        // implicitly; it also selects the by-name overload below, which does the work.
        PutEnemyStateInStanBy(std::string(engine::EnumName(enemyState)), duration);
    }
    void PutEnemyStateInStanBy(const std::string& enemyState, float duration);
    // Uses find rather than the map's operator[], which would add an entry for a state that was
    // merely asked about and could not be called from a const method.
    template <engine::DescribedEnum E>
    int GetTimesStateExecuted(E enemyState) const {
        auto it = timesExecutedState.find(engine::EnumName(enemyState));
        return it == timesExecutedState.end() ? 0 : it->second;
    }
    // Resets the run count alone and leaves a running state as it is. A count of 3 goes back to 0,
    // while a name with no entry stays absent, which reads as 0 as well.
    template <engine::DescribedEnum E>
    void RestartState(E enemyState) {
        auto it = timesExecutedState.find(engine::EnumName(enemyState));
        if (it != timesExecutedState.end()) it->second = 0;
    }
    // Raises a flag and stops nothing by itself: the state stays current until code that reads the
    // flag acts on it.
    void StateFinishedSuccessfully() { stateFinished = true; }
    bool GetStateFinished() const { return stateFinished; }
    // A fresh behaviour of the class registered under the name, or null.
    static std::shared_ptr<EnemyState> GetInstance(const std::string& strFullyQualifiedName);

    // ---- life cycle and plumbing
    void EnableCollision();
    void DisableCollision();
    void SetIsGod(bool god) { isGod = god; }
    void PlayEnemyAnimation(AnimationId animationId);
    void PlayEnemyAnimation(const engine::AnimationClipRef& clip);
    // Looks the component up on each call, unlike the getters below that read a held Ref, so keep
    // the result when it is needed several times in one step.
    engine::Rigidbody2D* GetRigidbody2D() const { return GetComponent<engine::Rigidbody2D>(); }
    engine::SpriteRenderer* GetSpriteRenderer() const { return spriteRenderer.Get(); }
    DamageController* GetDamageController() const { return damageController.Get(); }
    BlinkEffect* GetBlinkEffect() const { return blinkEffect.Get(); }
    EnemyType GetEnemyType() const { return enemyType; }
    EnemyAgentPlatformer2D* GetEnemyAgent() const;
    bool GetEnemyIsOnGround() const { return enemyIsOnGround; }
    DamageFeedbackEffect* GetDamageFeedbackEffect() const { return damageFeedbackEffect.Get(); }
    WayPointManager* GetWayPointManager() const;

    // ---- senses
    bool PlayerIsUpper();
    bool IsAlmostInSameVertical() const;
    engine::Vector2 DistanceToPlayer() const;
    engine::Vector2 GetDirectionToPlayer() const;
    engine::Vector2 GetLadderPosition() const;
    bool IsGoingToFall();
    bool IsTouchingAWall();
    bool WayIsBlocked();
    void PutWayBlockedStandBy(float duration);
    void PutCheckWallStandBy(float duration);

    // ---- facing
    void SetLookAt(engine::Vector2 direction);
    // Stores the target without turning the enemy at this point. Passing null clears it, after
    // which HasLookAt answers false.
    void SetLookAt(engine::Transform* target) { targetLookAt = target; }
    bool HasLookAt() const { return targetLookAt.Get() != nullptr; }
    void SetLookAtPosition(engine::Vector2 point);
    bool GetIsLookingRight();
    float GetLookingDirection();
    void HandleLooking();
    void LookAtPlayer();

    // ---- health
    void EnemyStartDeffense() { enemyIsDeffending = true; }
    // Start and stop flip one flag and do not nest: a single stop ends the defence however many
    // starts came before it.
    void EnemyStopDeffense() { enemyIsDeffending = false; }
    void ShakeFeedback(float speed, float duration);

    // The hero if it is still there.
    PlayerController* Player() const;

protected:
    template <typename... Args>
    void Trace(const Args&... args) const {
        engine::Log::Trace(*this, args...);
    }
    // Set by an enemy whose template's probes may move onto its own object when it is made.
    bool foldsProbes_ = false;
    // The probe fields of a concrete enemy beyond the shared ones, so that they move too.
    virtual void OwnProbes(std::vector<engine::Ref<LayerChecker>*>&) {}

private:
    void AwakeEnemy();
    // Takes plain text so that the ExecuteState template stays thin and the switching logic is not
    // compiled again for each enumeration.
    void ExecuteStateNamed(std::string_view name);
    void ExecuteNewState(std::shared_ptr<EnemyState> state);
    void DeathCheck();
    void CheckVision();
    void CheckAttackRange();
    void CheckLadder();
    void UpdateLookAt();
    void ApplyRotation();
    LayerChecker* ProbeOfMovement(const engine::Ref<LayerChecker>& a, const engine::Ref<LayerChecker>& b);
    engine::Vector2 MoveDirectionSign() const;
    bool LookingRightFromTransform() const;

    // The state is passed by value so that the coroutine shares its ownership: it stays alive
    // through the delay even if the enemy lets go of its own pointer meanwhile.
    engine::Routine _DeferredStart(std::shared_ptr<EnemyState> state, float delay);
    engine::Routine ExitState(float exitTime);
    // The name is taken by value because a coroutine keeps its parameters across a wait, whereas a
    // reference or view could be left pointing at a caller's string that is gone.
    engine::Routine _StandBy(std::string name, float duration);
    // Takes the flag's address so that the change reaches the flag itself and not a copy. The flag
    // must outlive the wait, so pass a member of this enemy and not a local.
    engine::Routine _GuardStandBy(bool* guard, float duration);

    void ResumeState();
    void FoldProbes();

    bool requestedAsleep_ = false;  // previousState was asked for while asleep: started on waking
    bool asleep_ = false;           // put to sleep, not woken since
    std::shared_ptr<EnemyState> resumeState_;  // the last state started or due to start
    // Ray probes aim in the enemy's own frame: their authored angles, mirrored when it faces left.
    bool probesFacingLeft_ = false;
    bool madeOnce_ = false;  // the awakening on creation has run
};

}  // namespace game
