#include "game/ui/BossHealthBar.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

void BossHealthBar::Describe(engine::ClassBuilder<BossHealthBar>& b) {
    b.Field("nameText", &BossHealthBar::nameText).Field("fill", &BossHealthBar::fill).Field("fillWidth", &BossHealthBar::fillWidth);
}

void BossHealthBar::Follow(EnemyGameObject* boss, const std::string& bossName) {
    boss_ = boss;
    maxHealth_ = boss && boss->health > 0 ? boss->health : 1;
    if (engine::UiText* text = nameText.Get()) text->SetText(bossName);
    Update();
}

void BossHealthBar::Update() {
    EnemyGameObject* boss = boss_.Get();
    if (!boss) {
        // Her removal ends the fight; a bar never given a boss stays until it is.
        if (boss_.WasSet()) engine::Destroy(gameObject());
        return;
    }
    fraction_ = std::clamp(boss->health / maxHealth_, 0.0f, 1.0f);
    if (engine::UiImage* bar = fill.Get()) bar->size.x = fillWidth * fraction_;
}

}  // namespace game
