/*
 * Waits AttachSeconds, then parents the object to the main camera at local depth offsetZ; without
 * a main camera it stays unparented.
 */
#include "game/world/CameraBackgroundController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

engine::Routine CameraBackgroundController::_Attach() {
    co_await engine::WaitForSeconds(AttachSeconds);
    engine::Camera* cam = engine::Camera::main();
    if (!cam) co_return;
    transform()->SetParent(cam->transform());
    transform()->SetLocalPosition({0, 0, offsetZ});
}

}  // namespace game
