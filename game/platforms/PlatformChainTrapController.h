#pragma once
// A platform on chains that rises to its upper stop while the hero stands on it and sinks back
// to its lower stop when the hero steps off. Its stops are way points 0 (lower) and 1 (upper)
// on one vertical line through it.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameEnums.h"
#include "game/enemies/WayPointManager.h"
#include "game/platforms/PlatformChainManager.h"

namespace game {

class PlatformChainTrapController : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<PlatformChainTrapController>& b);

    static constexpr float ReachedDistance = 0.1f;

    engine::Ref<PlatformChainManager> platformChainManager;
    float upSpeed = 3;
    float downmSpeed = 2;
    TagId targetTag = TagId::Player;
    engine::Ref<WayPointManager> wayPointManager;
    engine::Vector2 currentPoint{};
    bool goingUp = false;
    bool goingDown = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Contact2D& contact) override;
    void OnCollisionExit2D(const engine::Contact2D& contact) override;

private:
    engine::Vector2 Stop(int index) const;
    // Moves along the axis toward the stop, never past it; false once within reach of it.
    bool MoveToward(engine::Vector3 axis, float speed);
};

}  // namespace game
