#pragma once
// A drifting rock: floats and spins, and whenever it is out of every camera's view it picks
// a new course, which often brings it back.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Asteroid : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<Asteroid>& b);

    // The rock counts as seen while its centre is this close to a view: its picture reaches
    // about that far.
    static constexpr float PictureReach = 1;

    float minSpeed = 2;
    float maxSpeed = 12;
    float rotationSpeed = 12;  // degrees per second
    engine::Vector2 direction{};  // its velocity
    float time = 0;
    float angle = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int rotationSign = 1;
    bool changeDirection = false;

    void Awake() override;
    void Update() override;

    void ChangeDirection();
    bool IsVisible() const;

private:
    void RandomDirection();
    engine::Routine _HoldCourse();
};

}  // namespace game
