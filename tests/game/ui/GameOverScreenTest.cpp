/*
 * Tests the game over screen and the adverts that can come before it, then the cards of the
 * placeholder kit. Screens installs a HeldKit through Advertising, and GameManager's GameOver()
 * brings up the screen, which may ask that kit for an advert; a rewarded video holds the screen
 * back until the test calls the stored answer. The game over counter is static, so Screens zeroes
 * it, and a test that wants an advert at the very next game over sets it to 2. Cards drives
 * PlaceholderAdvertising directly instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Advertising.h"
#include "engine/platform/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/player/HeroFixture.h"
#include "game/ui/GameOverScreen.h"

using namespace engine;
using namespace game;
using hero_test::HeroInPlay;

namespace {

// A kit that keeps the rewarded video's answer for the test to give, and notes what the slot
// and the screen looked like when each advert was asked for.
class HeldKit : public IAdvertisingKit {
public:
    int interstitials = 0, videos = 0;
    // Empty until a video is asked for; the screen stays hidden until the test calls it.
    std::function<void(bool)> answer;
    std::vector<int> deathsWhenAsked;
    std::vector<float> alphaWhenAsked;
    void Initialize() override {}
    void ShowInterstitial() override {
        ++interstitials;
        Note();
    }
    void ShowRewardedVideo(std::function<void(bool)> finished) override {
        ++videos;
        answer = std::move(finished);
        Note();
    }

private:
    // Runs inside the request itself, so it records what was already done at that moment. An alpha
    // of -1 means there was no screen yet, which keeps that case apart from a screen at 0.
    void Note() {
        deathsWhenAsked.push_back(SaveSystem::instance()->LoadDeathsNumber());
        GameOverScreen* screen = World::Current().FindObjectOfType<GameOverScreen>();
        alphaWhenAsked.push_back(screen ? screen->GetComponent<CanvasGroup>()->alpha : -1);
    }
};

// The destructor removes the kit before the member f, and the world in it, is destroyed.
struct Screens {
    HeroInPlay f;
    HeldKit* kit = nullptr;
    explicit Screens(std::uint64_t seed = 1) : f(seed) {
        GameOverScreen::gameOverCounter() = 0;
        auto k = std::make_unique<HeldKit>();
        // Taken before the move, as SetKit becomes the owner; the pointer is good until the
        // destructor replaces the kit.
        kit = k.get();
        Advertising::SetKit(std::move(k));
    }
    ~Screens() { Advertising::SetKit(nullptr); }
    GameOverScreen* Show() {
        GameManager::instance()->GameOver();
        return GameOverScreen::instance();
    }
    float Alpha(GameOverScreen* s) { return s->GetComponent<CanvasGroup>()->alpha; }
};

}  // namespace

TEST(GameOverScreen, TheThirdGameOverShowsAnAdvertAndTheCountStartsAgain) {
    Screens s;
    for (int i = 1; i <= 6; ++i) {
        GameOverScreen* screen = s.Show();
        // The exchange empties the slot before calling, so each video is answered once. After an
        // interstitial the slot is empty and there is nothing to answer; an unanswered video would
        // leave the screen inactive.
        if (s.kit->answer) std::exchange(s.kit->answer, {})(true);
        s.f.w.StepSeconds(1);
        EXPECT_TRUE(screen->active) << i;
        // Integer division gives 0, 0, 1, 1, 1, 2: an advert at the third and sixth game over
        // only.
        EXPECT_EQ(s.kit->interstitials + s.kit->videos, i / 3) << "after game over " << i;
        // The old screen has to go before the next Show(), which returns the current instance.
        s.f.w.world().Destroy(screen->gameObject());
        s.f.w.StepFrames(1);
    }
    EXPECT_EQ(SaveSystem::instance()->LoadDeathsNumber(), 6);
}

TEST(GameOverScreen, SpeaksThePlayersLanguage) {
    // Declared before Screens, so the language is set before the screen is built and reset after
    // everything else is gone, even if a check fails.
    struct Spanish {
        Spanish() { Localization::SetLanguage("Spanish"); }
        ~Spanish() { Localization::Reset(); }
    } spanish;
    Screens s;
    GameOverScreen* screen = s.Show();
    std::vector<std::string> shown;
    for (UiText* text : screen->gameObject()->GetComponentsInChildren<UiText>()) shown.push_back(text->DisplayedText());
    EXPECT_EQ(shown, (std::vector<std::string>{"FIN DE LA PARTIDA", "La torre se queda con lo que toma.", "Reintentar",
                                               "Intro Elegir  ·  Esc Volver"}));
}

TEST(GameOverScreen, HalfTheAdvertsAreInterstitialsOverManySeeds) {
    int interstitials = 0, videos = 0;
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        Screens s(seed);
        // The next game over is then the third, so every seed gives exactly one advert.
        GameOverScreen::gameOverCounter() = 2;
        s.Show();
        interstitials += s.kit->interstitials;
        videos += s.kit->videos;
    }
    EXPECT_EQ(interstitials + videos, 120);
    // The tolerance lets 46 to 74 interstitials out of 120 pass.
    EXPECT_NEAR(interstitials / 120.0, 0.5, 0.12);
}

TEST(GameOverScreen, WithAdvertsOffTheCounterCountsAndNoAdvertIsShown) {
    Screens s;
    GameManager::instance()->noShowAds = true;
    for (int i = 0; i < 3; ++i) {
        GameOverScreen* screen = s.Show();
        // The count reaches 3 here and is not set back, as no advert was due to restart it.
        EXPECT_EQ(GameOverScreen::gameOverCounter(), i + 1);
        s.f.w.world().Destroy(screen->gameObject());
        s.f.w.StepFrames(1);
    }
    EXPECT_EQ(s.kit->interstitials + s.kit->videos, 0);
    GameManager::instance()->noShowAds = false;
}

TEST(GameOverScreen, ARewardedVideoLetsTheScreenInOnlyWhenItAnswersWhateverItSays) {
    for (bool watched : {true, false}) {
        // Seed 1's draw is a rewarded video: found by the case below, which fails if it is not.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Screens s(seed);
            GameOverScreen::gameOverCounter() = 2;
            GameOverScreen* screen = s.Show();
            // This seed drew an interstitial, so the next one is tried until a video comes.
            if (!s.kit->videos) continue;
            // Three times as long as the fade needs once answered, so an alpha of 0 means waiting
            // and not a slow fade.
            s.f.w.StepSeconds(3);
            EXPECT_FLOAT_EQ(s.Alpha(screen), 0) << "waits for the video";
            EXPECT_FALSE(screen->active);
            s.kit->answer(watched);
            s.f.w.StepSeconds(1);
            EXPECT_FLOAT_EQ(s.Alpha(screen), 1) << watched;
            EXPECT_TRUE(screen->active);
            break;
        }
    }
}

TEST(GameOverScreen, TheDeathIsStoredBeforeAnyAdvertOrFade) {
    Screens s;
    SaveSystem::instance()->SaveDeathsNumber(4);
    // Makes this game over ask for an advert, which is when HeldKit takes its notes. The stored 4
    // must by then be 5.
    GameOverScreen::gameOverCounter() = 2;
    s.Show();
    ASSERT_EQ(s.kit->deathsWhenAsked.size(), 1u);
    EXPECT_EQ(s.kit->deathsWhenAsked[0], 5);
    EXPECT_FLOAT_EQ(s.kit->alphaWhenAsked[0], 0);
}

TEST(GameOverScreen, ASecondRestartPressDuringTheFadeOutDoesNothing) {
    HeroInPlay f;
    ASSERT_TRUE(f.w.LoadScene("Floor1")) << f.w.Log().Dump();
    GameManager::instance()->gameState = GameState::InGame;
    PlayerController* hero = PlayerController::instance();
    // One point of health and a hit of one: the game over comes from the hero's death here, not
    // from a direct call. The screen exists as soon as TakeDamage returns.
    hero->health = 1;
    hero->TakeDamage(1);
    GameOverScreen* screen = GameOverScreen::instance();
    f.w.StepSeconds(1);
    ASSERT_TRUE(screen->active);
    UiButton* restart = screen->GetComponentInChildren<UiButton>();
    ASSERT_NE(restart, nullptr);
    restart->Click();
    f.w.StepFrames(10);
    restart->Click();
    EXPECT_EQ(f.w.Log().CountErrors(), 0u) << f.w.Log().Dump();
    // Long enough for a second reload, had the second press started one, to log the floor's title
    // again.
    f.w.StepSeconds(12);
    EXPECT_EQ(f.w.Log().Count("Floor title: Floor 1"), 1u) << "one reload";
    EXPECT_TRUE(f.w.world().FindObjectsOfType<GameOverScreen>().empty()) << "the screen went";
    EXPECT_TRUE(GameManager::instance()->InGame());
}

// ---------------------------------------------------------------- the stand-in's cards

namespace {

// Cards::Always makes the kit show its cards in a test world, which has no window; otherwise it
// would answer at once, as the last test shows.
struct Cards {
    HeroInPlay f;
    PlaceholderAdvertising kit;
    Cards() { kit.cards = PlaceholderAdvertising::Cards::Always; }
    GameObject* Card() {
        GameObject* card = f.w.world().Find("InterstitialAdvert");
        return card ? card : f.w.world().Find("RewardedVideoAdvert");
    }
    UiButton* Button() {
        // The true includes inactive objects: an interstitial's button starts inactive and would
        // not be found otherwise.
        GameObject* card = Card();
        return card ? card->GetComponentInChildren<UiButton>(true) : nullptr;
    }
};

}  // namespace

TEST(AdvertCards, AnInterstitialFillsTheScreenAndCanBeClosedOnlyAfterTwoSeconds) {
    Cards c;
    c.kit.ShowInterstitial();
    ASSERT_NE(c.Card(), nullptr);
    ASSERT_NE(c.Button(), nullptr);
    EXPECT_FALSE(c.Button()->gameObject()->activeSelf());
    // 1.9 and then 2.1 seconds close in on the two-second limit from both sides.
    c.f.w.StepSeconds(1.9);
    EXPECT_FALSE(c.Button()->gameObject()->activeSelf());
    c.f.w.StepSeconds(0.2);
    ASSERT_TRUE(c.Button()->gameObject()->activeSelf());
    c.Button()->Click();
    c.f.w.StepFrames(1);
    EXPECT_EQ(c.Card(), nullptr);
    EXPECT_EQ(c.kit.interstitials, 1);
}

TEST(AdvertCards, ARewardedVideoCountsDownFiveSecondsAndASkipReportsItUnwatched) {
    for (bool skip : {false, true}) {
        Cards c;
        std::vector<bool> answers;
        // A list rather than a flag, so that a second answer would show up too.
        c.kit.ShowRewardedVideo([&](bool watched) { answers.push_back(watched); });
        ASSERT_NE(c.Card(), nullptr);
        UiText* countdown = c.Card()->transform()->Find("Countdown")->gameObject()->GetComponent<UiText>();
        c.f.w.StepFrames(2);
        EXPECT_EQ(countdown->DisplayedText(), "Reward in 5");
        if (skip) {
            c.f.w.StepSeconds(1);
            c.Button()->Click();
        } else {
            // Together with the two frames above this stays under five seconds; the next 0.6 goes
            // past them.
            c.f.w.StepSeconds(4.5);
            EXPECT_TRUE(answers.empty());
            c.f.w.StepSeconds(0.6);
        }
        c.f.w.StepFrames(1);
        EXPECT_EQ(answers, std::vector<bool>{!skip});
        EXPECT_EQ(c.Card(), nullptr);
    }
}

TEST(AdvertCards, AWorldWithoutAWindowGetsItsAnswerAtOnce) {
    HeroInPlay f;
    PlaceholderAdvertising kit;
    std::vector<bool> answers;
    kit.ShowRewardedVideo([&](bool watched) { answers.push_back(watched); });
    kit.ShowInterstitial();
    // No frame has been stepped, so the answer came within the call. The interstitial adds none.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(f.w.world().Find("InterstitialAdvert"), nullptr);
    EXPECT_EQ(f.w.world().Find("RewardedVideoAdvert"), nullptr);
}
