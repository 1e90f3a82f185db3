#pragma once
// A moving chain: whoever of the tag grabs it (enters its trigger) is told the chain's way and
// speed, and is carried that way at that speed for as long as it holds on (stays inside).
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/core/GameEnums.h"
#include "game/player/IMovableChain.h"

namespace game {

class MovableChainController : public engine::Component, public engine::ICollisionListener {
public:
    static void Describe(engine::ClassBuilder<MovableChainController>& b);

    TagId tagId = TagId::Player;
    MovableChainType movableChainType = MovableChainType::Up;
    float chainSpeed = 4;
    engine::Ref<engine::Collider2D> chainCollider;
    engine::Ref<engine::Animator> chainAnimator;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
    void OnTriggerExit2D(const engine::Contact2D& contact) override;

    bool IsCarrying(const engine::Rigidbody2D* body) const;

private:
    std::vector<engine::Ref<engine::Rigidbody2D>> carried_;
};

}  // namespace game
