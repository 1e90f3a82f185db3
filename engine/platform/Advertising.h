#pragma once
// The advertising kit behind an interface: a phone build puts the real kit here. The desktop
// uses a stand-in that shows what a player would see of a real one, as cards drawn with the
// screen toolkit; headless runs and tests get their answers at once.
#include <functional>
#include <memory>

namespace engine {

class World;

class IAdvertisingKit {
public:
    virtual ~IAdvertisingKit() = default;
    virtual void Initialize() = 0;
    virtual void ShowInterstitial() = 0;
    // `finished` gets true when the video was watched to its end.
    virtual void ShowRewardedVideo(std::function<void(bool finished)> finished) = 0;
};

// Shows no advert; a rewarded video counts as watched at once.
class NoAdvertising : public IAdvertisingKit {
public:
    void Initialize() override { ++initializations; }
    void ShowInterstitial() override { ++interstitials; }
    void ShowRewardedVideo(std::function<void(bool)> finished) override {
        ++rewardedVideos;
        if (finished) finished(true);
    }
    int initializations = 0;
    int interstitials = 0;
    int rewardedVideos = 0;
};

// The desktop's stand-in: an interstitial is a full-screen card whose close button comes after
// 2 s; a rewarded video is a card counting down 5 s, with a skip that reports it unwatched.
// In a world without a window (headless runs, tests) it answers as NoAdvertising does, unless
// the cards are asked for (`cards`, or NIGHTSPIRE_ADVERT_CARDS=1 for headless screenshots).
class PlaceholderAdvertising : public NoAdvertising {
public:
    static constexpr float InterstitialCloseAfterSeconds = 2;
    static constexpr float RewardedVideoSeconds = 5;
    enum class Cards { WhenWindowed, Always };

    PlaceholderAdvertising();
    void ShowInterstitial() override;
    void ShowRewardedVideo(std::function<void(bool)> finished) override;

    Cards cards = Cards::WhenWindowed;

private:
    World* CardWorld() const;
};

class Advertising {
public:
    static IAdvertisingKit& Kit();
    // Installs another kit (null puts the stand-in back).
    static void SetKit(std::unique_ptr<IAdvertisingKit> kit);
};

}  // namespace engine
