/*
 * Types a text into a UI text by growing a string one character at a time, with a wait after each
 * and a sound on every second one.
 */
#include "game/ui/TextWriterUI.h"

#include "game/audio/AudioManager.h"

namespace game {

engine::UiText* TextWriterUI::Text() {
    if (!textUI) textUI = GetComponent<engine::UiText>();
    return textUI.Get();
}

void TextWriterUI::ClearText() {
    if (engine::UiText* t = Text()) t->SetText("");
}

engine::Routine TextWriterUI::_WriteText(std::string text) {
    ClearText();
    int count = 0;
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8, é is the bytes C3 A9; A9 masked with C0 gives 80, so both are added in one
        // step.
        shown += text[i];
        // A character of several bytes is typed whole.
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) shown += text[++i];
        if (engine::UiText* t = Text()) t->SetText(shown);
        if (++count == LettersPerSfx) {
            if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(writeTextSfx);
            count = 0;
        }
        co_await engine::WaitForSeconds(LetterSeconds);
    }
}

}  // namespace game
