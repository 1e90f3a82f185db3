#include "engine/content/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/TouchControl.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/TileMapRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileCollider2D.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    if (registry.Find("Rigidbody2D")) return;
    registry.Add<Rigidbody2D>("Rigidbody2D");
    registry.Add<BoxCollider2D>("BoxCollider2D").baseName = "Collider2D";
    registry.Add<CircleCollider2D>("CircleCollider2D").baseName = "Collider2D";
    registry.Add<CapsuleCollider2D>("CapsuleCollider2D").baseName = "Collider2D";
    registry.Add<TileCollider2D>("TileCollider2D").baseName = "Collider2D";
    registry.Add<TouchJoystick>("TouchJoystick");
    registry.Add<TouchButton>("TouchButton");
    registry.Add<TouchInputKit>("TouchInputKit");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<Animator>("Animator");
    registry.Add<Camera>("Camera");
    registry.Add<AudioSource>("AudioSource");
    registry.Add<TileMapRenderer>("TileMapRenderer");
}

}  // namespace engine
