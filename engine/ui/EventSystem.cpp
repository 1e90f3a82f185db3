/*
 * Turns pointers and named input buttons into hover, focus and clicks on the UI buttons. Awake
 * supplies default bindings; each Update then handles pointers first and keys second. Between
 * frames it remembers the focused button and, for each held pointer, the button its press began
 * on.
 */
#include "engine/ui/EventSystem.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/IUiCallable.h"

namespace engine {

namespace {
void AddButtonIfMissing(InputBindings& b, const char* name, std::vector<std::string> keys) {
    // A name that is already bound keeps its keys, even if its list is empty.
    if (!b.buttons.count(name)) b.buttons[name] = std::move(keys);
}
}  // namespace

void EventSystem::Awake() {
    InputBindings& b = Input::Of(world()).bindings();
    AddButtonIfMissing(b, SubmitButton, {"Return", "Keypad Enter", "pad:a"});
    AddButtonIfMissing(b, CancelButton, {"Escape", "pad:b"});
    AddButtonIfMissing(b, UpButton, {"Up", "pad:dpup"});
    AddButtonIfMissing(b, DownButton, {"Down", "pad:dpdown"});
    AddButtonIfMissing(b, LeftButton, {"Left", "pad:dpleft"});
    AddButtonIfMissing(b, RightButton, {"Right", "pad:dpright"});
}

void EventSystem::SetFocus(UiButton* button) {
    // Clearing the old flag first lets the same button be focused again without losing it.
    if (UiButton* old = focus.Get()) old->focused = false;
    focus = button;
    if (button) button->focused = true;
}

UiButton* EventSystem::Neighbour(UiButton& from, Vector2 direction) const {
    Vector2 origin = from.ScreenRect().Center();
    UiButton* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (UiButton* b : world().ObjectsOfType<UiButton>()) {
        if (b == &from || !b->CanPress()) continue;
        Vector2 d = b->ScreenRect().Center() - origin;
        float along = d.x * direction.x + d.y * direction.y;
        // Drops buttons behind the origin or exactly beside it.
        if (along <= 0) continue;
        float across = std::abs(d.x * direction.y - d.y * direction.x);
        // With a unit direction, a button 100 ahead and 60 aside scores 220 and loses to one 200
        // straight ahead.
        float score = along + 2 * across;  // straight ahead beats a nearer one off to the side
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

void EventSystem::Update() {
    Point();
    Navigate();
}

void EventSystem::Navigate() {
    Input& in = Input::Of(world());
    UiButton* current = focus.Get();
    // Focus is dropped before any key is read, so Submit cannot click a button that stopped being
    // pressable.
    if (current && !current->CanPress()) {
        current->focused = false;
        focus.Reset();
        current = nullptr;
    }
    // Screen y grows downwards, so up is -1.
    const std::pair<const char*, Vector2> moves[] = {
        {UpButton, {0, -1}}, {DownButton, {0, 1}}, {LeftButton, {-1, 0}}, {RightButton, {1, 0}}};
    for (const auto& [name, dir] : moves) {
        if (!in.GetButtonDown(name)) continue;
        if (!current) {
            // The first move only shows where the focus is: the first pressable button.
            for (UiButton* b : world().ObjectsOfType<UiButton>())
                if (b->CanPress()) {
                    SetFocus(b);
                    break;
                }
        } else if (UiButton* next = Neighbour(*current, dir)) {
            SetFocus(next);
        }
        // Read again so that a second direction in the same frame, or Submit, acts on the new
        // focus.
        current = focus.Get();
    }
    if (in.GetButtonDown(SubmitButton) && current) current->Click();
    if (in.GetButtonDown(CancelButton))
        for (IUiBackHandler* h : world().FindObjectsOfType<IUiBackHandler>()) h->OnUiBack();
}

void EventSystem::Point() {
    Input& in = Input::Of(world());
    std::vector<UiButton*> buttons;
    for (UiButton* b : world().ObjectsOfType<UiButton>()) {
        // Both flags are rebuilt from the current pointers every frame.
        b->hovered = false;
        b->pressed = false;
        buttons.push_back(b);
    }
    auto under = [&buttons](Vector2 at) {
        UiButton* found = nullptr;
        for (UiButton* b : buttons)
            if (b->CanPress() && b->ScreenRect().Contains(at)) found = b;  // the last drawn is on top
        return found;
    };
    std::map<int, Press> still;
    for (const auto& [id, p] : in.pointers()) {
        Vector2 at{p.position.x * UiElement::ViewWidth, p.position.y * UiElement::ViewHeight};
        UiButton* over = under(at);
        if (over) over->hovered = true;
        if (!p.down) continue;
        auto was = pressedBy_.find(id);
        // A held pointer keeps its first button: sliding onto another does not transfer the press,
        // and one begun over empty space stays empty and never clicks.
        Press press{was != pressedBy_.end() ? was->second.button : Ref<UiButton>(over), at};
        if (UiButton* b = press.button.Get(); b && b == over) b->pressed = true;
        still[id] = press;
    }
    // Lifted since the last frame: a click when it came up over the button it went down on.
    for (auto& [id, press] : pressedBy_) {
        if (still.count(id)) continue;
        UiButton* b = press.button.Get();
        // Uses the position from the last frame the pointer was down, and tests CanPress again
        // through the lookup, so a button disabled during the press gets no click.
        if (b && under(press.last) == b) b->Click();
    }
    pressedBy_ = std::move(still);
}

}  // namespace engine
