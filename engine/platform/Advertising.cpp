#include "engine/platform/Advertising.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IUiCallable.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

// Made on the first call, so the kit exists however early it is asked for. SetKit keeps it from
// becoming null.
std::unique_ptr<IAdvertisingKit>& Current() {
    static std::unique_ptr<IAdvertisingKit> kit = std::make_unique<PlaceholderAdvertising>();
    return kit;
}

// Above every screen of the game, the loading overlay included.
constexpr const char* CardSortingLayer = "LoadingScreen";
constexpr int CardSortingOrder = 1000;
const Color Backdrop{0.02f, 0.02f, 0.04f, 0.92f};
const Color Panel{0.93f, 0.9f, 0.82f, 1};
const Color Ink{0.12f, 0.1f, 0.16f, 1};
const Color Accent{0.85f, 0.35f, 0.15f, 1};

// One advert on screen: the card, its countdown and its one button.
class AdvertCard : public Component, public IUiCallable {
public:
    bool rewarded = false;
    float seconds = 0;  // the close button's wait, or the video's length
    std::function<void(bool)> finished;
    // The button and the countdown are held as Refs and checked on each use, since either may be
    // gone before the card is.
    Ref<GameObject> button;
    Ref<UiText> countdown;

    // Call after the fields are filled in: the button, the length and the callback are all used
    // from here on.
    void Begin() {
        if (rewarded) ShowButton();  // a video can be skipped at once
        StartRoutine(_Run());
    }

    // Reached by name from the button's onClick entry; false tells the caller that the method is
    // unknown.
    bool OnUiCall(const std::string& method) override {
        if (method != "Close") return false;
        // Closing an interstitial, or skipping a video before its end.
        End(false);
        return true;
    }

private:
    // Counts down frame by frame. A video that reaches zero ends the card as watched, while an
    // interstitial then gets its button and waits for the click.
    Routine _Run() {
        float left = seconds;
        while (left > 0) {
            if (UiText* t = countdown.Get()) {
                // Rounded up, so 1.3 s left shows 2 and the text does not show 0 while time
                // remains.
                int whole = static_cast<int>(std::ceil(left));
                t->SetText(rewarded ? "Reward in " + std::to_string(whole) : "Close in " + std::to_string(whole));
            }
            co_await NextFrame();
            left -= Time::deltaTime();
        }
        if (rewarded) {
            End(true);
            co_return;
        }
        if (UiText* t = countdown.Get()) t->SetText("");
        ShowButton();
    }

    // Active, and with the keyboard's focus, so Enter closes the card too.
    void ShowButton() {
        GameObject* b = button.Get();
        if (!b) return;
        b->SetActive(true);
        EventSystem* events = world().FindObjectOfType<EventSystem>();
        // A world without an event system gets one on the card's own object, so it goes away with
        // the card.
        if (!events) events = gameObject()->AddComponent<EventSystem>();
        // Must be read before SetFocus below replaces it; End hands the focus back from here.
        previousFocus_ = events->Focused();
        events->SetFocus(b->GetComponent<UiButton>());
    }

    // Both the button and the countdown can call this; ended_ lets the first one win, so the
    // callback runs at most once.
    void End(bool watched) {
        if (ended_) return;
        ended_ = true;
        // The focus goes back to what had it before the card (the screen underneath).
        if (EventSystem* events = world().FindObjectOfType<EventSystem>()) {
            if (UiButton* previous = previousFocus_.Get()) events->SetFocus(previous);
        }
        Log::Info("Advert closed", rewarded ? (watched ? ": video watched" : ": video skipped") : "");
        world().Destroy(gameObject());
        // Told last: the answer may start the next screen.
        if (rewarded && finished) {
            // Moved into a local, so the call does not run from a member of the card being
            // destroyed.
            auto answer = std::move(finished);
            answer(watched);
        }
    }
    bool ended_ = false;
    Ref<UiButton> previousFocus_;
};

// Makes a child object in World::Current(), so the card's root has to be in that world too.
// CardWorld returns the current world, which keeps the two the same.
template <typename T>
T* Element(GameObject* parent, const char* name, Vector2 anchor, Vector2 size) {
    GameObject* go = World::Current().CreateGameObject(name);
    go->transform()->SetParent(parent->transform(), false);
    T* e = go->AddComponent<T>();
    e->anchor = anchor;
    e->size = size;
    return e;
}

UiText* Text(GameObject* parent, const char* name, Vector2 anchor, Vector2 size, std::string text, int fontSize, Color color) {
    UiText* t = Element<UiText>(parent, name, anchor, size);
    t->SetText(std::move(text));
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

// Builds the whole card but does not start it, which leaves the caller time to set the callback
// before Begin.
AdvertCard* MakeCard(World& world, bool rewarded, float seconds) {
    GameObject* root = world.CreateGameObject(rewarded ? "RewardedVideoAdvert" : "InterstitialAdvert");
    world.DontDestroyOnLoad(root);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->sortingLayerName = CardSortingLayer;
    canvas->sortingOrder = CardSortingOrder;
    UiImage* backdrop = Element<UiImage>(root, "Backdrop", {0.5f, 0.5f}, {0, 0});
    backdrop->stretch = true;
    backdrop->color = Backdrop;
    Element<UiImage>(root, "Panel", {0.5f, 0.5f}, {440, 250})->color = Panel;
    // Offsets are written as parts of 360. On a canvas 360 high the band's centre lies 95 from the
    // middle and its outer edge 125, which is half the panel's 250.
    Element<UiImage>(root, "Band", {0.5f, 0.5f - 95.0f / 360}, {440, 60})->color = Accent;
    Text(root, "Label", {0.5f, 0.5f - 95.0f / 360}, {420, 40}, rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT", 24, Panel);
    Text(root, "Body", {0.5f, 0.5f - 15.0f / 360}, {400, 60},
         rewarded ? "Watch to the end for your reward" : "Your advert could be here", 16, Ink);
    auto* card = root->AddComponent<AdvertCard>();
    card->rewarded = rewarded;
    card->seconds = seconds;
    card->countdown = Text(root, "Countdown", {0.5f, 0.5f + 40.0f / 360}, {300, 24}, "", 16, Ink);

    UiImage* face = Element<UiImage>(root, "Button", {0.5f, 0.5f + 90.0f / 360}, {140, 36});
    GameObject* buttonObject = face->gameObject();
    auto* button = buttonObject->AddComponent<UiButton>();
    // The button colours its face by its state.
    button->normalColor = Ink;
    button->hoverColor = Accent;
    button->pressedColor = Color{0.05f, 0.04f, 0.08f, 1};
    // "Close" must match the name OnUiCall compares with, or the click does nothing.
    button->onClick.push_back({root, "AdvertCard", "Close"});
    // A child of the button, so it is hidden and shown with it.
    Text(buttonObject, "Caption", {0.5f, 0.5f + 90.0f / 360}, {140, 36}, rewarded ? "Skip" : "Close  X", 16, Panel);
    card->button = buttonObject;
    // An interstitial can be closed only after its wait.
    buttonObject->SetActive(false);
    return card;
}

}  // namespace

PlaceholderAdvertising::PlaceholderAdvertising() {
    // Just the exact value "1" turns the cards on; an unset variable or another text leaves the
    // default.
    const char* env = std::getenv("NIGHTSPIRE_ADVERT_CARDS");
    if (env && std::string_view(env) == "1") cards = Cards::Always;
}

// Returns the world to draw in, or null for no card. Cards::Always skips the window check but
// still needs a world.
World* PlaceholderAdvertising::CardWorld() const {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    if (cards == Cards::Always) return world;
    Renderer2D* renderer = world->GetModule<Renderer2D>();
    return renderer && !renderer->window().headless() ? world : nullptr;
}

void PlaceholderAdvertising::ShowInterstitial() {
    // Counted even when no card is drawn.
    ++interstitials;
    if (World* world = CardWorld()) MakeCard(*world, false, InterstitialCloseAfterSeconds)->Begin();
}

void PlaceholderAdvertising::ShowRewardedVideo(std::function<void(bool)> finished) {
    World* world = CardWorld();
    if (!world) {
        // The base class counts the video itself, so the increment below must stay after this
        // return or it would count twice.
        NoAdvertising::ShowRewardedVideo(std::move(finished));
        return;
    }
    ++rewardedVideos;
    AdvertCard* card = MakeCard(*world, true, RewardedVideoSeconds);
    card->finished = std::move(finished);
    card->Begin();
}

IAdvertisingKit& Advertising::Kit() { return *Current(); }

void Advertising::SetKit(std::unique_ptr<IAdvertisingKit> kit) {
    // The replaced kit is destroyed here, so a reference taken earlier from Kit() must not be kept
    // across this call.
    Current() = kit ? std::move(kit) : std::make_unique<PlaceholderAdvertising>();
}

}  // namespace engine
