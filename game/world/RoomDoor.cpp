/*
 * Runs a door passage as a chain of routines, each step starting the next: contact, camera move,
 * opening, the hero's walk, closing, and the return of control. roomDoorState guards the chain,
 * since only Idle accepts a new contact and OpenDoor and CloseDoor check for their own state. The
 * hero's control and the camera's scripted mode, both taken early on, are released together in
 * DoorWasClosed.
 */
#include "game/world/RoomDoor.h"

#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/player/PlayerController.h"

namespace game {

void RoomDoor::Describe(engine::ClassBuilder<RoomDoor>& b) {
    b.Field("roomDoorType", &RoomDoor::roomDoorType)
        .Field("doorColor", &RoomDoor::doorColor)
        .Field("camera", &RoomDoor::camera)
        .Field("animator", &RoomDoor::animator)
        .Field("roomDoorState", &RoomDoor::roomDoorState)
        .Field("roomDoorPlayerA", &RoomDoor::roomDoorPlayerA)
        .Field("roomDoorPlayerB", &RoomDoor::roomDoorPlayerB)
        .Field("sfxOpenDoor", &RoomDoor::sfxOpenDoor)
        .Field("sfxCloseDoor", &RoomDoor::sfxCloseDoor)
        .Field("active", &RoomDoor::active);
}

void RoomDoor::OnCollisionEnter2D(const engine::Contact2D& contact) {
    // The hero may touch the door repeatedly during a passage; the Idle test keeps those contacts
    // from starting a second chain.
    if (contact.otherTag != "Player" || roomDoorState != RoomDoorState::Idle || !active) return;
    roomDoorState = RoomDoorState::PlayerIsAtTheDoor;
    if (PlayerController* hero = PlayerController::instance()) hero->SetIsControlable(false);
    // Looked up afresh for each passage and stored, so that DoorWasClosed releases the same
    // camera.
    camera = world().FindObjectOfType<CameraController>();
    StartRoutine(StartMoveCameraInMiddle());
}

engine::Routine RoomDoor::StartMoveCameraInMiddle() {
    co_await engine::WaitForSeconds(CameraDelaySeconds);
    roomDoorState = RoomDoorState::MoveCameraInMiddle;
    engine::Vector3 p = transform()->position();
    // Waits for the camera to arrive before opening. Without a camera, the door opens right after
    // the delay.
    if (CameraController* cam = camera.Get()) co_await cam->StartMoveCameraToTarget({p.x, p.y});
    roomDoorState = RoomDoorState::OpenDoor;
    OpenDoor();
}

void RoomDoor::SetDoorCollider(bool enabled) {
    if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(enabled);
}

void RoomDoor::OpenDoor() {
    if (roomDoorState != RoomDoorState::OpenDoor) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(sfxOpenDoor);
    // A disabled collider lets the hero be walked through; CloseDoor makes the door solid again.
    SetDoorCollider(false);
    if (engine::Animator* a = animator.Get()) a->Play("OpenDoor");
    StartRoutine(DoorWasOpened());
}

// The hero left the zone of the side it came from: walk it to the other zone, where it stops.
engine::Routine RoomDoor::DoorWasOpened() {
    co_await engine::WaitForSeconds(OpenSeconds);
    RoomDoorPlayerChecker* a = roomDoorPlayerA.Get();
    RoomDoorPlayerChecker* b = roomDoorPlayerB.Get();
    PlayerController* hero = PlayerController::instance();
    // A is tested first, so when both zones are flagged the walk goes to B. References are fetched
    // again after each walk because the objects may be gone by then.
    if (a && a->wasActivated) {
        if (hero && b) co_await hero->MoveToTarget(b->transform()->position());
        // The walk took the hero out of zone B as well: back to A.
        if ((b = roomDoorPlayerB.Get()) && b->wasActivated && (hero = PlayerController::instance()))
            if (RoomDoorPlayerChecker* backTo = roomDoorPlayerA.Get()) co_await hero->MoveToTarget(backTo->transform()->position());
    } else if (b && b->wasActivated) {
        if (hero && a) co_await hero->MoveToTarget(a->transform()->position());
    }
    // Reached even when neither zone was flagged or the hero is missing, so the chain still runs
    // on to the step that gives control back.
    Close();
}

void RoomDoor::Close() {
    roomDoorState = RoomDoorState::CloseDoor;
    CloseDoor();
}

void RoomDoor::CloseDoor() {
    if (roomDoorState != RoomDoorState::CloseDoor) return;
    SetDoorCollider(true);
    if (engine::Animator* a = animator.Get()) a->Play("CloseDoor");
    StartRoutine(DoorWasClosed());
}

engine::Routine RoomDoor::DoorWasClosed() {
    co_await engine::WaitForSeconds(CloseSeconds);
    // There is no wait from here to the end, so the states before Idle pass within one step. Idle
    // comes last, once control, both zones and the camera are restored. StopMoveCamera is needed
    // because the move to the door left movingCamera set.
    roomDoorState = RoomDoorState::MoveCameraToNextRoom;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(sfxCloseDoor);
    roomDoorState = RoomDoorState::ReturnControlToPlayer;
    if (PlayerController* hero = PlayerController::instance()) hero->SetIsControlable(true);
    if (RoomDoorPlayerChecker* a = roomDoorPlayerA.Get()) a->ResetDoorChecker();
    if (RoomDoorPlayerChecker* b = roomDoorPlayerB.Get()) b->ResetDoorChecker();
    if (CameraController* cam = camera.Get()) cam->StopMoveCamera();
    roomDoorState = RoomDoorState::Idle;
}

}  // namespace game
