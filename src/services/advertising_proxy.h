// Stands between AdManager and the shell: it keeps a rewarded video loaded, shows it, and hands the result to
// whoever waits. The shell has no banners or interstitials, so for those there are only flags and callbacks.
#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "services/ad_records.h"

namespace game {

struct timeObjArg;

class AdvertisingProxy : public Component {
public:
    // Makes the object, once per run.
    static void Initialize();
    static AdvertisingProxy& Instance();

    // -- Rewarded videos

    void InitializeRewardedAds();
    bool IsReadyRewardAd() const;
    // Replaces an unanswered callback. False when the shell has no video; `callfunc` is then dropped uncalled.
    static bool ShowRewardAds(const AdCallback& callfunc, const std::string& placement);
    // The shell's result: whether the video was watched to its end.
    void RegisterEventHandlers(bool flg);

    // -- Interstitials and banners

    void InitializeInterstitialAds() {}
    bool IsReadyInterstitial() const { return true; }
    static void ShowInterstitialAds(const AdCallback& callfunc, const std::string& placement);

    void InitializeBannerAds() {}
    bool IsReadyBanner();
    bool isBanner() const { return m_isBanner; }
    // For the developer panel, after it has changed the test settings.
    void forgetBanner() { m_isBanner = false; }
    void ShowBanner();
    void HideBanner() {}
    float BannerWidth() const { return 0; }
    float BannerHeight();

    // -- For a shell that mediates between networks

    // The active network's ids, as JSON.
    static std::string GetInitParams();
    // Listeners to showing are told once; the others stay.
    void RegisterRewardListener(const AdCallback& onLoaded, const AdCallback& onImpression, const AdCallback& onShow);
    void RegisterInterstitialListener(const AdCallback& onLoaded, const AdCallback& onImpression,
                                      const AdCallback& onShow);
    void RegisterBannerListener(const AdCallback& onLoaded, const AdCallback& onImpression);

    void OnRewardAdLoaded(const std::string& msg) { _onRewardAdLoadedDelegate(msg); }
    void OnRewardAdShow(const std::string& msg);
    void OnRewardAdClose(const std::string& msg);
    void OnRewardAdImpression(const std::string& msg) { _onRewardAdImpressionDelegate(msg); }
    void OnInterstitialAdLoaded(const std::string& msg) { _onInterstitialAdLoadedDelegate(msg); }
    void OnInterstitialAdShow(const std::string& msg);
    void OnInterstitialAdClose(const std::string& msg);
    void OnInterstitialAdImpression(const std::string& msg) { _onInterstitialAdImpressionDelegate(msg); }
    void OnBannerLoaded(const std::string& msg);
    void OnBannerImpression(const std::string& msg) { _onBannerImpressionDelegate(msg); }
    bool receive(std::string_view message, const std::string& argument) override;

private:
    using Listeners = Event<const std::string&>;

    bool ShowRewardedAd();
    void LoadRewardedAd();
    void onLoadWaitOver();
    // The hour after which a loaded video is checked again: start it, and "miss" (cancel) it.
    void startReLoadCD();
    void missReLoadCD();
    void onReLoadCDOver();

    // Load attempts since a video was last shown.
    int rewardedRetryAttempt = 0;
    bool nowLoadReward = false;
    std::shared_ptr<timeObjArg> timeReward;
    std::shared_ptr<timeObjArg> timeRewardReLoadCD;
    std::string placementVideo;
    bool m_isBanner = false;

    AdCallback _onRewardAdCloseDelegate;
    AdCallback _onInterstitialAdCloseDelegate;
    Listeners _onRewardAdLoadedDelegate;
    Listeners _onRewardAdShowDelegate;
    Listeners _onRewardAdImpressionDelegate;
    Listeners _onInterstitialAdLoadedDelegate;
    Listeners _onInterstitialAdShowDelegate;
    Listeners _onInterstitialAdImpressionDelegate;
    Listeners _onBannerLoadedDelegate;
    Listeners _onBannerImpressionDelegate;
};

}  // namespace game
