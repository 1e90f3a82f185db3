#pragma once
// One cell of a HUD bar: its image and the looks of a full and an empty cell.
#include "engine/content/Assets.h"
#include "engine/content/Field.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

namespace game {

struct BarFragment {
    engine::Ref<engine::UiImage> healthImage;
    engine::SpriteRef hasBar;
    engine::SpriteRef hasNotBar;
    static void Describe(engine::RecordBuilder<BarFragment>& b) {
        b.Field("healthImage", &BarFragment::healthImage)
            .Field("hasBar", &BarFragment::hasBar)
            .Field("hasNotBar", &BarFragment::hasNotBar);
    }
    void Show(bool full) const {
        if (engine::UiImage* image = healthImage.Get()) image->sprite = full ? hasBar : hasNotBar;
    }
};

}  // namespace game
