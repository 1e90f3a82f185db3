/*
 * Keeps one list per world, stored as a module, added when absent.
 */
#include "engine/render/RenderList.h"

namespace engine {

RenderList& RenderList::Of(World& world) {
    if (auto* list = world.GetModule<RenderList>()) return *list;
    return world.AddModule<RenderList>();
}

}  // namespace engine
