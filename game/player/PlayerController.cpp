/*
 * Runs the hero from input to body: each controllable frame reads the axes and buttons into
 * fields, and the later steps turn those fields into velocity, impulses, animations and calls on
 * ladders, doors and levers. Whatever lasts longer than a frame is a routine that sets flags such
 * as canMove, playerIsClimbing or playerIsUsingLever, waits, and puts them back; the frame steps
 * test those flags. Stopping the routines therefore strands the flags, which is why Die and
 * RestoreBody reset them by hand. Damage goes through TakeDamage to either a timed recovery or
 * Die, and RestartGameObject ends the death. One hero is kept across scene loads, and Initialize
 * must have cached its components before the steps can move it.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControl.h"
#include "engine/physics/Physics2D.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/player/HeroInteractables.h"
#include "game/player/IPlayerStateReporter.h"
#include "game/world/CameraController.h"

namespace game {

using engine::Vector2;

// Shared by Awake, instance() and SetInstance. Whoever fills it first decides which hero survives
// when a scene brings another.
engine::Ref<PlayerController> PlayerController::cachedInstance;

void PlayerController::Describe(engine::ClassBuilder<PlayerController>& b) {
    // The content's isGod lasts only where there is no GameManager: Awake overwrites it with the
    // manager's godMode.
    b.Field("isGod", &PlayerController::isGod)
        .Field("health", &PlayerController::health)
        .Field("bodyDeadPrefab", &PlayerController::bodyDeadPrefab)
        .Field("damageFeedbackEffect", &PlayerController::damageFeedbackEffect)
        .Field("powerUpHolder", &PlayerController::powerUpHolder)
        .Field("animatorController", &PlayerController::animatorController)
        .Field("fallMultiplier", &PlayerController::fallMultiplier)
        .Field("lowJumpMultiplier", &PlayerController::lowJumpMultiplier)
        .Field("rightFootChecker", &PlayerController::rightFootChecker)
        .Field("leftFootChecker", &PlayerController::leftFootChecker)
        .Field("fallChecker", &PlayerController::fallChecker)
        .Field("ladderCheckerUp", &PlayerController::ladderCheckerUp)
        .Field("ladderCheckerDown", &PlayerController::ladderCheckerDown)
        .Field("upBlockChecker", &PlayerController::upBlockChecker)
        .Field("interactableObjectChecker", &PlayerController::interactableObjectChecker)
        .Field("spikesLayer", &PlayerController::spikesLayer)
        .Field("jumpForceFromLadder", &PlayerController::jumpForceFromLadder)
        .Field("jumpForce", &PlayerController::jumpForce)
        .Field("walkSpeed", &PlayerController::walkSpeed)
        .Field("climbSpeed", &PlayerController::climbSpeed)
        .Field("spriteFadeEffect", &PlayerController::spriteFadeEffect)
        .Field("damageSfx", &PlayerController::damageSfx)
        .Field("attackSfx", &PlayerController::attackSfx)
        .Field("walkSfx", &PlayerController::walkSfx)
        .Field("jumpSfx", &PlayerController::jumpSfx);
}

// A cached hero already marked for destruction is passed over and the world is searched instead.
// The one found may not have had its Awake yet, so it is initialised here before it is handed out;
// the later Awake then finds itself in the cache and its own Initialize does nothing.
PlayerController* PlayerController::instance() {
    if (PlayerController* live = cachedInstance.Get(); live && !live->gameObject()->IsDestroying()) return live;
    engine::World* world = engine::World::CurrentOrNull();
    PlayerController* found = world ? world->FindObjectOfType<PlayerController>() : nullptr;
    if (!found) return nullptr;
    cachedInstance = found;
    found->Initialize();
    world->DontDestroyOnLoad(found->gameObject());
    return found;
}

// The first hero to wake claims the cache and outlives scene loads. A different hero waking later
// is destroyed without Initialize, so it never reports its health to the GameManager or takes over
// the animator.
void PlayerController::Awake() {
    PlayerController* live = cachedInstance.Get();
    if (!live) {
        cachedInstance = this;
        activeInstace = true;
        world().DontDestroyOnLoad(gameObject());
    } else if (live != this) {
        // A hero placed in a reloaded scene gives way to the one that survived.
        activeInstace = false;
        world().Destroy(gameObject());
    }
    if (activeInstace) {
        Initialize();
        if (GameManager* gm = GameManager::instance()) isGod = gm->godMode;
    }
}

// Reached from both Awake and instance(), in either order; the flag makes the second call a no-op,
// so a later call cannot reset health reports, control or the remembered gravity.
void PlayerController::Initialize() {
    if (initialized) return;
    activeInstace = true;
    playerIsDead = false;
    collider2D = GetComponent<engine::Collider2D>();
    lastPositionOnGround = transform()->position();
    if (GameManager* gm = GameManager::instance()) gm->SetPlayerHealth(health);
    if (world().FindObjectOfType<engine::TouchInputKit>()) touchControlsActivated = true;
    isControlable = true;
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // Read once, before anything has changed the body. RestoreBody compares against it and puts it
    // back, so a later reading taken in the middle of a traversal would make the wrong value
    // permanent.
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) gravityScale_ = body->GetGravityScale();
    // The hero passes itself as the receiver of animation events, which is how OnUsePowerUp gets
    // called.
    if (AnimatorController* a = animatorController.Get()) a->Initialize(this);
    capsuleCollider2D = GetComponent<engine::CapsuleCollider2D>();
    initialized = true;
}

// The order matters. Input comes first because the other steps read its fields; the ground check
// precedes walking and jumping; ladders come before Walk because they clear canMove; levers come
// before the power-up because both use the same button, and a lever pulled this frame must already
// block the swing. While control is off none of this runs, so velocities set from outside, such as
// a knock-back, are not overwritten.
void PlayerController::Update() {
    if (!isControlable || playerIsDead) return;
    ReadInput();
    CheckGround();
    HandleLadders();
    Walk();
    Face();
    Jump();
    HandleDoors();
    HandleLevers();
    HandlePowerUp();
    HandleDebugWeapon();
}

void PlayerController::ReadInput() {
    GameManager* gm = GameManager::instance();
    // Switches one way: once touch controls are on, nothing here turns them off, and the keyboard
    // branch is no longer read.
    if (gm && gm->GetPlatformId() == PlatformId::Android) touchControlsActivated = true;
    engine::Input& input = engine::Input::Of(world());
    if (!touchControlsActivated) {
        movementDirection = {input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
        jumpPressed = input.GetButtonDown("Jump");
        jumpingPressed = input.GetButton("Jump");
        powerUpButtonPressed = input.GetButtonDown("Attack");
    } else {
        // Held, not pressed: holding the button repeats the power-up once the last use ends.
        using engine::TouchControl;
        movementDirection = {input.GetAxis(TouchControl::Key("DPad") + ".Horizontal"),
                             input.GetAxis(TouchControl::Key("DPad") + ".Vertical")};
        jumpPressed = input.GetButtonDown(TouchControl::Key("Jump"));
        jumpingPressed = input.GetButton(TouchControl::Key("Jump"));
        powerUpButtonPressed = input.GetButton(TouchControl::Key("PowerUp"));
    }
    // Each axis remembers its last non-zero value, so Face keeps the hero turned the way it last
    // walked after the stick is released. The start value 0 counts as right.
    if (movementDirection.x != 0) movementDirectionNoZero.x = movementDirection.x;
    if (movementDirection.y != 0) movementDirectionNoZero.y = movementDirection.y;
}

// While the check is paused playerIsOnGround keeps its last value, which after a jump is false.
// The left foot is queried only when the right one misses, so one foot on a ledge is enough to
// stand.
void PlayerController::CheckGround() {
    if (!canCheckGround) return;
    LayerChecker* right = rightFootChecker.Get();
    LayerChecker* left = leftFootChecker.Get();
    playerIsOnGround = right && right->isTouching();
    if (!playerIsOnGround) playerIsOnGround = left && left->isTouching();
    if (playerIsOnGround) {
        // The fall probe is only read here; its tag is what its own last query left.
        LayerChecker* fall = fallChecker.Get();
        if (fall && fall->touchingObjectTagName == "Ground") lastPositionOnGround = transform()->position();
        return;
    }
    if (!playerIsClimbing) PlayAnimation(AnimationId::Jump);
}

// Writes the horizontal speed directly each frame, so letting go stops the hero at once, while the
// vertical speed is left to gravity and jumps. Anything that needs its own horizontal speed must
// clear canMove or isControlable first.
void PlayerController::Walk() {
    if (!canMove) return;
    engine::Rigidbody2D* body = rigidbody2D.Get();
    if (!body) return;
    body->SetVelocity({movementDirection.x * walkSpeed, body->velocity().y});
    if (!playerIsOnGround) return;
    if (movementDirection.x != 0) {
        PlayAnimation(AnimationId::Walk);
        if (!playingWalk) StartRoutine(_Footstep());
    }
    // Looks at both axes: holding only up or down on the ground is not idle, and the animation in
    // progress stays.
    if (movementDirection.Magnitude() == 0) PlayAnimation(AnimationId::Idle);
}

// The flag is set before the first wait, so Walk starts no second routine until 0.34 s have
// passed; walking on then gives one step sound per interval.
engine::Routine PlayerController::_Footstep() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(walkSfx);
    playingWalk = true;
    co_await engine::WaitForSeconds(FootstepSeconds);
    playingWalk = false;
}

// Turns the whole object half round about the vertical instead of flipping the sprite, so children
// such as the probes and the test hit box come round with it.
void PlayerController::Face() {
    playerIsLookingRight = movementDirectionNoZero.x >= 0;
    engine::Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({e.x, playerIsLookingRight ? 0.0f : 180.0f, e.z});
}

void PlayerController::Jump() {
    engine::Rigidbody2D* body = rigidbody2D.Get();
    if (!body) return;
    // Uses the flag CheckGround left this frame, so a press in the air is dropped rather than kept
    // for the landing.
    if (jumpPressed && playerIsOnGround) {
        // An integer from -4 to 1: one chance in six of the jump sound.
        if (engine::Random::Range(-4, 2) == 1) {
            if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(jumpSfx);
        }
        body->AddForce(Vector2::up() * jumpForce, engine::ForceMode2D::Impulse);
        PlayAnimation(AnimationId::Jump);
        playerIsOnGround = false;
        // Just after take-off the foot probes can still reach the floor. Without the pause the
        // next frame would put the hero back on the ground and allow another jump in mid-air.
        canCheckGround = false;
        StartRoutine(_PauseGroundCheck());
    }
    // A body on a ladder has no gravity, so none is added to it: the climb keeps its speed.
    if (body->isKinematic()) return;
    float dt = engine::Time::deltaTime();
    float gravityY = engine::Physics2D::gravity().y;
    // The body's own gravity already counts once, so only the surplus is added: with
    // fallMultiplier 2.5 a fall gets another 1.5 times gravity, 2.5 in all at a gravity scale of
    // 1.
    if (body->velocity().y < 0) body->SetVelocity(body->velocity() + Vector2::up() * gravityY * (fallMultiplier - 1) * dt);
    Vector2 v = body->velocity();
    // Rising with the button released is braked: with lowJumpMultiplier 2 one more gravity is
    // added, so a tap jumps lower than a held press.
    if (v.y > 0 && !jumpingPressed) body->SetVelocity(v + Vector2::up() * gravityY * (lowJumpMultiplier - 1) * dt);
}

// If a death stops this wait, Die sets canCheckGround itself; otherwise the ground would never be
// checked again.
engine::Routine PlayerController::_PauseGroundCheck() {
    co_await engine::WaitForSeconds(GroundCheckPauseSeconds);
    canCheckGround = true;
}

// The velocity is cleared because Update stops writing it once control is off, and the hero would
// coast on at its last speed.
void PlayerController::SetIsControlable(bool controllable) {
    if (!controllable) {
        if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({});
        PlayAnimation(AnimationId::Idle);
    }
    isControlable = controllable;
}

// Stops the body before moving it, so the speed of a fall is not carried to the new place. Depth
// is always set to 0.
void PlayerController::UpdatePosition(Vector2 position) {
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({});
    transform()->SetPosition({position.x, position.y, 0});
}

void PlayerController::Hide() {
    if (auto* sprite = GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->color = {1, 1, 1, 0};
}

// Only Idle and Crouch resize the capsule; other animations keep the size last set. Both shapes
// share their bottom edge: standing is 0.79 - 1.66 / 2 = -0.04 and crouching 0.46 - 1.0 / 2 =
// -0.04, so the feet neither lift nor sink when switching. Change an offset and its size together.
void PlayerController::PlayAnimation(AnimationId animationId) {
    if (engine::CapsuleCollider2D* capsule = capsuleCollider2D.Get()) {
        if (animationId == AnimationId::Idle) {
            capsule->SetOffset({capsule->offset.x, colliderStandOffsetY});
            capsule->SetSize({capsule->size.x, colliderStandSizetY});
        } else if (animationId == AnimationId::Crouch) {
            capsule->SetOffset({capsule->offset.x, colliderCrouchOffsetY});
            capsule->SetSize({capsule->size.x, colliderCrouchSizetY});
        }
    }
    if (AnimatorController* a = animatorController.Get()) a->PlayAnimation(animationId);
}

// ---------------------------------------------------------------- damage

void PlayerController::TakeDamage(float damagePoints) {
    const GameSettings& assist = GameSettings::Current();
    // Refused hits return before playerGotDamage is set, so DamageWasTaken reports only hits that
    // counted.
    if (playerIsRecovering || playerIsDead || isGod || assist.invincible) return;
    if (GameManager* gm = GameManager::instance(); gm && !gm->InGame()) return;
    if (assist.halfDamage) damagePoints *= HalfDamageShare;
    playerGotDamage = true;
    // Set before anything else reacts, so a further hit in the same step is refused. _HitRecovery
    // clears it for a survivor, Die for the dead.
    playerIsRecovering = true;
    if (DamageFeedbackEffect* effect = HitFeedback()) effect->PlayBlinkDamageEffect();
    // The value is clamped, so an overkill ends at exactly 0 and the test below sees it. With half
    // damage a hit of 2 takes 20 to 19.
    SetHealth(health - damagePoints);
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(damageSfx);
    if (health > 0) {
        PlayAnimation(AnimationId::Hurt);
        StartRoutine(_HitRecovery());
    } else {
        Die();
    }
}

// Reading clears the flag, so there is room for one reader: a second one would miss the hit.
bool PlayerController::DamageWasTaken() {
    bool taken = playerGotDamage;
    playerGotDamage = false;
    return taken;
}

// The hero cannot be hurt for both waits; the knock-back (out of control, pushed back and
// up) fills the first one.
engine::Routine PlayerController::_HitRecovery() {
    // Control must be off before the push, or the next Walk would replace the sideways speed with
    // the stick's.
    isControlable = false;
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) {
        Vector2 back = playerIsLookingRight ? Vector2{-1, 0} : Vector2{1, 0};
        body->AddForce(back * KnockBackX + Vector2::up() * KnockBackY, engine::ForceMode2D::Impulse);
    }
    co_await engine::WaitForSeconds(HitStunSeconds);
    isControlable = true;
    PlayAnimation(AnimationId::Idle);
    // The hero can act again here but stays unhurtable for another 0.6 s, 0.8 s after the hit in
    // all.
    co_await engine::WaitForSeconds(HitRecoverySeconds);
    playerIsRecovering = false;
    if (DamageFeedbackEffect* effect = HitFeedback()) effect->StopBlinkDamageEffect();
}

// The hero's object stays, invisible and still, until the floor is reloaded.
void PlayerController::Die() {
    Hide();
    AnnouncePlayerDead();
    if (!bodyDeadPrefab.empty()) {
        engine::Transform* t = transform();
        if (engine::GameObject* body = engine::Resources::Instantiate(bodyDeadPrefab.path, t->position(), t->eulerAngles()))
            world().DontDestroyOnLoad(body);
    }
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({});
    // Doors run their own routines with the hero; those belong to the door and go on.
    StopAllRoutines();
    playingWalk = false;
    playerIsUsingPowerUp = false;
    playerIsUsingLever = false;
    canCheckGround = true;
    if (GameManager* gm = GameManager::instance()) gm->GameOver();
    playerIsDead = true;
    playerIsRecovering = false;
    if (DamageFeedbackEffect* effect = HitFeedback()) effect->StopBlinkDamageEffect();
}

// Brings back health, 20 with the assist option and otherwise 1, and takes the weapon away. The
// body's physics and the traversal flags are RestoreBody's work. Listeners are told last, when the
// hero is already alive with its new health.
void PlayerController::RestartGameObject() {
    SetHealth(GameSettings::Current().fullHealthRebirth ? MaxHealth : RebirthHealth);
    playerIsDead = false;
    if (PowerUpHolderController* holder = powerUpHolder.Get()) holder->RemoveWeapon();
    if (AnimatorController* a = animatorController.Get()) a->PlayAnimation(AnimationId::Idle);
    AnnouncePlayerReborn();
}

// A death or a door can come in the middle of any traversal, and the routines that would end
// it are gone with the death: each thing a climb, a lever, a door or a chain changes is put
// back here (the vehicle lets go of its rider itself when a load starts). Only what differs is
// touched, so a hero at rest is left as it is.
void PlayerController::RestoreBody() {
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) {
        if (body->isKinematic()) body->SetIsKinematic(false);
        if (body->GetGravityScale() != gravityScale_) body->SetGravityScale(gravityScale_);
    }
    // Both references can name the same collider; the second pass then finds it enabled and does
    // nothing.
    for (engine::Collider2D* c : {collider2D.Get(), static_cast<engine::Collider2D*>(capsuleCollider2D.Get())})
        if (c && !c->enabled()) c->SetEnabled(true);
    if (AnimatorController* a = animatorController.Get()) a->UnpauseAnimation();
    playerIsClimbing = false;
    playerIsSlidingOnRope = false;
    slidingRopeSpeed = 0;
    canFinishClimb = false;
    playerIsUsingLever = false;
    playerIsEnteringDoor = false;
    playerIsOnMovableChain = false;
    chainSpeed = 0;
    playerIsUsingPowerUp = false;
    canMove = true;
    canUsePowerUp = true;
    canCheckGround = true;
}

// The HUD's bar follows every change, not only the first report: a player who is hurt,
// healed or reborn sees it.
void PlayerController::SetHealth(float value) {
    health = std::clamp(value, MinHealth, MaxHealth);
    if (GameManager* gm = GameManager::instance()) gm->SetPlayerHealth(health);
}

void PlayerController::ReceiveHealth(int healthPoints) {
    // Built here: the log's own joining of a literal and a number trips a compiler warning.
    engine::Log::Info(std::string("healthPoints") + std::to_string(healthPoints));
    engine::Log::Info(std::string("health") + engine::Log::Join(health));
    SetHealth(health + static_cast<float>(healthPoints));
    engine::Log::Info(std::string("health") + engine::Log::Join(health));
}

// ---------------------------------------------------------------- power-up use

void PlayerController::HandlePowerUp() {
    PowerUpHolderController* holder = powerUpHolder.Get();
    if (!canUsePowerUp || playerIsUsingLever || playerIsEnteringDoor || !holder) return;
    if (!powerUpButtonPressed || playerIsUsingPowerUp || !playerIsOnGround) return;
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({});
    canMove = false;
    bool armed = holder->HasPowerUp();
    // An integer from -10 to 1: one chance in twelve of the battle cry.
    if (engine::Random::Range(-10, 2) == 1 && armed) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(attackSfx);
    }
    PlayAnimation(armed ? AnimationId::StandAttack : AnimationId::StandAttackEmpty);
    if (CameraController* camera = world().FindObjectOfType<CameraController>()) camera->ShakeVerticalCameraSmooth();
    playerIsUsingPowerUp = true;
    StartRoutine(_PowerUpRecovery());
}

// playerIsUsingPowerUp blocks the next use until this ends, which also sets the pace of repeats
// while the touch button is held.
engine::Routine PlayerController::_PowerUpRecovery() {
    co_await engine::WaitForSeconds(PowerUpUseSeconds);
    canMove = true;
    playerIsUsingPowerUp = false;
}

void PlayerController::OnUsePowerUp() {
    if (PowerUpHolderController* holder = powerUpHolder.Get()) holder->Attack();
}

void PlayerController::OnCollisionEnter2D(const engine::Contact2D& contact) {
    if (!spikesLayer.Contains(contact.otherLayer)) return;
    // A fatal hit places the dead body before the step below moves the hero, so the body stays at
    // the spikes.
    TakeDamage(SpikeDamage);
    // Even when the hit did not count.
    if (!playerIsOnGround) UpdatePosition(lastPositionOnGround);
}

DamageFeedbackEffect* PlayerController::HitFeedback() {
    // Set in the hero's template; a hero without one simply shows no flash.
    return damageFeedbackEffect.Get();
}

void PlayerController::BindDebugKeys(engine::InputBindings& bindings) {
    // An existing binding under this name is kept, so calling this again or after a custom binding
    // changes nothing.
    bindings.buttons.try_emplace(DebugAttackButton, std::vector<std::string>{DebugAttackKey});
}

// One swing at a time: a press is ignored while debugHitBox_ is set. Nothing here clears it, so
// the next swing depends on the reference going empty once the hit box is destroyed.
void PlayerController::HandleDebugWeapon() {
    engine::Input& input = engine::Input::Of(world());
    if (!input.GetButtonDown(DebugAttackButton) || debugHitBox_) return;
    // A fresh hit box per swing: one kept between swings would still be touching what it
    // hit last time, and a contact that never ends never begins again.
    engine::GameObject* go = engine::Resources::Instantiate(DebugHitBoxPath, transform()->position(), {}, transform());
    if (!go) return;
    // The place is in the hero's frame, so 0.7 ahead is to the right or the left depending on
    // where Face has turned it.
    go->transform()->SetLocalPosition({DebugHitBoxX, DebugHitBoxY, 0});
    go->transform()->SetLocalEulerAngles({0, 0, 0});
    world().Destroy(go, DebugHitBoxSeconds);
    DamageController* hitBox = go->GetComponent<DamageController>();
    debugHitBox_ = hitBox;
    if (hitBox) hitBox->Activate(DebugHitBoxSeconds);
}

// Searches the world on every call instead of keeping a list, so listeners need not register or
// sign off.
void PlayerController::Announce(void (IPlayerStateReporter::*moment)()) {
    for (IPlayerStateReporter* r : world().FindObjectsOfType<IPlayerStateReporter>()) (r->*moment)();
}
void PlayerController::AnnouncePlayerDead() { Announce(&IPlayerStateReporter::OnPlayerDead); }
void PlayerController::AnnouncePlayerReborn() { Announce(&IPlayerStateReporter::OnPlayerReborn); }
void PlayerController::AnnounceExitDoor() { Announce(&IPlayerStateReporter::OnExitDoor); }

// ---------------------------------------------------------------- ladders, doors, levers

void PlayerController::HandleLadders() {
    LayerChecker* up = ladderCheckerUp.Get();
    LayerChecker* down = ladderCheckerDown.Get();
    engine::Rigidbody2D* body = rigidbody2D.Get();
    if (!up || !down || !body) return;
    bool u = up->isTouching();
    bool d = down->isTouching();
    float h = movementDirection.x, v = movementDirection.y;

    // Grabbing needs a purely vertical push; with any sideways input the hero walks past the
    // ladder.
    if (v != 0 && !playerIsClimbing && (up->isTouching() || down->isTouching()) && h == 0) {
        playerIsClimbing = true;
        body->SetIsKinematic(true);
        canMove = false;
        // The lower probe's ladder is preferred, and the hero is moved to its x so the climb runs
        // along its middle line.
        engine::GameObject* ladder = down->GetCollisionObject();
        if (!ladder) ladder = up->GetCollisionObject();
        float x = ladder ? ladder->transform()->position().x : 0;
        transform()->SetPosition({x, transform()->position().y, 0});
    }
    // Also set when merely passing a ladder that both probes touch; it stays until _FinishClimb or
    // RestoreBody clears it.
    if (u && d) canFinishClimb = true;
    if (!playerIsClimbing) return;

    // The slide lasts while jump is held, whatever the vertical input does.
    if (jumpingPressed) {
        // Down is needed only to begin the slide. After that, with climbSpeed 3, the speed is -6
        // with down held, -3 with the stick at rest and 0 with up held.
        if (v < 0) {
            slidingRopeSpeed = SlidingRopeSpeed;
            playerIsSlidingOnRope = true;
        }
    } else if (playerIsSlidingOnRope) {
        slidingRopeSpeed = 0;
        playerIsSlidingOnRope = false;
    }

    AnimatorController* anim = animatorController.Get();
    if (h == 0) {
        // With a single probe touching, the climb goes on only towards the ladder: up when just
        // the upper one touches, down when just the lower one does. Resting or moving away ends
        // it. The return keeps the climbing speed from being written to a body that is dynamic
        // again.
        if ((!u && v >= 0) || (v <= 0 && !d)) {
            StartRoutine(_FinishClimb());
            return;
        }
        body->SetVelocity({0, v * climbSpeed - slidingRopeSpeed});
        if ((u || d) && std::fabs(body->velocity().y) > ClimbAnimationShare * climbSpeed && anim)
            anim->PlayAnimation(AnimationId::Climb);
        LayerChecker* ceiling = upBlockChecker.Get();
        bool blocked = ceiling && ceiling->isTouching();
        if (anim) {
            if (v == 0 || blocked || playerIsSlidingOnRope) anim->PauseAnimation();
            else anim->UnpauseAnimation();
        }
    } else if (!playerIsOnGround) {
        // Sideways in the air: hang still.
        if (anim) anim->PauseAnimation();
        body->SetVelocity({});
    } else if (u != d) {
        StartRoutine(_FinishClimb());
    }
    if (!u && !d && playerIsClimbing) StartRoutine(_FinishClimb());
    if (jumpPressed && h != 0) {
        // Must come before the push: its first step makes the body dynamic again, so the impulse
        // acts on it, and the jump animation below replaces the climb-over.
        StartRoutine(_FinishClimb());
        // Keeps Walk from overwriting the sideways push until _FinishClimb ends, 0.1 s later, or
        // 0.4 s with the climb-over.
        canMove = false;
        if (anim) anim->PlayAnimation(AnimationId::Jump);
        body->AddForce({jumpForceFromLadder.x * h, jumpForceFromLadder.y}, engine::ForceMode2D::Impulse);
    }
}

// The body and playerIsClimbing change before the first wait, so HandleLadders sees the climb as
// over at once. Only walking is held back until the end.
engine::Routine PlayerController::_FinishClimb() {
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetIsKinematic(false);
    AnimatorController* anim = animatorController.Get();
    if (anim) anim->UnpauseAnimation();
    playerIsClimbing = false;
    if (canFinishClimb) {
        if (anim) anim->PlayAnimation(AnimationId::FinishClimb);
        canFinishClimb = false;
        co_await engine::WaitForSeconds(FinishClimbSeconds);
    }
    co_await engine::WaitForSeconds(FinishClimbPauseSeconds);
    if (AnimatorController* a = animatorController.Get()) a->PlayAnimation(AnimationId::Idle);
    canMove = true;
}

// Calls OpenDoor on every controllable frame in which up is held at a door, so a door has to cope
// with repeated calls.
void PlayerController::HandleDoors() {
    LayerChecker* probe = interactableObjectChecker.Get();
    if (!probe || !probe->isTouching() || movementDirection.y <= 0) return;
    if (engine::GameObject* hit = probe->GetCollisionObject())
        if (IHeroDoor* door = hit->GetComponent<IHeroDoor>()) door->OpenDoor();
}

void PlayerController::HandleLevers() {
    LayerChecker* probe = interactableObjectChecker.Get();
    // The touch button reads as held, so without playerIsUsingLever the lever would be moved again
    // every frame.
    if (!probe || !probe->isTouching() || !powerUpButtonPressed || playerIsUsingLever) return;
    engine::GameObject* hit = probe->GetCollisionObject();
    IHeroLever* lever = hit ? hit->GetComponent<IHeroLever>() : nullptr;
    if (!lever) return;
    lever->MoveLever();
    StartRoutine(_UseLever());
}

// Its first step sets the flag before HandlePowerUp runs in the same frame, so one press cannot
// both pull a lever and swing the weapon.
engine::Routine PlayerController::_UseLever() {
    canMove = false;
    playerIsUsingLever = true;
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({});
    if (AnimatorController* anim = animatorController.Get()) anim->PlayAnimation(AnimationId::UseLever);
    co_await engine::WaitForSeconds(LeverSeconds);
    playerIsUsingLever = false;
    canMove = true;
}

// playerIsEnteringDoor stays set after the fade and keeps power-ups off until ExitDoor or
// RestoreBody clears it.
engine::Routine PlayerController::EnterDoor() {
    playerIsEnteringDoor = true;
    if (SpriteFadeEffect* fade = spriteFadeEffect.Get()) co_await fade->_FadeOut();
}

engine::Routine PlayerController::ExitDoor() {
    canUsePowerUp = false;
    playerIsEnteringDoor = false;
    canMove = false;
    isControlable = false;
    if (SpriteFadeEffect* fade = spriteFadeEffect.Get()) co_await fade->_FadeIn();
    canMove = true;
    isControlable = true;
    canUsePowerUp = true;
    // Told last, so listeners find the hero visible and under control again.
    AnnounceExitDoor();
}

// Sets the speed once and then only watches, so control must be off or Walk would overwrite it.
// The direction is normalised in both axes but only its x is used: a target 3 across and 4 up
// gives 0.6 of walkSpeed. Arrival is judged by x alone.
engine::Routine PlayerController::MoveToTarget(Vector2 target) {
    engine::Vector3 p = transform()->position();
    Vector2 direction = (target - Vector2{p.x, p.y}).Normalized();
    PlayAnimation(AnimationId::Walk);
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({direction.x * walkSpeed, body->velocity().y});
    // Something in the way (an enemy pressed against a room door) must not hold the hero out of
    // control for good: one held still for a second is put at the target.
    float lastX = p.x;
    int stillFrames = 0;
    while (std::fabs(transform()->position().x - target.x) > TargetReachedDistance) {
        co_await engine::NextFrame();
        const engine::Vector3 at = transform()->position();
        // lastX moves only with real progress, so a slow creep adds up until it counts instead of
        // being taken for standing still.
        if (std::fabs(at.x - lastX) > StillDistance) {
            lastX = at.x;
            stillFrames = 0;
        } else if (++stillFrames >= HeldStillFrames) {
            UpdatePosition({target.x, at.y});
            break;
        }
    }
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) body->SetVelocity({});
    PlayAnimation(AnimationId::Idle);
    // Gives the stop and the idle pose one frame before the waiting caller goes on.
    co_await engine::NextFrame();
}

// The latest call replaces the earlier one. RestoreBody clears the flag and the speed but leaves
// the type, so read the type only while the flag is set.
void PlayerController::TouchingMovableChain(MovableChainType type, float speed) {
    playerIsOnMovableChain = true;
    movableChainType = type;
    chainSpeed = speed;
}

}  // namespace game
