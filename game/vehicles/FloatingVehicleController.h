#pragma once
// A hovering platform on two thrusters that the hero rides: it tilts toward the side the hero
// stands on within the limits of its centre of mass and weight, sinks under the hero on low
// fuel and rises back, travels its way points on its own, once boarded or only with the hero
// aboard, and carries the hero as its child. A landing on a damaged one, or a hit on a light
// one, makes it blink and explode a second later.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/IChildCollisionReporter.h"
#include "game/effects/DamageFeedbackEffect.h"
#include "game/enemies/WayPointManager.h"
#include "game/player/LayerChecker.h"
#include "game/scenes/ISceneStateReporter.h"
#include "game/vehicles/VehicleEnums.h"
#include "game/vehicles/VehicleFire.h"
#include "game/vehicles/VehicleSkin.h"

namespace game {

class FloatingVehicleController : public engine::Component,
                                  public IChildCollisionReporter,
                                  public engine::ICollisionListener,
                                  public ISceneStateReporter {
public:
    static void Describe(engine::ClassBuilder<FloatingVehicleController>& b);

    static constexpr float ExplosionDelay = 1;       // seconds of blinking before it blows
    static constexpr float ExplosionHeight = 0.3f;   // the blast's place above the vehicle
    static constexpr float TiltSmoothTime = 0.3f;
    static constexpr float ReachDistance = 0.5f;     // closer than this, a way point is reached
    static constexpr float TurnShare = 0.3f;         // of the way's unit x that turns the facing
    static constexpr float RiseSlack = 0.1f;         // below its start by more than this, it rises
    static constexpr float RiderStillSpeed = 0.5f;   // upward, in units per second: not a jump
    static constexpr float MiddleWeightTilt = 0.45f;
    static constexpr float HeavyWeightTilt = 0.35f;

    // Set-up.
    FloatingVehicleType floatingVehicleType = FloatingVehicleType::Static;
    FuelLevel fuelLevel = FuelLevel::Full;
    HealthLevel healthLevel = HealthLevel::Full;
    VehicleWeight vehicleWeight = VehicleWeight::Light;
    CenterMassType centerMassType = CenterMassType::None;
    bool followPointsInLoop = false;
    bool stopOnFinalWayPoint = false;
    VehicleSkinId vehicleSkinId = VehicleSkinId::Skin1;
    engine::Ref<VehicleSkin> vehicleSkin;
    bool restartObject = false;
    engine::Ref<DamageFeedbackEffect> damageFeedbackEffect;
    engine::TemplateRef explosionEffect;
    engine::Ref<VehicleFire> fireA;
    engine::Ref<VehicleFire> fireB;
    engine::Ref<LayerChecker> playerCheckerA;
    engine::Ref<LayerChecker> playerCheckerCentral;
    engine::Ref<LayerChecker> playerCheckerB;
    float rotationSpeed = 1;  // degrees per frame
    engine::Ref<engine::SpriteRenderer> spriteHolder;
    engine::AudioClipRef turbineSfx;
    engine::AudioClipRef damageSfx;
    float delayActivateFollowPoints = 1;
    engine::Ref<WayPointManager> wayPointManager;
    float speedFalling = 1;
    float moveSpeed = 2;

    // Start values a reset restores.
    FloatingVehicleType _floatingVehicleType = FloatingVehicleType::Static;
    FuelLevel _fuelLevel = FuelLevel::Full;
    HealthLevel _healthLevel = HealthLevel::Full;
    CenterMassType _centerMassType = CenterMassType::None;
    engine::Vector3 _initialPosition{};
    engine::Vector2 _currentTargetPoint{};

    // Running state.
    AnimationColor fireColor = AnimationColor::Blue;
    float maxRotationRight = 0;
    float maxRotationLeft = 0;
    bool isFacingRight = true;
    bool isGoingToExplode = false;
    bool destroyed = false;
    bool playerIsOnVehicle = false;
    bool playerIsTouchingLayer = false;
    bool playerCollisionOnVehicle = false;
    bool damageSfxWasPlayed = false;  // the hero's landing has been handled
    float angle = 0;
    int factor = 0;
    engine::Vector3 rotation{};
    engine::Vector3 rotationVel{};
    engine::Vector3 targetRotation{};
    bool activeToFollowPoints = false;
    engine::Vector2 directionPath{};
    engine::Vector2 directionWeight{};
    float distanceTarget = 0;
    engine::Vector2 currentTargetPoint{};
    bool activeFollowPoints = false;
    engine::Ref<engine::GameObject> collisionGameObject;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override { DetachPlayer(); }

    void OnPhysicsEnter(engine::GameObject* other) override;
    void OnPhysicsExit(engine::GameObject* other) override;
    void OnTakeDamage() override;

    void OnCollisionEnter2D(const engine::Contact2D& contact) override;
    void OnCollisionExit2D(const engine::Contact2D& contact) override;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnTriggerExit2D(const engine::Contact2D& contact) override;

    // A floor change must not take the hero away with the vehicle.
    void OnLoadSceneStart() override { DetachPlayer(); }
    void OnNewSceneLoaded() override {}

    void Reset();

private:
    void PlayerCheck();
    void BalanceStep();
    void BalanceSetUp();
    void ThrusterSetUp();
    void HealthUpdate();
    void Movement();
    void FollowWayPoints();
    void FollowStep();
    void TurnFacing(bool right);
    bool AnyProbeTouching();
    static bool Touching(engine::Ref<LayerChecker>& probe);
    void HoldRider();
    void AttachPlayer(engine::GameObject* hero);
    void DetachPlayer();
    void SetBlink(bool on);
    void ShowPicture(bool on);
    void SetSolid(bool on);
    bool OwnContact(const engine::Contact2D& contact) const;
    engine::Routine _FollowDelay();
    engine::Routine _Explode();

    engine::RoutineHandle followDelay_;
    bool riderWasPersistent_ = false;
    bool holdingRider_ = false;
    engine::Vector3 heldLocal_{};
};

}  // namespace game
