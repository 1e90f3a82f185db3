/*
 * Flies a vehicle that the hero can stand on: it follows a route, tilts and sinks under the hero's
 * weight, and blows up when its health runs out. Start keeps the initial settings so that Reset
 * can bring them back. Contacts attach the hero as a child of the vehicle, and probes tell each
 * frame whether someone still stands there and on which side. LateUpdate turns that into a tilt
 * and two directions, directionWeight for sinking and directionPath for the route, which Movement
 * adds up. Once destroyed is set, these steps stop until a reset.
 */
#include "game/vehicles/FloatingVehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioManager.h"
#include "game/combat/ChildCollision.h"
#include "game/player/PlayerController.h"
#include "game/world/CameraController.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void FloatingVehicleController::Describe(engine::ClassBuilder<FloatingVehicleController>& b) {
    using C = FloatingVehicleController;
    b.Field("floatingVehicleType", &C::floatingVehicleType)
        .Field("fuelLevel", &C::fuelLevel)
        .Field("healthLevel", &C::healthLevel)
        .Field("vehicleWeight", &C::vehicleWeight)
        .Field("centerMassType", &C::centerMassType)
        .Field("followPointsInLoop", &C::followPointsInLoop)
        .Field("stopOnFinalWayPoint", &C::stopOnFinalWayPoint)
        .Field("vehicleSkinId", &C::vehicleSkinId)
        .Field("vehicleSkin", &C::vehicleSkin)
        .Field("restartObject", &C::restartObject)
        .Field("damageFeedbackEffect", &C::damageFeedbackEffect)
        .Field("explosionEffect", &C::explosionEffect)
        .Field("fireA", &C::fireA)
        .Field("fireB", &C::fireB)
        .Field("playerCheckerA", &C::playerCheckerA)
        .Field("playerCheckerCentral", &C::playerCheckerCentral)
        .Field("playerCheckerB", &C::playerCheckerB)
        .Field("rotationSpeed", &C::rotationSpeed)
        .Field("spriteHolder", &C::spriteHolder)
        .Field("turbineSfx", &C::turbineSfx)
        .Field("damageSfx", &C::damageSfx)
        .Field("delayActivateFollowPoints", &C::delayActivateFollowPoints)
        .Field("wayPointManager", &C::wayPointManager)
        .Field("speedFalling", &C::speedFalling)
        .Field("moveSpeed", &C::moveSpeed)
        .Field("_floatingVehicleType", &C::_floatingVehicleType)
        .Field("_fuelLevel", &C::_fuelLevel)
        .Field("_healthLevel", &C::_healthLevel)
        .Field("_centerMassType", &C::_centerMassType)
        .Field("_initialPosition", &C::_initialPosition)
        .Field("_currentTargetPoint", &C::_currentTargetPoint)
        .Field("fireColor", &C::fireColor)
        .Field("maxRotationRight", &C::maxRotationRight)
        .Field("maxRotationLeft", &C::maxRotationLeft)
        .Field("isFacingRight", &C::isFacingRight)
        .Field("isGoingToExplode", &C::isGoingToExplode)
        .Field("destroyed", &C::destroyed)
        .Field("playerIsOnVehicle", &C::playerIsOnVehicle)
        .Field("playerIsTouchingLayer", &C::playerIsTouchingLayer)
        .Field("playerCollisionOnVehicle", &C::playerCollisionOnVehicle)
        .Field("damageSfxWasPlayed", &C::damageSfxWasPlayed)
        .Field("angle", &C::angle)
        .Field("factor", &C::factor)
        .Field("rotation", &C::rotation)
        .Field("rotationVel", &C::rotationVel)
        .Field("targetRotation", &C::targetRotation)
        .Field("activeToFollowPoints", &C::activeToFollowPoints)
        .Field("directionPath", &C::directionPath)
        .Field("directionWeight", &C::directionWeight)
        .Field("distanceTarget", &C::distanceTarget)
        .Field("currentTargetPoint", &C::currentTargetPoint)
        .Field("activeFollowPoints", &C::activeFollowPoints)
        .Field("collisionGameObject", &C::collisionGameObject);
}

namespace {

// Largest tilt to each side, in degrees and without sign. BalanceStep adds the sign.
struct TiltLimits {
    float right, left;
};

TiltLimits LimitsOf(CenterMassType c) {
    switch (c) {
        case CenterMassType::None: return {0, 0};
        case CenterMassType::CentralEasy: return {15, 15};
        case CenterMassType::CentralNormal: return {34, 34};
        case CenterMassType::CentralHard: return {78, 78};
        // The names do not mean a larger right limit: RightEasy allows 20 degrees to the right and
        // 33 to the left.
        case CenterMassType::RightEasy: return {20, 33};
        case CenterMassType::RightNormal: return {45, 57};
        case CenterMassType::RightHard: return {60, 90};
        case CenterMassType::LeftEasy: return {33, 20};
        case CenterMassType::LeftNormal: return {57, 45};
        case CenterMassType::LeftHard: return {90, 60};
    }
    return {0, 0};
}

AnimationSize FlameSizeOf(CenterMassType c) {
    switch (c) {
        case CenterMassType::CentralNormal:
        case CenterMassType::RightNormal:
        case CenterMassType::LeftNormal: return AnimationSize::Big;
        case CenterMassType::CentralHard:
        case CenterMassType::RightHard:
        case CenterMassType::LeftHard: return AnimationSize::VeryBig;
        // Covers None and the three easy settings.
        default: return AnimationSize::Normal;
    }
}

}  // namespace

// ---------------------------------------------------------------- creation and reset

void FloatingVehicleController::Start() {
    const float yaw = engine::Mathf::Repeat360(transform()->eulerAngles().y);
    // Within one degree of zero on either side, so a yaw of 359.6 from rounding still faces right.
    isFacingRight = yaw < 1 || yaw > 359;
    if (!vehicleSkin) vehicleSkin = GetComponentInChildren<VehicleSkin>(true);
    if (VehicleSkin* skin = vehicleSkin.Get()) skin->ChangeSkin(vehicleSkinId);
    if (!spriteHolder) spriteHolder = GetComponentInChildren<engine::SpriteRenderer>(true);

    // Saved before HealthUpdate runs, because a vehicle that starts at AlmostEmpty has its
    // healthLevel changed by _Explode.
    _floatingVehicleType = floatingVehicleType;
    _fuelLevel = fuelLevel;
    _healthLevel = healthLevel;
    _centerMassType = centerMassType;
    WayPointManager* route = wayPointManager.Get();
    // Without a route the target is the vehicle's own place, so the move below leaves it where it
    // is.
    currentTargetPoint = route && route->PointCount() > 0 ? route->GetCurrentPoint() : Vector2(transform()->position());
    if (floatingVehicleType != FloatingVehicleType::Static)
        transform()->SetPosition({currentTargetPoint.x, currentTargetPoint.y, transform()->position().z});
    _initialPosition = transform()->position();
    _currentTargetPoint = currentTargetPoint;
    playerCollisionOnVehicle = false;

    // The order matters for the last two: ThrusterSetUp compares the tilt limits that BalanceSetUp
    // works out.
    HealthUpdate();
    BalanceSetUp();
    ThrusterSetUp();
    // A delay still running would otherwise switch route following on too early.
    StopRoutine(followDelay_);
    followDelay_ = StartRoutine(_FollowDelay());
}

void FloatingVehicleController::Reset() {
    // Brings back what Start saved, so Start must have run before. The facing is not among the
    // saved values and stays as it is.
    floatingVehicleType = _floatingVehicleType;
    fuelLevel = _fuelLevel;
    healthLevel = _healthLevel;
    centerMassType = _centerMassType;
    transform()->SetPosition({_initialPosition.x, _initialPosition.y, 0});
    currentTargetPoint = _currentTargetPoint;
    if (WayPointManager* route = wayPointManager.Get()) route->RestartWayPoints();
    directionPath = {};
    directionWeight = {};
    // A vehicle that the hero sets off waits to be boarded again.
    activeToFollowPoints = false;
    playerCollisionOnVehicle = false;
    // A reset vehicle stands level and whole again.
    rotation = {};
    rotationVel = {};
    // Needs the healthLevel restored above: Full or Midle clears destroyed and makes the vehicle
    // visible and solid again.
    HealthUpdate();
    BalanceSetUp();
    ThrusterSetUp();
    StopRoutine(followDelay_);
    followDelay_ = StartRoutine(_FollowDelay());
}

engine::Routine FloatingVehicleController::_FollowDelay() {
    // While this is off, FollowWayPoints returns at once, so the vehicle does not move along its
    // route during the delay.
    activeFollowPoints = false;
    co_await engine::WaitForSeconds(delayActivateFollowPoints);
    activeFollowPoints = true;
}

void FloatingVehicleController::BalanceSetUp() {
    BalanceStep();
    if (!turbineSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(gameObject(), turbineSfx, true);
    }
    const TiltLimits limits = LimitsOf(centerMassType);
    float weight = 1;
    if (vehicleWeight == VehicleWeight::Middle) weight = MiddleWeightTilt;
    if (vehicleWeight == VehicleWeight::Heavy) weight = HeavyWeightTilt;
    // The weight scales both sides alike, so it changes how far the vehicle tilts but not which
    // side tilts further.
    maxRotationRight = limits.right * weight;
    maxRotationLeft = limits.left * weight;
}

void FloatingVehicleController::ThrusterSetUp() {
    // The facing is kept: only the tilt goes back to level.
    targetRotation = {0, isFacingRight ? 0.0f : 180.0f, 0};
    angle = 0;
    fireColor = AnimationColor::Blue;
    if (fuelLevel == FuelLevel::Middle) fireColor = AnimationColor::Purple;
    if (fuelLevel == FuelLevel::AlmostEmpty) fireColor = AnimationColor::Green;
    // Tested last, so health wins over fuel: middle fuel with middle health burns orange, not
    // purple.
    if (healthLevel == HealthLevel::Midle) fireColor = AnimationColor::Orange;
    const AnimationSize size = FlameSizeOf(centerMassType);
    // The front flame is fireA when facing right and fireB when facing left.
    VehicleFire* front = (isFacingRight ? fireA : fireB).Get();
    VehicleFire* back = (isFacingRight ? fireB : fireA).Get();
    AnimationSize frontSize = AnimationSize::Small, backSize = AnimationSize::Small;
    // RightHard has limits of 60 and 90, so the front flame is VeryBig and the back one Small.
    // Equal limits, as in the central settings, leave both Small.
    if (maxRotationRight < maxRotationLeft) frontSize = size;
    else if (maxRotationRight > maxRotationLeft) backSize = size;
    if (front) front->Play(fireColor, frontSize);
    if (back) back->Play(fireColor, backSize);
}

// ---------------------------------------------------------------- health

void FloatingVehicleController::HealthUpdate() {
    // Brings picture, colliders and blinking in line with healthLevel. AlmostEmpty is a trigger
    // more than a state: it starts the explosion, which sets the level to Empty itself.
    switch (healthLevel) {
        case HealthLevel::Full:
            destroyed = false;
            ShowPicture(true);
            SetSolid(true);
            SetBlink(false);
            break;
        case HealthLevel::Midle:
            destroyed = false;
            ShowPicture(true);
            SetSolid(true);
            break;
        case HealthLevel::AlmostEmpty:
            // One explosion at a time: the flag stays set until _Explode has finished its delay.
            if (isGoingToExplode) break;
            isGoingToExplode = true;
            ShowPicture(true);
            SetBlink(true);
            StartRoutine(_Explode());
            break;
        case HealthLevel::Empty: break;
    }
}

engine::Routine FloatingVehicleController::_Explode() {
    // Set before the wait, while destroyed is set after it. In between, the vehicle still flies,
    // tilts and carries the hero.
    healthLevel = HealthLevel::Empty;
    co_await engine::WaitForSeconds(ExplosionDelay);
    SetBlink(false);
    isGoingToExplode = false;
    // LateUpdate skips PlayerCheck from here on, so the rider has to be let go further down in
    // this routine.
    destroyed = true;
    ShowPicture(false);
    if (!turbineSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->StopSfx(gameObject(), turbineSfx);
    }
    // Gone is gone: nothing stands on what is left, and a rider falls.
    DetachPlayer();
    // Comes after DetachPlayer, because SetSolid reaches all children and would switch off the
    // colliders of a hero still attached.
    SetSolid(false);
    const Vector3 at = transform()->position();
    if (!explosionEffect.empty()) engine::Resources::Instantiate(explosionEffect.path, {at.x, at.y + ExplosionHeight, at.z});
    if (CameraController* camera = world().FindObjectOfType<CameraController>()) camera->ShakeVerticalCameraSmooth();
}

void FloatingVehicleController::SetBlink(bool on) {
    DamageFeedbackEffect* blink = damageFeedbackEffect.Get();
    if (!blink) return;
    if (on) blink->PlayBlinkDamageEffect();
    else blink->StopBlinkDamageEffect();
}

void FloatingVehicleController::ShowPicture(bool on) {
    if (engine::SpriteRenderer* picture = spriteHolder.Get()) picture->SetEnabled(on);
    // Showing touches the hull alone; hiding also takes the flames' pictures away.
    if (on) return;
    for (VehicleFire* fire : {fireA.Get(), fireB.Get()})
        if (fire && fire->spriteHolder) fire->spriteHolder->SetEnabled(false);
}

void FloatingVehicleController::SetSolid(bool on) {
    for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(on);
}

// ---------------------------------------------------------------- every frame

void FloatingVehicleController::LateUpdate() {
    if (!destroyed) {
        // PlayerCheck must precede Movement, which uses the directionWeight it sets. The route
        // comes last, so Movement works with the directionPath of the frame before.
        HoldRider();
        PlayerCheck();
        BalanceStep();
        Movement();
        FollowWayPoints();
    }
    // Read outside the destroyed check, so a vehicle that has blown up can be restarted too.
    if (restartObject) {
        restartObject = false;
        Reset();
    }
}

// The hero's feet do not grip: on a tilted deck a hero standing still would slide down it.
// While the hero stands without walking or jumping, the deck keeps it where it stopped.
void FloatingVehicleController::HoldRider() {
    engine::GameObject* rider = collisionGameObject.Get();
    engine::Transform* t = rider ? rider->transform() : nullptr;
    PlayerController* hero = rider ? rider->GetComponent<PlayerController>() : nullptr;
    engine::Rigidbody2D* body = rider ? rider->GetComponent<engine::Rigidbody2D>() : nullptr;
    // The hero counts as still when it is a child of this vehicle, on the ground, not walking and
    // not rising at RiderStillSpeed or faster, which is how a jump gets free.
    const bool still = t && hero && body && t->parent() == transform() && hero->playerIsOnGround &&
                       hero->movementDirection.x == 0 && body->velocity().y < RiderStillSpeed;
    if (!still) {
        holdingRider_ = false;
        return;
    }
    const Vector3 local = t->localPosition();
    if (!holdingRider_) {
        holdingRider_ = true;
        // The first still frame just records the place; holding starts with the next one.
        heldLocal_ = local;
        return;
    }
    // Only x is pinned, in the vehicle's own space: a hero held at 0.4 that slid to 0.43 goes back
    // to 0.4. Height stays free.
    t->SetLocalPosition({heldLocal_.x, local.y, local.z});
    // Stops the slide from building up speed between frames.
    body->SetVelocity({0, 0});
}

bool FloatingVehicleController::Touching(engine::Ref<LayerChecker>& probe) {
    LayerChecker* p = probe.Get();
    return p && p->isTouching();
}

bool FloatingVehicleController::AnyProbeTouching() {
    // Each probe is asked, as each one runs its own query.
    const bool a = Touching(playerCheckerA);
    const bool c = Touching(playerCheckerCentral);
    const bool b = Touching(playerCheckerB);
    return a || c || b;
}

void FloatingVehicleController::PlayerCheck() {
    playerIsTouchingLayer = AnyProbeTouching();
    // Both are needed: a probe that touches now, and a landing reported through OnPhysicsEnter.
    playerIsOnVehicle = playerIsTouchingLayer && playerCollisionOnVehicle;
    if (!playerIsTouchingLayer && collisionGameObject) DetachPlayer();
    // Cleared each frame, so sinking or rising lasts only as long as its cause below.
    directionWeight = {};
    switch (fuelLevel) {
        case FuelLevel::Full: break;
        // With middle fuel the vehicle sinks under the hero and climbs back to its starting height
        // afterwards. RiseSlack ends the climb slightly below that height, so it does not keep
        // correcting.
        case FuelLevel::Middle:
            if (playerIsOnVehicle) directionWeight = Vector2::down();
            else if (_initialPosition.y - transform()->position().y > RiseSlack) directionWeight = Vector2::up();
            break;
        // Sinks like middle fuel but does not rise again: it stays at the height where the hero
        // left it.
        case FuelLevel::AlmostEmpty:
            if (playerIsOnVehicle) directionWeight = Vector2::down();
            break;
    }
}

void FloatingVehicleController::BalanceStep() {
    factor = 0;
    // The landing mark is dropped once no probe touches, so the next landing counts as a new one.
    if (damageSfxWasPlayed) damageSfxWasPlayed = AnyProbeTouching();
    if (Touching(playerCheckerA)) factor = -1;
    // Checked after A, so B wins when both ends are touched.
    if (Touching(playerCheckerB)) factor = 1;
    if (factor != 0) {
        // Facing left the vehicle is mirrored, and so are its limits.
        const float towardB = isFacingRight ? maxRotationLeft : maxRotationRight;
        const float towardA = isFacingRight ? maxRotationRight : maxRotationLeft;
        // The step is cut at the limit: from 14 with a rotationSpeed of 3 and a limit of 15, the
        // angle becomes 15, not 17. With neither end touched, the angle is kept and the deck stays
        // tilted.
        if (factor > 0 && angle < towardB) angle = std::min(angle + rotationSpeed, towardB);
        if (factor < 0 && angle > -towardA) angle = std::max(angle - rotationSpeed, -towardA);
        targetRotation.z = angle;
    }
    rotation = SmoothDamp(rotation, {targetRotation.x, 0, targetRotation.z}, rotationVel, TiltSmoothTime,
                          engine::Time::deltaTime());
    // Only the tilt is smoothed. The yaw is taken straight from the target, so a turn shows at
    // once.
    transform()->SetEulerAngles({targetRotation.x, targetRotation.y, rotation.z});
}

void FloatingVehicleController::Movement() {
    const Vector2 step = (directionWeight * speedFalling + directionPath * moveSpeed) * engine::Time::deltaTime();
    if (step.x != 0 || step.y != 0) transform()->Translate(Vector3(step));
    // Without a path direction the vehicle keeps its facing, also while it sinks or rises.
    if (directionPath.x == 0 && directionPath.y == 0) return;
    // A leg that runs almost straight up or down stays within TurnShare and does not flip the
    // vehicle.
    if (directionPath.x > TurnShare) TurnFacing(true);
    else if (directionPath.x < -TurnShare) TurnFacing(false);
}

void FloatingVehicleController::TurnFacing(bool right) {
    if (isFacingRight == right) return;
    isFacingRight = right;
    // Just the target is set here. BalanceStep has already run this frame and applies the new yaw
    // on the next.
    targetRotation.y = right ? 0 : 180;
}

void FloatingVehicleController::FollowWayPoints() {
    if (!activeFollowPoints) return;
    switch (floatingVehicleType) {
        case FloatingVehicleType::Static: return;
        case FloatingVehicleType::FollowPathAutonomous: FollowStep(); return;
        case FloatingVehicleType::FollowPathActivateByPlayer:
            // Boarding once is enough: the flag stays on after the hero leaves, until Reset clears
            // it.
            if (playerIsOnVehicle) activeToFollowPoints = true;
            if (activeToFollowPoints) FollowStep();
            return;
        case FloatingVehicleType::FollowPathWithPlayer:
            if (playerIsOnVehicle) FollowStep();
            else directionPath = {};
            return;
    }
}

void FloatingVehicleController::FollowStep() {
    WayPointManager* route = wayPointManager.Get();
    if (!route || route->PointCount() == 0) {  // nowhere to go
        directionPath = {};
        return;
    }
    const Vector2 at = transform()->position();
    directionPath = (currentTargetPoint - at).Normalized();
    distanceTarget = Vector2::Distance(currentTargetPoint, at);
    for (VehicleFire* fire : {fireA.Get(), fireB.Get()}) {
        if (!fire) continue;
        // The flames use the same threshold as the turning, so on a nearly vertical leg they stop
        // leaning to a side.
        if (std::fabs(directionPath.x) <= TurnShare) fire->Stop();
        else if (directionPath.x > 0) fire->GoRight();
        else fire->GoLeft();
    }
    if (distanceTarget >= ReachDistance) return;
    // Asked before GetNextPoint, which moves the route on and would change the answer.
    const bool wasLast = route->IsLastPoint();
    currentTargetPoint = route->GetNextPoint();
    if (!wasLast) return;
    // Without a loop the vehicle is placed straight on the point that follows the last one,
    // instead of flying there, and its tilt target returns to level.
    if (!followPointsInLoop) {
        angle = 0;
        targetRotation.z = 0;
        transform()->SetPosition({currentTargetPoint.x, currentTargetPoint.y, transform()->position().z});
    }
    if (stopOnFinalWayPoint) {
        directionPath = {};
        // Following stays off until a new _FollowDelay, started by Reset, turns it on.
        activeFollowPoints = false;
    }
}

// ---------------------------------------------------------------- the hero and hits

bool FloatingVehicleController::OwnContact(const engine::Contact2D& contact) const {
    // A part with its own reporter tells of its contacts itself.
    engine::GameObject* part = contact.collider ? contact.collider->gameObject() : nullptr;
    return contact.other && part && !part->GetComponent<ChildCollision>();
}

// Solid and trigger contacts share the same two handlers, which ignore repeats: several colliders
// of the hero landing together count as one landing.
void FloatingVehicleController::OnCollisionEnter2D(const engine::Contact2D& contact) {
    if (OwnContact(contact)) OnPhysicsEnter(contact.other);
}
void FloatingVehicleController::OnTriggerEnter2D(const engine::Contact2D& contact) {
    if (OwnContact(contact)) OnPhysicsEnter(contact.other);
}
void FloatingVehicleController::OnCollisionExit2D(const engine::Contact2D& contact) {
    if (OwnContact(contact)) OnPhysicsExit(contact.other);
}
void FloatingVehicleController::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (OwnContact(contact)) OnPhysicsExit(contact.other);
}

void FloatingVehicleController::OnPhysicsEnter(engine::GameObject* other) {
    if (!other || other->tag != "Player" || damageSfxWasPlayed || destroyed) return;
    // At middle health a landing is enough to start the explosion. The hero is still attached
    // below and rides along until the delay is over.
    if (healthLevel == HealthLevel::Midle) {
        healthLevel = HealthLevel::AlmostEmpty;
        HealthUpdate();
    }
    damageSfxWasPlayed = true;
    if (!collisionGameObject) {
        // The object that moves as one: the hero's body, whichever of its colliders landed.
        engine::Rigidbody2D* body = other->GetComponentInParent<engine::Rigidbody2D>();
        AttachPlayer(body ? body->gameObject() : other);
        playerCollisionOnVehicle = true;
    }
    if (!damageSfx.empty()) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(damageSfx);
    }
}

void FloatingVehicleController::OnPhysicsExit(engine::GameObject* other) {
    if (!other || other->tag != "Player" || !damageSfxWasPlayed) return;
    // One collider of the hero leaving is not the hero leaving. While a probe still touches, the
    // rider and the landing mark are kept.
    if (AnyProbeTouching()) return;
    playerCollisionOnVehicle = false;
    DetachPlayer();
    damageSfxWasPlayed = false;
}

void FloatingVehicleController::OnTakeDamage() {
    // Heavier vehicles ignore hits. A light one goes to AlmostEmpty from full or middle health
    // alike, and so explodes after one hit.
    if (vehicleWeight != VehicleWeight::Light) return;
    // Already on its way to blowing up, or gone: one explosion is enough.
    if (healthLevel == HealthLevel::AlmostEmpty || isGoingToExplode || destroyed) return;
    activeFollowPoints = false;
    // A start delay still running would turn following back on before the explosion.
    StopRoutine(followDelay_);
    directionPath = {};
    healthLevel = HealthLevel::AlmostEmpty;
    HealthUpdate();
}

void FloatingVehicleController::AttachPlayer(engine::GameObject* hero) {
    // Remembered even when the parenting below is skipped, so PlayerCheck and OnPhysicsEnter know
    // that someone is aboard.
    collisionGameObject = hero;
    engine::Transform* t = hero->transform();
    // Putting the vehicle under itself, or under an object it already belongs to, would close the
    // hierarchy into a loop.
    if (t == transform() || transform()->IsChildOf(t)) return;
    // Noted before SetParent, as joining the vehicle can take the hero out of the persistent
    // scene.
    riderWasPersistent_ = hero->scene() && hero->scene() == world().persistentScene();
    t->SetParent(transform());
}

void FloatingVehicleController::DetachPlayer() {
    engine::GameObject* hero = collisionGameObject.Get();
    // Cleared before the checks, so the vehicle can take a new rider even when they end the method
    // early.
    collisionGameObject.Reset();
    // A hero that has since been given another parent is left there.
    if (!hero || hero->IsDestroying() || hero->transform()->parent() != transform()) return;
    hero->transform()->SetParent(nullptr);
    // The hero goes on across floors, as it did before it boarded.
    if (riderWasPersistent_) world().DontDestroyOnLoad(hero);
}

}  // namespace game
