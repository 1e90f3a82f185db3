/*
 * Lets the player change settings through rows whose object names are the option names: FindField
 * turns a row's name into its field, ShowPage picks and places the rows of one page, and Step
 * changes a value, applies it and has Refresh rewrite the texts. Input comes in two ways, left and
 * right read in Update for the focused button, and presses by name in OnUiCall. Show blocks the
 * canvases outside this screen and Close saves, gives them back and destroys the object. The frame
 * numbers of opening and closing keep one press from acting on two screens.
 */
#include "game/ui/OptionsScreen.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiElement.h"
#include "game/audio/AudioManager.h"

namespace game {

namespace {

using Field = GameSettings::Field;

// These rows are hidden on phones. The name goes into a std::string so that its text is compared,
// not a pointer.
bool IsWindowOption(const Field& f) {
    return f.kind == Field::Kind::Scale || std::string(f.name) == "fullscreen";
}

// A section that isn't named here lands on page 0, so a field of a new section still shows up
// somewhere.
int PageOf(const Field& f) {
    std::string section = f.section;
    if (section == "Display") return 1;
    if (section == "Assist") return 2;
    return 0;  // sound, and what the window's focus does
}

const char* PageTerm(int page) {
    static const char* terms[OptionsScreen::PageCount] = {"Options.Page.Sound", "Options.Page.Display",
                                                          "Options.Page.Assist"};
    // The clamp keeps the index inside the array for any page number; ShowPage has wrapped it
    // already.
    return terms[std::clamp(page, 0, OptionsScreen::PageCount - 1)];
}

std::string ValueText(const Field& f, int v) {
    using engine::Localization;
    switch (f.kind) {
        case Field::Kind::Percent: return std::to_string(v) + "%";
        case Field::Kind::Switch: return Localization::Translate(v ? "Options.On" : "Options.Off");
        case Field::Kind::Choice: {
            auto it = std::find(f.values.begin(), f.values.end(), v);
            // `choiceNames` runs parallel to `values`, so the position of the value picks its
            // name. A value that isn't in the list shows the first name: with values 10 and 20, a
            // stored 15 reads like 10.
            std::size_t i = it == f.values.end() ? 0 : static_cast<std::size_t>(it - f.values.begin());
            return Localization::Translate(std::string("Option.") + f.name + "." + f.choiceNames[i]);
        }
        case Field::Kind::Scale:
            // Zero has a word of its own; other scales read as a factor, so 2 gives "2x".
            return v == 0 ? Localization::Translate("Option.windowScale.fit") : std::to_string(v) + "x";
    }
    return std::to_string(v);
}

// Every element of a row sits at the row's place: texts are placed in the view, not in
// their parent.
void MoveRow(engine::GameObject* row, float y) {
    for (engine::UiElement* e : row->GetComponentsInChildren<engine::UiElement>(true)) e->offset.y = y;
}

}  // namespace

// The largest value stands for "not closed yet": it matches no real frame, so TakesInput doesn't
// report a close that never happened.
std::uint64_t OptionsScreen::closedOnFrame = ~std::uint64_t{0};

bool OptionsScreen::TakesInput() {
    engine::World* world = engine::World::CurrentOrNull();
    // The closing frame is kept in a static because the screen itself no longer counts as live by
    // then, yet the screens below must still ignore that press.
    return world && (Live() || closedOnFrame == world->frameCount());
}

OptionsScreen* OptionsScreen::Live() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    OptionsScreen* screen = world->FindObjectOfType<OptionsScreen>();
    // A closing screen counts as none, so Open makes a new one instead of reviving an object
    // already marked for destruction.
    return screen && !screen->closing ? screen : nullptr;
}

OptionsScreen* OptionsScreen::Open() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    OptionsScreen* screen = Live();
    if (!screen) {
        engine::GameObject* go = engine::Resources::Instantiate(ResourcePath);
        screen = go ? go->GetComponent<OptionsScreen>() : nullptr;
        if (!screen) return nullptr;
        world->DontDestroyOnLoad(go);
    }
    screen->Show();
    return screen;
}

void OptionsScreen::Show() {
    closing = false;
    // Update and OnUiBack skip this frame, so the press that opened the screen can't also step a
    // row or close it.
    openedOnFrame = world().frameCount();
    ScreenFocus::EnsureEventSystem();
    // Showing a screen that is already up must not block again: BlockOthers would overwrite the
    // remembered focus with a button of this screen, and closing would then lose the way back.
    if (modal.blocked.empty()) ScreenFocus::BlockOthers(gameObject(), modal);
    ShowPage(0);
    ScreenFocus::Focus(gameObject(), pageButton.Get());
}

void OptionsScreen::ShowPage(int page) {
    // Wraps both ways, since % keeps the sign in C++: page -1 gives (-1 + 3) % 3 = 2, and page 3
    // gives 0.
    page_ = ((page % PageCount) + PageCount) % PageCount;
    if (engine::UiButton* b = pageButton.Get())
        if (auto* label = b->gameObject()->GetComponentInChildren<engine::UiText>(true))
            label->SetText("< " + engine::Localization::Translate(PageTerm(page_)) + " >");
    int shown = 0;
    const bool phone = engine::Application::isMobilePlatform();  // no window to size there
    if (engine::GameObject* list = rows.Get()) {
        engine::Transform* t = list->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::GameObject* row = t->GetChild(i)->gameObject();
            const Field* f = GameSettings::FindField(row->name);
            // A row whose name matches no option is hidden on every page.
            bool here = f && PageOf(*f) == page_ && !(phone && IsWindowOption(*f));
            row->SetActive(here);
            // A recording holds the options of play it started with: they wait for its end.
            if (auto* button = row->GetComponent<engine::UiButton>()) button->interactable = !(f && PlayIsFixed(*f));
            // `shown` counts the visible rows only, so hidden ones leave no gap: the first three
            // sit at -80, -54 and -28.
            if (here) MoveRow(row, FirstRowY + RowSpacing * static_cast<float>(shown++));
        }
    }
    Refresh();
}

// Reads the values back from the settings for rows of every page, so the texts show what is stored
// rather than what was asked for.
void OptionsScreen::Refresh() {
    const GameSettings& s = GameSettings::Current();
    engine::GameObject* list = rows.Get();
    if (!list) return;
    engine::Transform* t = list->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* row = t->GetChild(i)->gameObject();
        const Field* f = GameSettings::FindField(row->name);
        if (!f) continue;
        engine::Transform* rt = row->transform();
        for (int c = 0; c < rt->childCount(); ++c) {
            engine::GameObject* child = rt->GetChild(c)->gameObject();
            if (child->name != "Value") continue;
            if (auto* text = child->GetComponent<engine::UiText>()) text->SetText(ValueText(*f, f->get(s)));
        }
    }
}

bool OptionsScreen::PlayIsFixed(const GameSettings::Field& f) const {
    const engine::Input& in = engine::Input::Of(world());
    return f.changesPlay && (in.recording() || in.replaying());
}

bool OptionsScreen::PageHasFixedRows() const {
    for (const Field& f : GameSettings::Fields())
        if (PageOf(f) == page_ && PlayIsFixed(f)) return true;
    return false;
}

// Gives the button's own object when it is a direct child of the list, and null for the page
// button or anything nested deeper. Update relies on this to tell an option from the other
// buttons.
engine::GameObject* OptionsScreen::RowOf(const engine::UiButton* button) const {
    engine::GameObject* list = rows.Get();
    if (!button || !list) return nullptr;
    engine::GameObject* go = button->gameObject();
    engine::Transform* parent = go->transform()->parent();
    return parent && parent->gameObject() == list ? go : nullptr;
}

void OptionsScreen::Step(const std::string& option, int by, bool wrap) {
    const Field* f = GameSettings::FindField(option);
    // Checked here as well as in ShowPage, because the option's name can come straight from
    // OnUiCall without passing a disabled button.
    if (!f || f->values.empty() || PlayIsFixed(*f)) return;
    GameSettings& s = GameSettings::Current();
    std::vector<int> values = GameSettings::AllowedValues(*f);
    auto it = std::find(values.begin(), values.end(), f->get(s));
    int at = it == values.end() ? 0 : static_cast<int>(it - values.begin());
    int n = static_cast<int>(values.size());
    // With three values and the last one current, a step of 1 goes to index 0 when wrapping and
    // stays at 2 when clamped; from index 0, a step of -1 gives 2 or 0.
    int next = wrap ? ((at + by) % n + n) % n : std::clamp(at + by, 0, n - 1);
    // At the end of the range nothing is applied and no sound plays. A current value outside the
    // allowed list is treated as index 0 but still goes on, so it is replaced by an allowed one.
    if (next == at && it != values.end()) return;
    f->set(s, values[static_cast<std::size_t>(next)]);
    GameSettings::Apply();
    // The sound moves with the slider, so the player hears the volume chosen.
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
    Refresh();
}

void OptionsScreen::Update() {
    if (closing || world().frameCount() == openedOnFrame || ScreenFocus::Blocked(gameObject())) return;
    engine::EventSystem* events = world().FindObjectOfType<engine::EventSystem>();
    engine::UiButton* focused = events ? events->Focused() : nullptr;
    engine::Input& in = engine::Input::Of(world());
    // Left and right pressed in the same frame cancel out to 0.
    int by = (in.GetButtonDown(engine::EventSystem::RightButton) ? 1 : 0) -
             (in.GetButtonDown(engine::EventSystem::LeftButton) ? 1 : 0);
    engine::GameObject* row = RowOf(focused);
    // The page button wraps through the pages, while a row stops at its first and last value.
    if (by != 0 && focused && focused == pageButton.Get()) ShowPage(page_ + by);
    else if (by != 0 && row) Step(row->name, by, false);
    if (engine::UiText* hint = hintText.Get()) {
        // The focused row's hint goes before the notice about fixed options; with neither, the
        // text is emptied so that an old hint doesn't linger.
        std::string term = row ? std::string("Option.") + row->name + ".hint" : std::string();
        if (term.empty() && PageHasFixedRows()) term = "Options.FixedForRecording";
        hint->SetText(term.empty() ? std::string() : engine::Localization::Translate(term));
    }
}

void OptionsScreen::Close() {
    if (closing) return;
    // Set before the rest, so Live stops returning this screen and a second Close does nothing.
    closing = true;
    closedOnFrame = world().frameCount();
    GameSettings::Save();
    // OnDestroy unblocks once more; by then the modal is empty and that call returns at once.
    ScreenFocus::Unblock(modal);
    world().Destroy(gameObject());
}

bool OptionsScreen::OnUiCall(const std::string& method) {
    // A prefix test: "Step:fullscreen" steps the option "fullscreen". A press knows one direction
    // only, so it wraps round to reach the lower values again.
    if (method.rfind("Step:", 0) == 0) {
        Step(method.substr(5), 1, true);
    } else if (method == "Page") {
        ShowPage(page_ + 1);
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
    } else if (method == "Controls") {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
        // The bindings screen opens over this one and blocks it while it is up.
        if (engine::Resources::Exists(ControlsScreenPath)) engine::Resources::Instantiate(ControlsScreenPath);
    } else if (method == "Back") {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clickSfx);
        Close();
    } else {
        return false;
    }
    return true;
}

void OptionsScreen::OnUiBack() {
    // Not the press that opened it, nor while the bindings screen is over it.
    if (!closing && world().frameCount() != openedOnFrame && !ScreenFocus::Blocked(gameObject())) Close();
}

}  // namespace game
