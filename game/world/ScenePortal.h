#pragma once
// A door between floors. The arrival door (the one with a spawn position) is where the hero
// steps out on arriving and cannot be used to go back; the exit door leads one floor up.
// Each shows the number of the floor it leads to, worked out from the current floor's.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiText.h"
#include "game/player/AnimatorController.h"
#include "game/player/HeroInteractables.h"
#include "game/scenes/SceneId.h"

namespace game {

class ScenePortal : public engine::Component, public IHeroDoor {
public:
    static constexpr float OpenSeconds = 0.2f;    // the door opening before the hero moves
    static constexpr float AfterHeroSeconds = 0.2f;
    static constexpr float CloseSeconds = 1.0f;
    static constexpr const char* NoFloorLabel = "-";
    static void Describe(engine::ClassBuilder<ScenePortal>& b);

    SceneId sceneId = SceneId::MainScreen;
    engine::Ref<engine::Transform> spawnPosition;
    engine::Ref<AnimatorController> animatorController;
    bool doorIsOpen = false;
    engine::AudioClipRef openDoorSfx;
    engine::Ref<engine::UiText> floorText;

    void Awake() override;

    void OpenDoor() override;
    void CloseDoor();
    engine::Routine _CloseDoor();
    bool HasSpawnPosition() const { return spawnPosition.Get() != nullptr; }
    engine::Vector2 GetSpawnPosition() const;

private:
    engine::Routine _OpenDoor();
    void PlayOpenSfx();
    void Play(AnimationId id);
};

}  // namespace game
