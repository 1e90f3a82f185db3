/*
 * Draws a random sprite for a score item when it wakes and derives the item's worth from it; on
 * pick-up that worth is shown as a floating text and passed to the taker. scorePoints carries the
 * value from the one step to the other.
 */
#include "game/pickups/CollectablePickUp.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/pickups/FloatingTextController.h"
#include "game/pickups/ICollectablePickUp.h"

namespace game {

void CollectablePickUp::Describe(engine::ClassBuilder<CollectablePickUp>& b) {
    DescribeBase(b);
    b.Field("groundLayerMask", &CollectablePickUp::groundLayerMask)
        .Field("collectableSprites", &CollectablePickUp::collectableSprites)
        .Field("floatingTextPrefab", &CollectablePickUp::floatingTextPrefab)
        .Field("scorePoints", &CollectablePickUp::scorePoints);
}

void CollectablePickUp::Awake() {
    InitializeComponent();
    destroyDelay = FallingDestroyDelay;
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // Without sprites nothing is drawn, and scorePoints keeps the value it already had.
    if (collectableSprites.empty()) return;
    int i = engine::Random::Range(0, static_cast<int>(collectableSprites.size()));
    // Places count from one: index 0 is worth 1000, index 2 is worth 3000.
    scorePoints = PointsPerSprite * (i + 1);
    if (auto* sprite = GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->sprite = collectableSprites[static_cast<std::size_t>(i)];
}

void CollectablePickUp::ObjectWasPickedUp(engine::GameObject* owner) {
    auto* taker = owner->GetComponent<ICollectablePickUp>();
    // Tested before the text is made, so no number rises for an owner that cannot receive points.
    if (!taker) return;
    if (!floatingTextPrefab.empty()) {
        engine::GameObject* go = engine::Resources::Instantiate(floatingTextPrefab.path, transform()->position());
        if (auto* text = go ? go->GetComponent<FloatingTextController>() : nullptr) text->SetText(std::to_string(scorePoints));
    }
    taker->ReceiveScorePoints(scorePoints);
}

}  // namespace game
