#pragma once
// The hero's spinning book. Its parent is the pivot that carries it round the hero: thrown, the
// book moves out from the pivot to maxRadius, blinks there for four seconds and the pivot is
// switched off; only then may it be thrown again.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/effects/DamageFeedbackEffect.h"

namespace game {

class BookController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<BookController>& b);

    static constexpr float BlinkSeconds = 4;

    engine::Ref<DamageFeedbackEffect> damageFeedbackEffect;
    float maxRadius = 2;
    float speed = 1;
    bool finishTask = true;
    engine::Vector3 localPos{};
    bool reachedMaxRadius = false;
    // Where about the hero the pivot sits (the hero's position is its feet): the book circles
    // its body rather than the floor under it.
    engine::Vector3 pivotOffset{};
    // Set when the power-up that throws the book has gone while it still flew: the pivot is
    // removed once the flight is over instead of cutting it short.
    bool destroyWhenFinished = false;

    void Update() override;

    void ResetBook();
    bool GetFinishTask() const { return finishTask; }

private:
    engine::Routine DissapearBook();
};

}  // namespace game
