#pragma once
// What an enemy casts through: knows the launch point and the cast sound, works out which way
// the enemy faces, and hands both to the one launcher on the same object.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/SpellCasterGameObject.h"

namespace game {

class SpellHolderController : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<SpellHolderController>& b);

    engine::Ref<SpellCasterGameObject> spellCasterGameObject;
    engine::Ref<engine::Transform> pivot;  // the launch point; the holder itself when not set
    engine::AudioClipRef attackSfx;

    void Awake() override;

    // The plain cast, with the cast sound.
    void Attack();
    // The aimed cast (a unit direction), without a sound: the caller plays its own.
    void Attack(engine::Vector3 direction);
    // Aims a target-chasing launcher; any other launcher is left as it is.
    void SetTarget(engine::Transform* target);
    engine::Vector2 GetPivotPosition() const;
    // Read from the rotation, not the scale: a holder flipped only by a negative scale still
    // counts as looking right.
    bool IsLookingRight() const;

private:
    engine::Vector3 PivotPosition() const;
};

}  // namespace game
