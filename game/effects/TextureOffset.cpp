/*
 * Derives the texture offset from game time every frame, so no scroll position is stored and equal
 * speeds stay in step.
 */
#include "game/effects/TextureOffset.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void TextureOffset::Update() {
    if (engine::SpriteRenderer* r = GetComponent<engine::SpriteRenderer>())
        r->SetTextureOffset("_MainTex", {engine::Time::time() * scrollSpeed, 0});
}

}  // namespace game
