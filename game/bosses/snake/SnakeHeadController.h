#pragma once
// The head of a serpent's body: it gathers the segments under one body object of their own,
// so they stop riding on the head's transform and trail it by themselves, and removes them
// all together.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/bosses/snake/SnakeBodyController.h"

namespace game {

class SnakeHeadController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<SnakeHeadController>& b);

    std::vector<engine::Ref<SnakeBodyController>> snakeBodyParts;
    engine::Ref<engine::GameObject> snakeBody;
    bool destroyed = false;

    void BuildSnakeBody();
    void DestroySnakeBody();
    // A head that goes any other way takes its body with it, so no segment outlives it.
    void OnDestroy() override;

private:
    bool built_ = false;
};

}  // namespace game
