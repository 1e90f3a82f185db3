#pragma once
// The advertising kit behind an interface: a phone build puts the real kit here; the
// desktop and the tests use a stand-in that shows nothing.
#include <functional>
#include <memory>

namespace engine {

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

class Advertising {
public:
    static IAdvertisingKit& Kit();
    // Installs another kit (null puts the stand-in back).
    static void SetKit(std::unique_ptr<IAdvertisingKit> kit);
};

}  // namespace engine
