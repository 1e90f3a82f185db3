#pragma once
// The health of the boss being fought, as a bar with the boss's name at the foot of the view.
// It follows one boss and goes away with her.
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

class EnemyGameObject;

class BossHealthBar : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<BossHealthBar>& b);

    engine::Ref<engine::UiText> nameText;
    engine::Ref<engine::UiImage> fill;
    float fillWidth = 200;  // view pixels of the full bar

    // Shows this boss's name and health; her health now counts as full.
    void Follow(EnemyGameObject* boss, const std::string& bossName);
    // Makes a bar from the template to follow the boss, once: `shown` keeps it. A template with
    // no bar in it is logged, naming the boss.
    static void ShowFor(EnemyGameObject& boss, const engine::TemplateRef& barTemplate, const std::string& bossName,
                        engine::Ref<BossHealthBar>& shown);
    // The part of the bar still filled, 0 to 1.
    float Fraction() const { return fraction_; }

    // After every frame's hits, whatever dealt them (contacts, routines, updates): a hit shows
    // in the frame it lands.
    void LateUpdate() override;

private:
    engine::Ref<EnemyGameObject> boss_;
    float maxHealth_ = 1;
    float fraction_ = 1;
};

}  // namespace game
