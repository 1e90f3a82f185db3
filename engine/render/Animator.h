#pragma once
// Plays named animation states at a settable speed (0 pauses). The states' clips and their
// events come from content.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    static void Describe(ClassBuilder<Animator>& b) {
        b.Field("entryState", &Animator::entryState).Field("speed", &Animator::speed);
    }
    std::string entryState = "Idle";
    float speed = 1;

    void Awake() override { currentState_ = entryState; }
    void Play(const std::string& state) {
        currentState_ = state;
        ++plays_;
    }
    const std::string& currentState() const { return currentState_; }
    int playCount() const { return plays_; }

private:
    std::string currentState_;
    int plays_ = 0;
};

}  // namespace engine
