#pragma once
// A solid door between two rooms of one floor. The hero walking into it starts a fixed
// passage: control off, the camera glides to the door, the door opens, the hero is walked
// to the other side, the door closes behind, then control and the camera's follow return.
// Two side zones tell from which side the hero came.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "game/core/GameEnums.h"
#include "game/world/CameraController.h"
#include "game/world/RoomDoorPlayerChecker.h"

namespace game {

// Value 4 is never entered.
NIGHTSPIRE_ENUM(RoomDoorState, int, Idle = 0, PlayerIsAtTheDoor = 1, MoveCameraInMiddle = 2, OpenDoor = 3,
                MovePlayerToNextRoom = 4, CloseDoor = 5, MoveCameraToNextRoom = 6, ReturnControlToPlayer = 7)
NIGHTSPIRE_ENUM(RoomDoorType, int, Right = 0, Left = 1)

class RoomDoor : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<RoomDoor>& b);

    static constexpr float CameraDelaySeconds = 0.2f;
    static constexpr float OpenSeconds = 0.4f;
    static constexpr float CloseSeconds = 0.6f;

    RoomDoorType roomDoorType = RoomDoorType::Right;
    ColorId doorColor = ColorId::Blue;
    engine::Ref<CameraController> camera;
    engine::Ref<engine::Animator> animator;
    RoomDoorState roomDoorState = RoomDoorState::Idle;
    engine::Ref<RoomDoorPlayerChecker> roomDoorPlayerA, roomDoorPlayerB;
    engine::AudioClipRef sfxOpenDoor, sfxCloseDoor;
    bool active = true;

    void OnCollisionEnter2D(const engine::Contact2D& contact) override;

    void Activate() { active = true; }
    void Desactive() { active = false; }
    void SetRoomDoorColor(ColorId colorId) { doorColor = colorId; }
    engine::Routine DoorWasOpened();

private:
    engine::Routine StartMoveCameraInMiddle();
    void OpenDoor();
    void CloseDoor();
    void Close();
    engine::Routine DoorWasClosed();
    void SetDoorCollider(bool enabled);
};

}  // namespace game
