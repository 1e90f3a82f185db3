#pragma once
// The hero: input, the ground check, walking, facing and jumping, in a fixed order each
// frame, and the operations by which doors and the scene loader freeze, move and hide it.
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputBindings.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/DamageController.h"
#include "game/combat/ICombatTarget.h"
#include "game/core/GameManagerPeers.h"
#include "game/effects/DamageFeedbackEffect.h"
#include "game/effects/SpriteFadeEffect.h"
#include "game/player/AnimationId.h"
#include "game/player/AnimatorController.h"
#include "game/player/IMovableChain.h"
#include "game/player/LayerChecker.h"
#include "game/pickups/ICollectablePickUp.h"
#include "game/pickups/IHeartPickUp.h"
#include "game/powerups/PowerUpHolderController.h"
#include "game/scenes/ISceneArrivalPeers.h"

namespace game {

class IPlayerStateReporter;

class PlayerController : public engine::Component,
                         public IAnimatorController,
                         public IControllableHero,
                         public ICombatTarget,
                         public engine::ICollisionListener,
                         public IMovableChain,
                         public IHeartPickUp,
                         public ICollectablePickUp,
                         public IRestartableHero {
public:
    static void Describe(engine::ClassBuilder<PlayerController>& b);
    // The live hero; found in the loaded scenes (and initialised) when the cache is empty.
    // Never made from a template: without a placed hero it is empty.
    static PlayerController* instance();
    // The debug keys (the test weapon's C), for runs with --debug.
    static void BindDebugKeys(engine::InputBindings& bindings);
    static void SetInstance(PlayerController* hero) { cachedInstance = hero; }

    static constexpr float colliderStandOffsetY = 0.79f;
    static constexpr float colliderStandSizetY = 1.66f;
    static constexpr float colliderCrouchOffsetY = 0.46f;
    static constexpr float colliderCrouchSizetY = 1.0f;
    static constexpr float FootstepSeconds = 0.34f;
    static constexpr float GroundCheckPauseSeconds = 0.2f;
    static constexpr float SlidingRopeSpeed = 3;
    static constexpr float ClimbAnimationShare = 0.3f;  // of climbSpeed: slower shows no climbing
    static constexpr float FinishClimbSeconds = 0.3f;
    static constexpr float FinishClimbPauseSeconds = 0.1f;
    static constexpr float LeverSeconds = 1;
    static constexpr float TargetReachedDistance = 0.1f;
    // A walk to a target that has not moved the hero this far in this many frames is blocked.
    static constexpr float StillDistance = 0.001f;
    static constexpr int HeldStillFrames = 60;
    static constexpr float MinHealth = 0;
    static constexpr float MaxHealth = 20;
    static constexpr float SpikeDamage = 2;
    // After a hit: 0.2 s of knock-back, then the rest of the 0.8 s without damage.
    static constexpr float HitStunSeconds = 0.2f;
    static constexpr float HitRecoverySeconds = 0.6f;
    // The knock-back of a hit: back from the facing, and up.
    static constexpr float KnockBackX = 6, KnockBackY = 3;
    // A use of the power-up holds the hero this long.
    static constexpr float PowerUpUseSeconds = 1;
    static constexpr float RebirthHealth = 1;
    static constexpr float HalfDamageShare = 0.5f;  // the assist option's share of each hit
    // The hit blinking the hero gets while its template carries no feedback effect of its own.
    // The test weapon, until power-ups land: a hit box swung in front of the hero. Its key
    // is a debug key, bound only when the game runs with --debug (BindDebugKeys).
    static constexpr const char* DebugAttackButton = "DebugAttack";
    static constexpr const char* DebugAttackKey = "C";
    static constexpr const char* DebugHitBoxPath = "Combat/DebugHitBox";
    static constexpr float DebugHitBoxSeconds = 0.15f;
    static constexpr float DebugHitBoxX = 0.7f, DebugHitBoxY = 0.8f;

    // ---- content
    bool isGod = true;
    float health = 20;
    engine::TemplateRef bodyDeadPrefab;
    engine::Ref<DamageFeedbackEffect> damageFeedbackEffect;
    engine::Ref<PowerUpHolderController> powerUpHolder;
    engine::Ref<AnimatorController> animatorController;
    float fallMultiplier = 2.5f;
    float lowJumpMultiplier = 2;
    engine::Ref<LayerChecker> rightFootChecker, leftFootChecker, fallChecker;
    engine::Ref<LayerChecker> ladderCheckerUp, ladderCheckerDown, upBlockChecker, interactableObjectChecker;
    engine::LayerMask spikesLayer;
    engine::Vector2 jumpForceFromLadder{};
    float jumpForce = 8;
    float walkSpeed = 5;
    float climbSpeed = 3;
    engine::Ref<SpriteFadeEffect> spriteFadeEffect;
    engine::AudioClipRef damageSfx, attackSfx, walkSfx, jumpSfx;

    // ---- cached components
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider2D;
    engine::Ref<engine::Collider2D> collider2D;

    // ---- input state
    engine::Vector2 movementDirection{};
    bool jumpPressed = false, jumpingPressed = false, powerUpButtonPressed = false;
    engine::Vector2 movementDirectionNoZero{};

    // ---- status
    bool playerIsDead = false, playerIsRecovering = false, playerIsOnGround = false, playerIsClimbing = false;
    bool playerIsSlidingOnRope = false, playerIsOnMovableChain = false, playerIsUsingLever = false;
    bool playerIsUsingPowerUp = false, playerIsLookingRight = true, playerGotDamage = false;
    bool playerIsEnteringDoor = false;
    bool canMove = true, canUsePowerUp = true, canCheckGround = true, isControlable = true;

    bool playingWalk = false;
    bool touchControlsActivated = false;
    engine::Vector2 lastPositionOnGround{};
    int scorePoints = 0;
    float slidingRopeSpeed = 0;  // 0, or SlidingRopeSpeed while sliding down a ladder
    bool canFinishClimb = false;  // both ladder probes touched: leaving plays the climb-over
    MovableChainType movableChainType = MovableChainType::Up;
    float chainSpeed = 0;
    bool initialized = false;
    bool activeInstace = false;

    void Awake() override;
    void Update() override;

    void Initialize();
    void SetIsControlable(bool controllable) override;
    void UpdatePosition(engine::Vector2 position);
    void Hide();
    void PlayAnimation(AnimationId animationId);
    float GetHealth() const { return health; }

    // Doors: fade out into a floor door, fade in out of one, walk through a room door.
    engine::Routine EnterDoor();
    engine::Routine ExitDoor();
    engine::Routine MoveToTarget(engine::Vector2 target);
    // Recorded only: no step of the hero rides the chain.
    void TouchingMovableChain(MovableChainType type, float speed) override;

    // Damage (ICombatTarget): ignored while recovering, dead, god, or outside InGame.
    void TakeDamage(float damagePoints) override;
    // True exactly once after each hit that counted.
    bool DamageWasTaken() override;
    // Spikes hurt on touch and put an airborne hero back where it last stood.
    void OnCollisionEnter2D(const engine::Contact2D& contact) override;

    // Animation events forwarded by the animator controller: the sub-weapon leaves the hand
    // on the use animation's event.
    void OnUsePowerUp() override;
    void OnAnimationAttack() override {}

    // Pick-ups.
    void ReceiveHealth(int healthPoints) override;
    void ReceiveScorePoints(int points) override { scorePoints += points; }
    // The rebirth when the floor is reloaded after a game over: health and power-ups.
    void RestartGameObject() override;
    // Every floor load that places the hero: a dynamic body with its gravity and collider, on
    // no ladder, lever, chain or vehicle, whatever it was doing when the scene changed.
    void RestoreBody();

    // Tells every live listener.
    void AnnouncePlayerDead();
    void AnnouncePlayerReborn();
    void AnnounceExitDoor();

protected:
    // The nine steps of a controllable frame, in this order.
    void ReadInput();
    void CheckGround();
    void HandleLadders();
    void Walk();
    void Face();
    void Jump();
    void HandleDoors();
    void HandleLevers();
    void HandlePowerUp();
    void HandleDebugWeapon();

    // Kept in [0, 20] and shown on the HUD.
    void SetHealth(float value);
    // Health spent inside TakeDamage.
    void Die();
    // The hit blinking: the template's effect, else one found or put on the hero's sprite.
    DamageFeedbackEffect* HitFeedback();

private:
    void Announce(void (IPlayerStateReporter::*moment)());
    engine::Routine _Footstep();
    engine::Routine _PauseGroundCheck();
    engine::Routine _FinishClimb();
    engine::Routine _UseLever();
    engine::Routine _HitRecovery();
    engine::Routine _PowerUpRecovery();
    float gravityScale_ = 1;  // the body's own, as the template made it
    engine::Ref<DamageController> debugHitBox_;
    static engine::Ref<PlayerController> cachedInstance;
};

}  // namespace game
