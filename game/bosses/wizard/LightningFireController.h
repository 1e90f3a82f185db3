#pragma once
// One fire of a lightning strike's row: each time it is switched on it grows to full height,
// holds, shrinks and switches itself off again.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class LightningFireController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<LightningFireController>& b);

    static constexpr float GrowStep = 0.1f;     // of the vertical scale, per frame
    static constexpr float HoldSeconds = 0.2f;  // at full height, and again before vanishing
    static constexpr float ShrinkMargin = 0.3f;

    float maxScaleY = 2;
    float minScaleY = 0;
    float iniScaleY = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { burning_ = 0; }
    // Switches the fire on; one still burning starts a second effect over the first.
    void Light();

private:
    engine::Routine FireEffect();
    engine::Routine GrowUp();
    engine::Routine GrowDown();
    void SetScaleY(float y);
    float ScaleY() const;

    int burning_ = 0;  // effects running; the fire goes out with the last of them
};

}  // namespace game
