#pragma once
// The background kept across floors: the first one made stays, later ones give way.
#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Background : public engine::Component {
public:
    static constexpr const char* ResourcePath = "Game/Background";
    static void Describe(engine::ClassBuilder<Background>& b) { b.Field("currentMusic", &Background::currentMusic); }
    // The live background, made from its template when there is none.
    static Background* instance();

    engine::AudioClipRef currentMusic;

    void Awake() override;

private:
    static engine::Ref<Background> cachedInstance;
};

}  // namespace game
