/*
 * Joins the world's render list while enabled; leaving never creates a list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderList.h"

namespace engine {

void SpriteRenderer::OnEnable() { RenderList::Of(world()).Add(this); }
void SpriteRenderer::OnDisable() {
    if (RenderList* list = RenderList::Find(world())) list->Remove(this);
}

}  // namespace engine
