/*
 * Keeps a speech bubble above the hero and types translated lines into it, one routine per line.
 * Leaving a door switches the bubble on and starts a line; when that routine ends it raises
 * nextDialogue, and Update answers by starting the next. Once playerDead is set, Update stops this
 * chain and a door exit may bring a remark instead. FitBox sizes the box once per line, while
 * KeepInView places it in LateUpdate, after the move.
 */
#include "game/ui/DialogueUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/ui/FontLibrary.h"
#include "game/audio/AudioManager.h"
#include "game/player/PlayerController.h"
#include "game/scenes/SceneHelper.h"

namespace game {

engine::Ref<DialogueUI> DialogueUI::instance;

void DialogueUI::Describe(engine::ClassBuilder<DialogueUI>& b) {
    b.Field("dialogueTextUI", &DialogueUI::dialogueTextUI)
        .Field("bubbleBox", &DialogueUI::bubbleBox)
        .Field("canvasFadeEffect", &DialogueUI::canvasFadeEffect)
        .Field("writeTextSfx", &DialogueUI::writeTextSfx)
        .Field("firstDialogues", &DialogueUI::firstDialogues)
        .Field("deadDialogues", &DialogueUI::deadDialogues);
}

// A bubble kept through a reload wins over the copy the floor brings in, which leaves before
// reading anything. Registration happens in OnLoadSceneStart, not here.
void DialogueUI::Awake() {
    if (DialogueUI* kept = instance.Get(); kept && kept != this) {
        world().Destroy(gameObject());
        return;
    }
    if (SceneHelper* helper = SceneHelper::instance()) fromScene = helper->GetCurrentSceneId();
    currentDialogues = firstDialogues;
    if (engine::UiImage* box = bubbleBox.Get()) boxOffset = box->offset;
    if (engine::UiText* text = dialogueTextUI.Get()) textOffset = text->offset;
}

void DialogueUI::FitBox(const std::string& line) {
    engine::UiText* text = dialogueTextUI.Get();
    engine::UiImage* box = bubbleBox.Get();
    if (!text || !box) return;
    // Sized for the whole line before it is typed, so the box does not grow letter by letter.
    const engine::Image* glyphs = engine::FontLibrary::Shared().Render(
        text->font, text->DrawnFontSize(), line, text->wrap ? static_cast<int>(text->size.x) : 0, text->alignment);
    float padding = box->size.y - text->size.y;  // the frame's top and bottom together
    text->size.y = glyphs ? static_cast<float>(glyphs->height()) : static_cast<float>(text->fontSize);
    box->size.y = text->size.y + padding;
}

void DialogueUI::KeepInView() {
    engine::UiText* text = dialogueTextUI.Get();
    engine::UiImage* box = bubbleBox.Get();
    if (!text || !box) return;
    // Back to the template's place before measuring; otherwise the last shift would be measured
    // too and the bubble would flicker between two places.
    box->offset = boxOffset;
    text->offset = textOffset;
    engine::UiRect r = box->ScreenRect();
    if (r.w <= 0) return;  // no camera to place it by
    // The low edge wins when the box does not fit. In a view of 320, a box at 300 and 40 wide
    // moves by -24 to end at 316; one at 10 and 400 wide moves by -6, not -94.
    auto shift = [](float low, float size, float view) {
        if (low < ViewMargin) return ViewMargin - low;
        if (low + size > view - ViewMargin) return std::max(ViewMargin - low, view - ViewMargin - low - size);
        return 0.0f;
    };
    engine::Vector2 by{shift(r.x, r.w, engine::UiElement::ViewWidth), shift(r.y, r.h, engine::UiElement::ViewHeight)};
    box->offset = boxOffset + by;
    text->offset = textOffset + by;
}

void DialogueUI::Update() {
    if (!active) return;
    if (PlayerController* hero = PlayerController::instance()) {
        engine::Vector3 p = hero->transform()->position();
        transform()->SetPosition({p.x, p.y + HeightAboveHero, 0});
    }
    if (nextDialogue && !playerDead) {
        nextDialogue = false;
        NextLine();
    }
}

void DialogueUI::OnExitDoor() {
    active = true;
    if (playerDead) ShowPlayerDeadDialogue();
    else NextLine();
}

// Only a load of the same scene keeps the bubble, with its index and its said marks; for another
// scene, or with no helper, it is destroyed.
void DialogueUI::OnLoadSceneStart() {
    SceneHelper* helper = SceneHelper::instance();
    if (helper && fromScene == helper->GetSceneToLoad()) {
        instance = this;
        world().DontDestroyOnLoad(gameObject());
        return;
    }
    if (instance.Get() == this) instance.Reset();
    world().Destroy(gameObject());
}

// The index moves on when a line starts, not when it ends. With two lines it goes 0, 1, 2, and the
// third call fades the bubble out.
void DialogueUI::NextLine() {
    if (currentIndex >= static_cast<int>(currentDialogues.size())) {
        FadeOutBubble();
        return;
    }
    StartRoutine(_ShowDialogue(currentDialogues[static_cast<std::size_t>(currentIndex)]));
    ++currentIndex;
}

void DialogueUI::FadeOutBubble() {
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get(); fade && fade->ScreenIsShowing()) fade->FadeOut();
}

void DialogueUI::ShowPlayerDeadDialogue() {
    engine::Log::Info("ShowPlayerDeadDialogue");
    if (engine::Random::Range(-2, 2) <= 0) return;  // three chances in four: nothing
    engine::Log::Info("say");
    for (DialogueData& remark : deadDialogues) {
        if (remark.Said()) continue;
        engine::Log::Info("say2");
        remark.PutAsSaid();
        StartRoutine(_ShowDialogue(remark));
        return;
    }
    // Every remark has been said: this turn clears the marks and stays silent, and the next lucky
    // draw begins again from the first.
    for (DialogueData& remark : deadDialogues) remark.Restart();
    FadeOutBubble();
}

// The line is taken by value because the routine still needs its term and duration long after the
// caller has returned.
engine::Routine DialogueUI::_ShowDialogue(DialogueData line) {
    co_await engine::WaitForSeconds(LineDelaySeconds);
    nextDialogue = false;
    engine::UiText* text = dialogueTextUI.Get();
    if (text) text->SetText("");
    std::optional<std::string> said = engine::Localization::TryTranslate(line.dialogueId);
    if (!said || said->empty()) {
        // The sequence stops at a line with no text.
        engine::Log::Error("DialogueUI: no text for the line \"", line.dialogueId, "\" in ",
                           engine::Localization::Language());
        FadeOutBubble();
        co_return;
    }
    FitBox(*said);
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get(); fade && !fade->ScreenIsShowing()) fade->FadeIn();
    std::string shown;
    int count = 0;
    // The index walks bytes but count goes by characters: é is C3 A9 in UTF-8, and A9 masked with
    // C0 gives 80, so it joins the same step.
    for (std::size_t i = 0; i < said->size(); ++i) {
        shown += (*said)[i];
        // A character of several bytes is typed whole.
        while (i + 1 < said->size() && (static_cast<unsigned char>((*said)[i + 1]) & 0xC0) == 0x80) shown += (*said)[++i];
        if (engine::UiText* t = dialogueTextUI.Get()) t->SetText(shown);
        if (++count == LettersPerSfx) {
            if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(writeTextSfx);
            count = 0;
        }
        co_await engine::WaitForSeconds(LetterSeconds);
    }
    co_await engine::WaitForSeconds(line.duration);
    nextDialogue = true;
}

}  // namespace game
