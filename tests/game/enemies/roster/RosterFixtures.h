#pragma once
// The roster's enemies made from their templates on the test floor, beside the hero.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/player/PlayerController.h"
#include "support/TestWorld.h"

namespace roster_test {

// The test floor (flat ground whose top is y = -1 from x = -10 to 30, a ledge at x 4..10,
// y 3) with the hero standing at x = 0, the game in play.
struct RosterRoom {
    testing_support::TestWorld w;
    game::PlayerController* hero = nullptr;
    explicit RosterRoom(std::uint64_t seed = 1) : w(seed) {
        engine::Audio::SetBackend(nullptr);
        loaded = w.LoadScene("TestFloor");
        hero = game::PlayerController::instance();
        // The game manager puts the game in play two seconds after it starts.
        w.StepSeconds(2.1);
        if (game::GameManager* gm = game::GameManager::instance()) gm->gameState = game::GameState::InGame;
    }
    bool loaded = false;

    // The enemy of the template at the point; null if the template made none.
    template <typename T = game::EnemyGameObject>
    T* Spawn(const std::string& resourcePath, engine::Vector3 at) {
        engine::GameObject* go = w.Instantiate(resourcePath, at);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void MoveHero(engine::Vector3 to) {
        if (hero) hero->transform()->SetPosition(to);
    }
};

// The class names of the states an enemy ran, in order, each change once.
struct StateTrail {
    std::vector<std::string> states;
    void Sample(const game::EnemyGameObject& e) {
        if (!e.currentStateName.empty() && (states.empty() || states.back() != e.currentStateName))
            states.emplace_back(e.currentStateName);
    }
    bool Reached(const std::string& s) const { return std::find(states.begin(), states.end(), s) != states.end(); }
    std::string Joined() const {
        std::string out;
        for (const std::string& s : states) out += (out.empty() ? "" : " > ") + s;
        return out;
    }
};

// Steps the world frame by frame, following the enemy's states while it lives.
inline StateTrail Follow(testing_support::TestWorld& w, engine::Ref<game::EnemyGameObject> enemy, double seconds) {
    StateTrail trail;
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (game::EnemyGameObject* e = enemy.Get()) trail.Sample(*e);
        w.StepFrames(1);
    }
    if (game::EnemyGameObject* e = enemy.Get()) trail.Sample(*e);
    return trail;
}

}  // namespace roster_test
