/*
 * Lists the actions with their keys and rebinds them, or on a phone steps through the touch
 * layout. Build makes the rows and gives each cell a "Bind:row:slot" call, which comes back
 * through OnUiCall to Listen; Update then waits for a fitting key and passes it to Capture, which
 * rebinds, stores and redraws. One key press can reach the screen both as a key to bind and as a
 * click, a back or a move of the focus. The frame numbers and the waiting cell tell these apart,
 * whichever is handled first. Close saves the settings if anything changed.
 */
#include "game/ui/ControlsScreen.h"

#include <algorithm>
#include <iterator>

#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameSettings.h"
#include "game/ui/ControlHint.h"
#include "game/ui/ControlSettings.h"

namespace game {

namespace {
using engine::BindingSlot;
using engine::Localization;

constexpr BindingSlot AllSlots[] = {BindingSlot::Primary, BindingSlot::Secondary, BindingSlot::Pad};
constexpr const char* MenuRows[] = {"Submit", "Cancel"};

// The search goes on behind the inserted value, so a value that contains its own placeholder is
// not replaced again without end. The pairs are applied in turn, so a later name is also looked
// for in values already put in.
std::string Fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values)
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    return text;
}

std::string ActionName(const engine::BindingTarget& t) { return Localization::Translate("Action." + t.Id()); }

engine::UiText* LabelOf(engine::UiButton* cell) {
    return cell ? cell->gameObject()->GetComponentInChildren<engine::UiText>(true) : nullptr;
}

// Every element of an object sits at one place: texts are placed in the view, not in their parent.
void Place(engine::GameObject* go, engine::Vector2 at) {
    for (engine::UiElement* e : go->GetComponentsInChildren<engine::UiElement>(true)) e->offset = at;
}

// Steps to the next value and wraps: 100 gives 125, and the last size, 150, gives 75. A value not
// in the list starts again from the first.
template <std::size_t N>
int Next(const int (&values)[N], int now) {
    auto it = std::find(std::begin(values), std::end(values), now);
    return it == std::end(values) || it + 1 == std::end(values) ? values[0] : *(it + 1);
}
}  // namespace

// A screen that has begun to close counts as gone, even while its object can still be found.
ControlsScreen* ControlsScreen::Live() {
    engine::World* world = engine::World::CurrentOrNull();
    ControlsScreen* screen = world ? world->FindObjectOfType<ControlsScreen>() : nullptr;
    return screen && !screen->closing ? screen : nullptr;
}

void ControlsScreen::Awake() {
    // Lets OnUiBack ignore a back press that arrives in the frame the screen opened.
    openedOnFrame = world().frameCount();
    world().DontDestroyOnLoad(gameObject());
    ScreenFocus::EnsureEventSystem();
    // What was blocked is noted in `modal`. Both Close and OnDestroy give it back, so the other
    // screens return even if this object is destroyed without Close.
    ScreenFocus::BlockOthers(gameObject(), modal);
    Build();
    bool phone = engine::Application::isMobilePlatform();
    for (auto* part : {rows.Get(), keysHeader.Get()})
        if (part) part->SetActive(!phone);
    if (engine::GameObject* touch = touchRows.Get()) touch->SetActive(phone);
    if (!ControlSettings::KeepsBindings() && !phone) Say(Localization::Translate("Controls.FromFile"));
    Refresh();
}

void ControlsScreen::Start() {
    ScreenFocus::Focus(gameObject(), engine::Application::isMobilePlatform() ? nullptr : Cell(0, BindingSlot::Primary));
}

// A row's index is its place in Actions() followed by the menu rows, and that same index is in the
// cells' call names. Rows must therefore stay in this order once they are built.
void ControlsScreen::Build() {
    engine::GameObject* list = rows.Get();
    if (!list) return;
    std::vector<engine::BindingTarget> targets = engine::InputBindings::Actions();
    for (const char* menu : MenuRows) targets.push_back({menu, 0});
    engine::Ref<engine::GameObject> self(gameObject());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Targets past the end of Actions() are the menu rows added above, and these are marked as
        // kept.
        Row row{targets[i], i >= engine::InputBindings::Actions().size(), {}};
        // Rows are RowSpacing apart: the first is at -104, the fourth at -104 + 20 * 3 = -44.
        float y = FirstRowY + RowSpacing * static_cast<float>(i);
        engine::GameObject* label = world().CreateGameObject("Row" + std::to_string(i), {}, {}, list->transform());
        auto* text = label->AddComponent<engine::UiText>();
        text->term = "Action." + targets[i].Id();
        text->fontSize = 14;
        text->size = {150, 18};
        text->alignment = engine::TextAlignment::Left;
        text->color = row.kept ? engine::Color{0.7f, 0.68f, 0.6f, 1} : engine::Color{0.92f, 0.88f, 0.75f, 1};
        text->offset = {LabelX, y};
        for (int c = 0; c < 3; ++c) {
            engine::GameObject* go = engine::Resources::Instantiate(CellPath, {}, {}, label->transform());
            auto* button = go ? go->GetComponent<engine::UiButton>() : nullptr;
            // A cell that cannot be made leaves its reference empty. Cell then returns null, and
            // Refresh passes over it.
            if (!button) continue;
            go->name = std::string(c == 0 ? "Primary" : c == 1 ? "Secondary" : "Pad");
            // Row 2's secondary cell calls "Bind:2:1", which OnUiCall takes apart again.
            button->onClick.push_back({self, "ControlsScreen", "Bind:" + std::to_string(i) + ":" + std::to_string(c)});
            Place(go, {CellX[c], y});
            row.cells[c] = button;
        }
        rows_.push_back(std::move(row));
    }
}

engine::UiButton* ControlsScreen::Cell(std::size_t row, BindingSlot slot) const {
    // The slot's number is the index of the cell, so the order of BindingSlot has to match the
    // order in which Build fills the three cells.
    return row < rows_.size() ? rows_[row].cells[static_cast<int>(slot)].Get() : nullptr;
}

void ControlsScreen::Refresh() {
    const engine::InputBindings& b = engine::Input::Of(world()).bindings();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        for (BindingSlot slot : AllSlots) {
            engine::UiText* label = LabelOf(Cell(r, slot));
            if (!label) continue;
            bool waiting = listening_ && listening_->row == r && listening_->slot == slot;
            std::string key;
            if (row.kept) {
                // The menus' lists are not the player's: show the kept keys in their slots.
                const std::vector<std::string>& kept = engine::InputBindings::KeptKeys(row.target.action);
                // The last kept key stands for the controller and the first for the keyboard, so
                // the list must not be empty and its order matters. The secondary cell has no key
                // and shows "-".
                key = slot == BindingSlot::Pad ? kept.back() : slot == BindingSlot::Primary ? kept.front() : "";
            } else {
                key = b.KeyIn(row.target, slot);
            }
            label->SetText(waiting ? Localization::Translate("Controls.Waiting") : ControlHint::KeyLabel(key));
        }
    }
    if (engine::GameObject* touch = touchRows.Get()) {
        TouchLayout t = ControlSettings::Touch();
        engine::Transform* tt = touch->transform();
        for (int i = 0; i < tt->childCount(); ++i) {
            engine::GameObject* row = tt->GetChild(i)->gameObject();
            // Rows are told apart by their object's name; any name but "size" and "opacity" shows
            // the on or off of the left-handed layout.
            std::string value = row->name == "size"      ? std::to_string(t.size) + "%"
                                : row->name == "opacity" ? std::to_string(t.opacity) + "%"
                                                         : Localization::Translate(t.leftHanded ? "Options.On" : "Options.Off");
            engine::Transform* rt = row->transform();
            for (int c = 0; c < rt->childCount(); ++c)
                if (rt->GetChild(c)->gameObject()->name == "Value")
                    if (auto* text = rt->GetChild(c)->gameObject()->GetComponent<engine::UiText>()) text->SetText(value);
        }
    }
}

void ControlsScreen::Say(const std::string& text) {
    if (engine::UiText* m = message.Get()) m->SetText(text);
}

void ControlsScreen::Click() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
}

// A row out of range does nothing, and a kept row only explains itself. Listening to another cell
// while one waits moves the wait there and starts its time afresh.
void ControlsScreen::Listen(std::size_t row, BindingSlot slot) {
    if (row >= rows_.size()) return;
    const Row& r = rows_[row];
    if (r.kept) {
        Say(Fill(Localization::Translate("Controls.Kept"), {{"{action}", ActionName(r.target)}}));
        return;
    }
    // The frame is noted so that Update skips it: the Enter that chose the cell would otherwise be
    // bound to it at once.
    listening_ = Waiting{row, slot, world().frameCount()};
    Say(Fill(Localization::Translate(slot == BindingSlot::Pad ? "Controls.Listen.Pad" : "Controls.Listen.Key"),
             {{"{action}", ActionName(r.target)}}));
    Refresh();
}

// Needs a waiting cell, since the wait is read without a check. It is copied before the reset
// because the row and slot are still needed for the rebinding.
void ControlsScreen::Capture(const std::string& key) {
    Waiting w = *listening_;
    listening_.reset();
    // Marks the frame as used up, so OnUiCall and OnUiBack ignore the same press and LateUpdate
    // holds the focus.
    settledOnFrame = world().frameCount();
    const engine::BindingTarget& target = rows_[w.row].target;
    engine::InputBindings& b = engine::Input::Of(world()).bindings();
    // There are three outcomes: refused with a reason, taken from another action, or simply bound.
    // When the other action got no key in return, `swappedKey` is empty and the message says
    // "taken" instead of "swapped".
    engine::RebindResult r = b.Rebind(target, w.slot, key);
    if (!r.ok) {
        Say(r.error);
    } else if (r.swappedWith) {
        changed = true;
        const char* term = r.swappedKey.empty() ? "Controls.Taken" : "Controls.Swapped";
        Say(Fill(Localization::Translate(term), {{"{key}", ControlHint::KeyLabel(key)},
                                                 {"{other}", ActionName(*r.swappedWith)},
                                                 {"{old}", ControlHint::KeyLabel(r.swappedKey)}}));
    } else {
        changed = true;
        Say(Fill(Localization::Translate("Controls.Bound"), {{"{action}", ActionName(target)}, {"{key}", ControlHint::KeyLabel(key)}}));
    }
    // Puts the bindings in the settings held in memory; Close does the saving. `changed` stays set
    // for the life of the screen, so a refusal after an earlier change merely stores the same
    // bindings again.
    if (changed) ControlSettings::Store(b);
    Refresh();
}

void ControlsScreen::Update() {
    if (closing) return;
    engine::World& w = world();
    if (listening_ && w.frameCount() > listening_->since) {
        bool wantPad = listening_->slot == BindingSlot::Pad;
        const std::set<std::string>& pressed = engine::Input::Of(w).keysPressed();
        // The pressed keys are a sorted set, so when two fitting keys go down together the one
        // that sorts first is bound.
        auto fits = std::find_if(pressed.begin(), pressed.end(),
                                 [&](const std::string& k) { return engine::InputBindings::IsPadInput(k) == wantPad; });
        // With a wait begun at frame 1000, frame 1300 still waits and 1301 gives up. A press of
        // only the other device gives up at once, but a fitting key in the same frame wins over
        // both.
        bool gaveUp = w.frameCount() - listening_->since > WaitFrames || (fits == pressed.end() && !pressed.empty());
        if (fits != pressed.end()) {
            Capture(*fits);
        } else if (gaveUp) {
            Say(Fill(Localization::Translate("Controls.GaveUp"), {{"{action}", ActionName(rows_[listening_->row].target)}}));
            listening_.reset();
            settledOnFrame = w.frameCount();
            Refresh();
        }
    }
}

void ControlsScreen::LateUpdate() {
    // The press that was bound may also have moved the focus (an arrow, the d-pad): it stays
    // on the cell that took it.
    const Waiting* w = listening_ ? &*listening_ : nullptr;
    // Runs while a cell waits and once more in the frame the wait was settled, when Update has
    // already cleared `listening_`.
    if (!w && settledOnFrame != world().frameCount()) return;
    if (engine::EventSystem* events = world().FindObjectOfType<engine::EventSystem>()) {
        if (w) {
            // Remembered here because on the settling frame there is no waiting cell left to ask.
            focusWhileWaiting = Cell(w->row, w->slot);
        }
        if (engine::UiButton* keep = focusWhileWaiting.Get()) events->SetFocus(keep);
    }
}

// Store carries the old touch layout over, so SetTouch has to come after it for the layout to be
// reset too.
void ControlsScreen::ResetToDefaults() {
    listening_.reset();
    engine::InputBindings& b = engine::Input::Of(world()).bindings();
    b.ResetToDefaults();
    ControlSettings::Store(b);
    ControlSettings::SetTouch(TouchLayout{});
    changed = true;
    Say(Localization::Translate("Controls.ResetDone"));
    Refresh();
}

// Starts from the layout as Touch reads it, so a bad entry in the settings counts as its default
// and is replaced by a valid value on the first step.
void ControlsScreen::StepTouch(const std::string& what) {
    TouchLayout t = ControlSettings::Touch();
    if (what == "size") t.size = Next(TouchLayout::Sizes, t.size);
    else if (what == "opacity") t.opacity = Next(TouchLayout::Opacities, t.opacity);
    else if (what == "leftHanded") t.leftHanded = !t.leftHanded;
    ControlSettings::SetTouch(t);
    changed = true;
    Refresh();
}

// `closing` makes a second call do nothing and also stops Update and Live from using the screen
// until it is destroyed.
void ControlsScreen::Close() {
    if (closing) return;
    closing = true;
    if (changed) GameSettings::Save();
    ScreenFocus::Unblock(modal);
    world().Destroy(gameObject());
}

// Returns true for a call it knows but ignores, so false means only that the name is not one of
// this screen's.
bool ControlsScreen::OnUiCall(const std::string& method) {
    // The press a waiting cell took is that cell's, not a click of the focused button.
    std::uint64_t frame = world().frameCount();
    bool settling = frame == settledOnFrame;
    if (method.rfind("Bind:", 0) == 0) {
        // In "Bind:12:2" the search from 5 finds the colon at 7, so the row is "12" and the slot
        // is what follows. Both parts must be numbers, as Build writes them; std::stoul and
        // std::stoi throw on anything else.
        std::size_t colon = method.find(':', 5);
        std::size_t row = std::stoul(method.substr(5, colon - 5));
        auto slot = static_cast<BindingSlot>(std::stoi(method.substr(colon + 1)));
        // Enter on the cell already waiting is the key to bind, not a new click. This covers a
        // click that arrives before Update has taken the key; `settling` covers one that arrives
        // after.
        bool same = listening_ && listening_->row == row && listening_->slot == slot;
        if (settling || same) return true;
        Click();
        Listen(row, slot);
    } else if (method.rfind("Touch:", 0) == 0) {
        if (settling) return true;
        Click();
        StepTouch(method.substr(6));
    } else if (method == "Reset") {
        if (settling) return true;
        Click();
        ResetToDefaults();
    } else if (method == "Back") {
        if (settling) return true;
        // Leaving by the button drops a wait without binding anything.
        listening_.reset();
        Click();
        Close();
    } else {
        return false;
    }
    return true;
}

void ControlsScreen::OnUiBack() {
    std::uint64_t frame = world().frameCount();
    // A back press while a cell waits belongs to that cell. Checking the wait and the settled
    // frame covers a back that comes before or after Update in the same frame.
    if (closing || listening_ || frame == openedOnFrame || frame == settledOnFrame) return;
    Close();
}

}  // namespace game
