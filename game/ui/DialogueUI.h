#pragma once
// The hero's speech bubble ("UI/Dialogs/SpeechBubble", placed on a floor): it floats above
// the hero and types the floor's lines one by one, starting when the hero steps out of a
// door; after a death, now and then one of its remarks instead. Kept across a reload of its
// own floor, so the sequence goes on where it was. The box grows to the wrapped line and the
// bubble shifts to stay inside the view, at a room's edge too.
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/effects/CanvasFadeEffect.h"
#include "game/player/IPlayerStateReporter.h"
#include "game/scenes/ISceneStateReporter.h"
#include "game/scenes/SceneId.h"
#include "game/ui/DialogueData.h"

namespace game {

class DialogueUI : public engine::Component, public IPlayerStateReporter, public ISceneStateReporter {
public:
    static constexpr float HeightAboveHero = 2.6f;
    static constexpr float LineDelaySeconds = 1.0f;
    static constexpr float LetterSeconds = 0.03f;
    static constexpr int LettersPerSfx = 2;
    static constexpr float ViewMargin = 4;  // pixels kept between the box and the view's edge
    static void Describe(engine::ClassBuilder<DialogueUI>& b);

    engine::Ref<engine::UiText> dialogueTextUI;
    engine::Ref<engine::UiImage> bubbleBox;  // the frame the text sits in
    engine::Ref<CanvasFadeEffect> canvasFadeEffect;
    engine::AudioClipRef writeTextSfx;
    std::vector<DialogueData> firstDialogues;
    std::vector<DialogueData> currentDialogues;
    std::vector<DialogueData> deadDialogues;
    bool nextDialogue = false;
    bool playerDead = false;
    int currentIndex = 0;
    bool active = false;
    SceneId fromScene = SceneId::MainScreen;

    static engine::Ref<DialogueUI> instance;

    void Awake() override;
    void Update() override;
    void LateUpdate() override { KeepInView(); }

    void OnPlayerDead() override { playerDead = true; }
    void OnPlayerReborn() override {}
    void OnExitDoor() override;
    void OnLoadSceneStart() override;
    void OnNewSceneLoaded() override {}

private:
    void NextLine();
    void FitBox(const std::string& line);
    void KeepInView();
    engine::Vector2 boxOffset, textOffset;  // as the template places them
    void ShowPlayerDeadDialogue();
    void FadeOutBubble();
    engine::Routine _ShowDialogue(DialogueData line);
};

}  // namespace game
