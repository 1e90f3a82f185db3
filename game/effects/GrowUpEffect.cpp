#include "game/effects/GrowUpEffect.h"

#include "engine/core/Transform.h"

namespace game {

// No clamp on the last step: the height may end a little above maxScaleY.
engine::Routine GrowUpEffect::_Grow() {
    engine::Vector3 s = transform()->localScale();
    s.y = 0;
    transform()->SetLocalScale(s);
    if (delta <= 0) co_return;  // it would never reach its height
    while (s.y < maxScaleY) {
        s = transform()->localScale();
        s.y += delta;
        transform()->SetLocalScale(s);
        co_await engine::WaitForSeconds(delay);
    }
}

}  // namespace game
