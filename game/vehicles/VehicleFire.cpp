/*
 * Runs one flame: Awake fills in the animator and sprite and records the resting z angle, Play
 * shows the flame and starts the clip for its colour and size, and Stop turns the object back to
 * the recorded angle. Awake must come before Stop for that angle to be the resting one.
 */
#include "game/vehicles/VehicleFire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void VehicleFire::Describe(engine::ClassBuilder<VehicleFire>& b) {
    b.Field("color", &VehicleFire::color)
        .Field("sizeId", &VehicleFire::sizeId)
        .Field("animator", &VehicleFire::animator)
        .Field("spriteHolder", &VehicleFire::spriteHolder)
        .Field("initAngle", &VehicleFire::initAngle);
}

void VehicleFire::Awake() {
    // A reference that is already set is kept; the children are searched only for an empty one.
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
    if (!spriteHolder) spriteHolder = GetComponentInChildren<engine::SpriteRenderer>(true);
    initAngle = transform()->localEulerAngles().z;
}

std::string VehicleFire::StateName(AnimationColor c, AnimationSize s) {
    // Four sizes share two clips: all but Small use the Big one, so Orange with VeryBig gives
    // "OrangeBig" and ScaleOf alone tells the larger flames apart.
    return std::string(engine::EnumName(c)) + (s == AnimationSize::Small ? "Small" : "Big");
}

// Depth keeps 1: a flat scale would leave the flame's transform with no inverse.
engine::Vector3 VehicleFire::ScaleOf(AnimationSize s) {
    switch (s) {
        case AnimationSize::Small: return {5, 6, 1};
        case AnimationSize::Normal: return {11, 10, 1};
        case AnimationSize::Big: return {15.4f, 13.2f, 1};
        case AnimationSize::VeryBig: return {18, 16, 1};
    }
    // Reached only by a number outside the enumeration, which gets the Small scale.
    return {5, 6, 1};
}

void VehicleFire::Play(AnimationColor newColor, AnimationSize newSize) {
    if (engine::SpriteRenderer* flame = spriteHolder.Get()) flame->SetEnabled(true);
    color = newColor;
    sizeId = newSize;
    engine::Animator* anim = animator.Get();
    if (!anim) return;
    anim->transform()->SetLocalScale(ScaleOf(sizeId));
    anim->Play(StateName(color, sizeId));
}

void VehicleFire::Stop() {
    engine::Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({e.x, e.y, initAngle});
}

}  // namespace game
