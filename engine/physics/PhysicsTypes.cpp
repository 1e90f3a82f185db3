#include "engine/content/EngineTypes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileCollider2D.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Add<Rigidbody2D>();
    // Content may name the shared base of the colliders in field paths and references.
    registry.Add<BoxCollider2D>().baseName = "Collider2D";
    registry.Add<CircleCollider2D>().baseName = "Collider2D";
    registry.Add<CapsuleCollider2D>().baseName = "Collider2D";
    registry.Add<TileCollider2D>().baseName = "Collider2D";
}

}  // namespace engine
