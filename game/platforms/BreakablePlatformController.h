#pragma once
// A platform that crumbles under the hero's feet: it shows its damage pictures one after the
// other, blinking from the middle one on, lets the hero fall through while its picture drops
// away, and comes back after a while.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameEnums.h"
#include "game/player/LayerChecker.h"

namespace game {

NIGHTSPIRE_ENUM(BreakablePlatformState, int, None = 0, StartBreaking = 1, Fall = 2)

class BreakablePlatformController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<BreakablePlatformController>& b);

    static constexpr float FallDistance = 20;  // how far the picture drops before it is hidden away

    float respawnDelay = 3;
    float fallSpeed = 1;
    TagId targetTag = TagId::Player;
    engine::Ref<engine::SpriteRenderer> spriteHolder;
    engine::Ref<LayerChecker> playerChecker;
    std::vector<engine::SpriteRef> damageSprites;
    engine::Ref<engine::Collider2D> collider2D;
    engine::Vector3 spriteHolderInitialPosition{};
    float damageDelay = 1;
    int middleSpriteNumber = 0;
    BreakablePlatformState breakablePlatformState = BreakablePlatformState::None;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Routine StartBreak();
    void ShowSprite(std::size_t index);
    void SetBlink(bool on);
};

}  // namespace game
