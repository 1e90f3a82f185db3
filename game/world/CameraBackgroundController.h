#pragma once
// Puts a background object on the main camera shortly after the floor starts, so it moves
// with the view.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CameraBackgroundController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<CameraBackgroundController>& b) {
        b.Field("parallaxController", &CameraBackgroundController::parallaxController)
            .Field("offsetZ", &CameraBackgroundController::offsetZ);
    }
    static constexpr float AttachSeconds = 1;

    engine::Ref<engine::Component> parallaxController;  // not used here
    float offsetZ = 0;

    void Start() override { StartRoutine(_Attach()); }

private:
    engine::Routine _Attach();
};

}  // namespace game
