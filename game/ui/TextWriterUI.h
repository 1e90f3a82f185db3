#pragma once
// Types a text into a text element character by character, with a typing sound every second
// character.
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"

namespace game {

class TextWriterUI : public engine::Component {
public:
    static constexpr float LetterSeconds = 0.03f;
    static constexpr int LettersPerSfx = 2;
    static void Describe(engine::ClassBuilder<TextWriterUI>& b) {
        b.Field("textUI", &TextWriterUI::textUI).Field("writeTextSfx", &TextWriterUI::writeTextSfx);
    }
    engine::Ref<engine::UiText> textUI;  // this object's own when not set
    engine::AudioClipRef writeTextSfx;

    void ClearText();
    engine::Routine _WriteText(std::string text);

private:
    engine::UiText* Text();
};

}  // namespace game
