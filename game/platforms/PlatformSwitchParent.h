#pragma once
// Carries whatever lands on a platform: a rider on one of the mask's layers becomes a child
// of the platform while their collision lasts. A rider that was kept across scene changes
// (the hero) is kept so again when it steps off, and riders are let go before the platform's
// scene goes away, so a floor reload never takes the hero with the platform.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/scenes/ISceneStateReporter.h"

namespace game {

class PlatformSwitchParent : public engine::Component, public engine::ICollisionListener, public ISceneStateReporter {
public:
    static void Describe(engine::ClassBuilder<PlatformSwitchParent>& b) {
        b.Field("layerMaskTarget", &PlatformSwitchParent::layerMaskTarget);
    }

    engine::LayerMask layerMaskTarget;

    void OnCollisionEnter2D(const engine::Contact2D& contact) override;
    void OnCollisionExit2D(const engine::Contact2D& contact) override;
    void OnDisable() override { ReleaseAll(); }
    void OnLoadSceneStart() override { ReleaseAll(); }
    void OnNewSceneLoaded() override {}

    bool IsCarrying(const engine::Transform* rider) const;

private:
    struct Rider {
        engine::Ref<engine::Transform> transform;
        bool persistent = false;
    };
    static engine::Transform* RiderOf(const engine::Contact2D& contact);
    void Release(engine::Transform* rider);
    void ReleaseAll();
    std::vector<Rider> riders_;
};

}  // namespace game
