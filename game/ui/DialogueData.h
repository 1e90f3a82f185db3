#pragma once
// One line of the hero's speech bubble: a term of the localisation kit and how long the line
// stays once typed.
#include <string>

#include "engine/content/Field.h"

namespace game {

struct DialogueData {
    std::string dialogueId;
    float duration = 1;
    static void Describe(engine::RecordBuilder<DialogueData>& b) {
        b.Field("dialogueId", &DialogueData::dialogueId).Field("duration", &DialogueData::duration);
    }
    bool Said() const { return said; }
    void PutAsSaid() { said = true; }
    void Restart() { said = false; }

private:
    bool said = false;
};

}  // namespace game
