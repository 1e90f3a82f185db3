#pragma once
// The health of the boss being fought, as a bar with the boss's name at the top of the view.
// It follows one boss and goes away with her.
#include <string>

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
    // The part of the bar still filled, 0 to 1.
    float Fraction() const { return fraction_; }

    void Update() override;

private:
    engine::Ref<EnemyGameObject> boss_;
    float maxHealth_ = 1;
    float fraction_ = 1;
};

}  // namespace game
