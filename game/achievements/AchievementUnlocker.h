#pragma once
// A zone that unlocks one achievement when the hero enters it, and reports a score to the
// leaderboard each time (there is no once-only guard). The zone at the top of the tower also
// reports the run's score then.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"
#include "game/achievements/AchievementId.h"

namespace game {

class AchievementUnlocker : public engine::Component, public engine::ICollisionListener {
public:
    static constexpr long ScorePerEntry = 5;
    static void Describe(engine::ClassBuilder<AchievementUnlocker>& b) {
        b.Field("unlockAchievement", &AchievementUnlocker::unlockAchievement)
            .Field("reportRunScore", &AchievementUnlocker::reportRunScore);
    }
    std::vector<std::string> achievements;  // the identifiers, in the order of AchievementId
    AchievementId unlockAchievement = AchievementId::achievement_el_gigante;
    bool reportRunScore = false;  // also report the run's score to the leaderboard

    AchievementUnlocker();
    void OnTriggerEnter2D(const engine::Contact2D& contact) override;
};

}  // namespace game
