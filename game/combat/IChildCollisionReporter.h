#pragma once

namespace engine {
class GameObject;
}

namespace game {

// A composite object told of what its child colliders (ChildCollision) touch and take.
class IChildCollisionReporter {
public:
    virtual ~IChildCollisionReporter() = default;
    virtual void OnPhysicsEnter(engine::GameObject* other) = 0;
    virtual void OnPhysicsExit(engine::GameObject* other) = 0;
    virtual void OnTakeDamage() = 0;
};

}  // namespace game
