#pragma once
// A number that rises from where a score item was taken and goes after a while.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"

namespace game {

class FloatingTextController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<FloatingTextController>& b) {
        b.Field("speed", &FloatingTextController::speed)
            .Field("destroyDelay", &FloatingTextController::destroyDelay)
            .Field("floatingText", &FloatingTextController::floatingText);
    }

    float speed = 10;
    float destroyDelay = 2;
    engine::Ref<engine::UiText> floatingText;

    void Awake() override;
    void Update() override;
    void SetText(const std::string& text);
};

}  // namespace game
