#pragma once
// Routes the player's input to the buttons of the live canvases. A pointer (mouse or touch)
// hovers and presses the button under it; the keyboard and a controller move a focus between
// buttons (arrows / d-pad), press the focused one (Enter / A) and ask to go back
// (Escape / B, told to every IUiBackHandler). One per world is enough; screens bring theirs.
#include <map>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiButton.h"

namespace engine {

class EventSystem : public Component {
public:
    // Buttons of the input table, added to it when the table has none of that name.
    static constexpr const char* SubmitButton = "Submit";
    static constexpr const char* CancelButton = "Cancel";
    static constexpr const char* UpButton = "UiUp";
    static constexpr const char* DownButton = "UiDown";
    static constexpr const char* LeftButton = "UiLeft";
    static constexpr const char* RightButton = "UiRight";

    Ref<UiButton> focus;

    void Awake() override;
    void Update() override;

    UiButton* Focused() const { return focus.Get(); }
    void SetFocus(UiButton* button);
    // The nearest pressable button whose centre lies that way from the focused one.
    UiButton* Neighbour(UiButton& from, Vector2 direction) const;

private:
    void Navigate();
    void Point();
    struct Press {
        Ref<UiButton> button;  // the button the pointer went down on
        Vector2 last;          // where it was last seen (a lifted pointer is gone from the input)
    };
    std::map<int, Press> pressedBy_;
};

}  // namespace engine
