/*
 * Gives the vehicle code its shared enumerations, with each int value written out. Two of them are
 * more than labels. VehicleFire builds animator state names from the AnimationColor names, so
 * renaming a colour changes the clip it asks for. VehicleSkin uses the VehicleSkinId number as an
 * index, so Skin3 = 2 picks the third sprite.
 */
#pragma once
// The floating vehicle's set-up and thruster enumerations, as content names them.
#include "engine/core/Enum.h"

namespace game {

NIGHTSPIRE_ENUM(FloatingVehicleType, int, Static = 0, FollowPathAutonomous = 1, FollowPathActivateByPlayer = 2,
                FollowPathWithPlayer = 3)
NIGHTSPIRE_ENUM(FuelLevel, int, AlmostEmpty = 0, Middle = 1, Full = 2)
NIGHTSPIRE_ENUM(HealthLevel, int, Empty = 0, AlmostEmpty = 1, Midle = 2, Full = 3)
NIGHTSPIRE_ENUM(CenterMassType, int, None = -1, CentralEasy = 0, CentralNormal = 1, CentralHard = 2, RightEasy = 3,
                RightNormal = 4, RightHard = 5, LeftEasy = 6, LeftNormal = 7, LeftHard = 8)
NIGHTSPIRE_ENUM(VehicleWeight, int, Light = 0, Middle = 1, Heavy = 2)
NIGHTSPIRE_ENUM(AnimationColor, int, Blue = 0, Orange = 1, Purple = 2, White = 3, Green = 4)
NIGHTSPIRE_ENUM(AnimationSize, int, Small = 0, Normal = 1, Big = 2, VeryBig = 3)
NIGHTSPIRE_ENUM(VehicleSkinId, int, Skin1 = 0, Skin2 = 1, Skin3 = 2, Skin4 = 3, Skin5 = 4, Skin6 = 5)
NIGHTSPIRE_ENUM(VehicleModel, int, Police = 0, Citizen = 1, Truck = 2, VRed = 3)

}  // namespace game
