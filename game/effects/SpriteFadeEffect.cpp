/*
 * Gives AlphaFade a sprite's alpha to read and write; Awake must run first, since it finds the
 * renderer and the tint that Apply writes back.
 */
#include "game/effects/SpriteFadeEffect.h"

namespace game {

void SpriteFadeEffect::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) initialColor = r->color;
}

float SpriteFadeEffect::Alpha() const {
    engine::SpriteRenderer* r = spriteRenderer.Get();
    return r ? r->color.a : 0;
}

void SpriteFadeEffect::Apply(float alpha) {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->color = {initialColor.r, initialColor.g, initialColor.b, alpha};
}

}  // namespace game
