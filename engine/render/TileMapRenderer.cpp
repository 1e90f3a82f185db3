/*
 * Keeps the component on its world's render list from OnEnable until OnDisable.
 */
#include "engine/render/TileMapRenderer.h"

#include "engine/render/RenderList.h"

namespace engine {

void TileMapRenderer::OnEnable() { RenderList::Of(world()).Add(this); }
void TileMapRenderer::OnDisable() {
    if (RenderList* list = RenderList::Find(world())) list->Remove(this);
}

}  // namespace engine
