/*
 * Makes a bar from a template for one boss and sizes its fill from the boss's health on every late
 * update. The caller's reference to the bar is what keeps a second from being made, and the bar
 * removes itself once its boss is gone.
 */
#include "game/ui/BossHealthBar.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

void BossHealthBar::Describe(engine::ClassBuilder<BossHealthBar>& b) {
    b.Field("nameText", &BossHealthBar::nameText).Field("fill", &BossHealthBar::fill).Field("fillWidth", &BossHealthBar::fillWidth);
}

void BossHealthBar::ShowFor(EnemyGameObject& boss, const engine::TemplateRef& barTemplate, const std::string& bossName,
                            engine::Ref<BossHealthBar>& shown) {
    if (barTemplate.empty() || shown.Get()) return;
    engine::GameObject* made = engine::Resources::Instantiate(barTemplate.path);
    BossHealthBar* bar = made ? made->GetComponent<BossHealthBar>() : nullptr;
    if (!bar) {
        engine::Log::Error("the boss health bar template ", barTemplate.path, " has no BossHealthBar (enemy ",
                           boss.gameObject()->name, ")");
        return;
    }
    bar->Follow(&boss, bossName);
    shown = bar;
}

void BossHealthBar::Follow(EnemyGameObject* boss, const std::string& bossName) {
    boss_ = boss;
    // Health at this moment counts as full, so a boss followed at 40 starts with a full bar. The
    // fallback of 1 keeps the later division off zero.
    maxHealth_ = boss && boss->health > 0 ? boss->health : 1;
    if (engine::UiText* text = nameText.Get()) text->SetText(bossName);
    LateUpdate();
}

void BossHealthBar::LateUpdate() {
    EnemyGameObject* boss = boss_.Get();
    if (!boss) {
        // Her removal ends the fight; a bar never given a boss stays until it is.
        if (boss_.WasSet()) engine::Destroy(gameObject());
        return;
    }
    // From a maximum of 200, health 50 gives 0.25, and a fillWidth of 300 then shows 75.
    fraction_ = std::clamp(boss->health / maxHealth_, 0.0f, 1.0f);
    if (engine::UiImage* bar = fill.Get()) bar->size.x = fillWidth * fraction_;
}

}  // namespace game
