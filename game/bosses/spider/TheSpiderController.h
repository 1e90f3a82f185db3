#pragma once
// The Spider hangs from its arena's ceiling and hunts in one pattern: an idle pause, a crawl
// along the ceiling until it is above the hero, a drop on its thread to the hero's height, a
// second at the bottom, and the climb back to its perch. A web falls from it at a fixed rate
// whatever it is doing. It has no death sequence: it and its thread vanish at once.
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/enemies/EnemyGameObject.h"
#include "game/enemies/behaviours/IdleEnemyState.h"
#include "game/enemies/behaviours/MoveToPositionState.h"

namespace game {

class AttackWarning;
class BossHealthBar;

class TheSpiderController : public EnemyGameObject {
public:
    NIGHTSPIRE_NESTED_ENUM(SpiderState, int, Inactive = 0, MoveToPositionState = 1, MoveX = 2, MoveDownY = 3,
                           MoveUpY = 4, IdleEnemyState = 5)
    static void Describe(engine::ClassBuilder<TheSpiderController>& b);

    static constexpr float PhaseWaitSeconds = 0.2f;   // before the crawl and before the drop
    static constexpr float BottomWaitSeconds = 1.0f;  // at the bottom of the drop
    static constexpr float ThreadScalePerUnit = 14;   // the thread picture is 1/14 unit tall
    static constexpr float WebWarningSeconds = 0.5f;  // it glows this long before each web
    // Longer than any crawl across the arena, its waits and the drop: what is coming ends the
    // glow, not its time.
    static constexpr float WarningMaxSeconds = 12;

    SpiderState spiderState = SpiderState::Inactive;
    MoveToPositionStateData moveToPositionStateData;
    IdleEnemyStateData idleEnemyStateData;
    engine::Ref<engine::GameObject> spiderWeb;  // the thread
    float scaleSpeed = 0;                       // not read
    float targetSpiderWebScaleY = 0;
    engine::Vector2 iniPosition{};
    float initialSpiderWebScaleY = 0;
    float timeLaunch = 0;
    float rateLaunch = 5;
    // The drop stops this far above the hero's feet (where its position is), so that the spider,
    // held by its top, hangs beside the hero's body instead of sinking into the floor.
    float dropHeightAboveHero = 0;
    // Played while it hangs on its thread, dropping or climbing; the move's own clip is the crawl's.
    engine::AnimationClipRef hangAnimation;
    // The HUD's bar with its name, made when it first wakes; none without a template.
    engine::TemplateRef healthBar;
    std::string bossName = "The Spider";
    // Glows from the start of each crawl until the drop is over, and before each web.
    engine::Ref<AttackWarning> attackWarning;

    void OnEnemyAwake() override;
    void OnEnemyStart() override {}
    void OnEnemyUpdate() override;
    void OnAnimationAttack() override {}
    void OnDie() override;
    void OnEnemySleep() override {}
    void OnDestroy() override;

private:
    engine::Routine MoveX();
    engine::Routine MoveDownY();
    engine::Routine MoveUpY();
    // A move along one axis to `goal`'s coordinate on it.
    void Move(bool vertical, engine::Vector2 goal);
    void StretchThread();
    void ShowHealthBar();
    void UpdateWarning();

    bool nextPhaseStarted_ = false;  // the next phase's routine waits to begin its move
    bool dropComing_ = false;        // from the start of the crawl to the bottom of the drop
    engine::Ref<BossHealthBar> shownHealthBar_;
};

}  // namespace game
