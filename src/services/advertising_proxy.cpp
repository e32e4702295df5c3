/*
 * Keeps a rewarded video loaded through awSdk and hands each result to the callback that waits for
 * it. LoadRewardedAd asks for a video and checks after 20 seconds, asking again until one is
 * ready; then an hour's countdown leads to another check. Showing a video cancels that hour, and
 * its end, which comes in through RegisterEventHandlers, runs the callback and then tries the next
 * load. The flag nowLoadReward ties these steps together: while it is set, no second request goes
 * out. Initialize must come before Instance.
 */
#include "services/advertising_proxy.h"

#include "boot/ui_manager.h"
#include "core/event_bus.h"
#include "core/records/make_countdown.h"
#include "data/db.h"
#include "engine/base/json.h"
#include "services/app_object.h"
#include "services/attribution_send.h"
#include "services/aw_sdk.h"
#include "services/sdk_config.h"
#include "services/think_event.h"
#include "services/think_send.h"

namespace game {
namespace {

constexpr int kLoadWaitSeconds = 20;
constexpr int kReloadSeconds = 3600;

// The TimeThread event hands the countdown over to be run; the returned handle is what
// missReLoadCD later sends to cancel one.
Countdown startCountdown(const std::string& key, int seconds, Action<> atEnd) {
    const Countdown countdown = makeCountdown(key, timeType::cd, seconds, std::move(atEnd));
    GEM().OnEvent(GameEventEnum::TimeThread, countdown);
    return countdown;
}

// An empty callback is skipped, so a caller may register for some of the moments and pass {} for
// the others.
void addIfGiven(Event<const std::string&>& listeners, const AdCallback& listener) {
    if (listener) listeners.add(listener);
}

}  // namespace

void AdvertisingProxy::Initialize() {
    AppObject<AdvertisingProxy>::create("AdvertisingProxy");
}

AdvertisingProxy& AdvertisingProxy::Instance() {
    return AppObject<AdvertisingProxy>::component();
}

void AdvertisingProxy::InitializeRewardedAds() {
    logInfo("初始化加载广告");
    LoadRewardedAd();
}

// Outside test mode this is true without asking the shell; whether a video is really there is
// found out in ShowRewardedAd.
bool AdvertisingProxy::IsReadyRewardAd() const {
    const SDKConfig& config = SDKConfig::Instance();
    return !config.inTestMode() || config.hasVideoResult == "succ";
}

bool AdvertisingProxy::ShowRewardAds(const AdCallback& callfunc, const std::string& placement) {
    logInfo("需要播放視頻");
    AdvertisingProxy& proxy = Instance();
    // A refusal leaves before anything is stored, so an earlier callback that still waits keeps
    // its place and its placement.
    if (!proxy.ShowRewardedAd()) return false;
    proxy.placementVideo = placement;
    proxy._onRewardAdCloseDelegate = callfunc;
    return true;
}

bool AdvertisingProxy::ShowRewardedAd() {
    if (!awSdk::Instance().getAdReadly()) {
        UIManager::Instance().ShowUI("UI/UICommon/UITips", std::string("tipText_09"), true);
        // The refused request still does some good: it starts a load, unless one is already under
        // way.
        LoadRewardedAd();
        return false;
    }
    rewardedRetryAttempt = 0;
    awSdk::Instance().showAd();
    // The hour was for checking the video that has just been used up, so it is cancelled; the next
    // load starts when this video ends.
    missReLoadCD();
    return true;
}

// Wraps the flag in the same JSON that an "OnRewardAdClose" message carries, so both ways of
// reporting end in one method. The placement comes from placementVideo, as the shell's answer
// holds only the result.
void AdvertisingProxy::RegisterEventHandlers(bool flg) {
    OnRewardAdClose(toJsonText(AdResponseConfig{placementVideo, flg ? "succ" : "fail", "windows"}));
    LoadRewardedAd();
}

void AdvertisingProxy::OnRewardAdClose(const std::string& msg) {
    logInfo("关闭广");
    const auto response = fromJsonText<AdResponseConfig>(msg);
    logInfo("广告返回：{}", msg);
    // Taken out first: the callback may ask for the next video.
    const AdCallback waiting = std::exchange(_onRewardAdCloseDelegate, {});
    if (!waiting) logWarning("A video ended that nothing waits for");
    waiting(response.Status);
    // The caller has its answer by now; what follows counts and reports only videos watched to the
    // end.
    if (response.Status != "succ") return;

    ThinkSend::videoSend("video", "Ads_Return", response.Placement);
    ThinkingDB& counters = DB::Thinking();
    counters.setMaxLevelShowNum(counters.MaxLevelShowNum() + 1);
    counters.setVideoShowNum(counters.VideoShowNum() + 1);
    ThinkEvent::UesrAdd("Ads_Num", 1);
    AttributionSend::Instance().sendVideoTime();
}

void AdvertisingProxy::LoadRewardedAd() {
    // The flag stays set for the full 20 seconds, even if the video arrives sooner. Say it is
    // ready at second 5, shown at 10 and closed at 18: the load asked for at the close returns
    // here, and onLoadWaitOver makes up for it at second 20.
    if (awSdk::Instance().getAdReadly() || nowLoadReward) return;
    nowLoadReward = true;
    awSdk::Instance().loadAd();
    ++rewardedRetryAttempt;
    logInfo("没有广告，开始加载，此次失败之后需要加载时间:{}", kLoadWaitSeconds);
    timeReward = startCountdown("LoadRewardedAds", kLoadWaitSeconds, {this, &AdvertisingProxy::onLoadWaitOver});
}

void AdvertisingProxy::onLoadWaitOver() {
    // Has to be cleared before LoadRewardedAd, which would otherwise return at its guard and end
    // the retries.
    nowLoadReward = false;
    if (awSdk::Instance().getAdReadly()) return startReLoadCD();
    LoadRewardedAd();
}

void AdvertisingProxy::startReLoadCD() {
    logInfo("开始1小时倒计时");
    timeRewardReLoadCD =
        startCountdown("timeRewardReLoadCD", kReloadSeconds, {this, &AdvertisingProxy::onReLoadCDOver});
}

void AdvertisingProxy::missReLoadCD() {
    logInfo("关闭1小时倒计时");
    // The handle is kept after the removal, so the event may also name a countdown that has
    // already run out.
    if (timeRewardReLoadCD) GEM().OnEvent(GameEventEnum::RemoveTimeThread, timeRewardReLoadCD);
}

void AdvertisingProxy::onReLoadCDOver() {
    nowLoadReward = false;
    // Asks for a new video only if the loaded one is no longer ready after the hour.
    LoadRewardedAd();
}

// Only stores the callback, replacing one that still waits; it is called when an
// "OnInterstitialAdClose" message arrives.
void AdvertisingProxy::ShowInterstitialAds(const AdCallback& callfunc, const std::string& /*placement*/) {
    Instance()._onInterstitialAdCloseDelegate = callfunc;
}

void AdvertisingProxy::OnInterstitialAdClose(const std::string& msg) {
    const auto response = fromJsonText<AdResponseConfig>(msg);
    // Taken out before it is called, so the callback may ask for the next interstitial. Unlike a
    // rewarded video, the showing is then counted whatever its status.
    std::exchange(_onInterstitialAdCloseDelegate, {})(response.Status);
    DB::Thinking().setInterstitialShowNum(DB::Thinking().InterstitialShowNum() + 1);
    ThinkSend::videoSend("interstitial", "Ads_Interstitial", response.Placement);
    AttributionSend::Instance().sendInsertTime();
}

bool AdvertisingProxy::IsReadyBanner() {
    const SDKConfig& config = SDKConfig::Instance();
    // In test mode the flag is worked out afresh from the settings; otherwise it keeps what
    // ShowBanner, OnBannerLoaded or forgetBanner last set.
    if (config.inTestMode()) m_isBanner = config.videoResult == "succ";
    logInfo("banner加載情況：{}", m_isBanner);
    return m_isBanner;
}

void AdvertisingProxy::ShowBanner() {
    const SDKConfig& config = SDKConfig::Instance();
    m_isBanner = config.isTestAdmob && config.videoResult == "succ";
}

float AdvertisingProxy::BannerHeight() {
    // Called for its side effect of refreshing m_isBanner in test mode; the height is 0 either
    // way.
    IsReadyBanner();
    return 0;
}

std::string AdvertisingProxy::GetInitParams() {
    SDKConfig& config = SDKConfig::Instance();
    Json params = Json::object();
    // With any other network the result is an empty JSON object. Ironsource gets the AppID alone,
    // Admob the three unit ids as well.
    if (config.AdSwitch != AdSwitchEnum::Admob && config.AdSwitch != AdSwitchEnum::Ironsource) return params.dump();
    const AdDes& network = config.AdDesDic().at(config.AdSwitch);
    params.set("AppID", network.AdAppId());
    if (config.AdSwitch == AdSwitchEnum::Admob) {
        params.set("RewardUnitID", network.AdVideo());
        params.set("InterstitialID", network.AdInterstitial());
        params.set("BannerID", network.AdBanner());
    }
    return params.dump();
}

void AdvertisingProxy::RegisterRewardListener(const AdCallback& onLoaded, const AdCallback& onImpression,
                                              const AdCallback& onShow) {
    addIfGiven(_onRewardAdLoadedDelegate, onLoaded);
    addIfGiven(_onRewardAdImpressionDelegate, onImpression);
    addIfGiven(_onRewardAdShowDelegate, onShow);
}

void AdvertisingProxy::RegisterInterstitialListener(const AdCallback& onLoaded, const AdCallback& onImpression,
                                                    const AdCallback& onShow) {
    addIfGiven(_onInterstitialAdLoadedDelegate, onLoaded);
    addIfGiven(_onInterstitialAdImpressionDelegate, onImpression);
    addIfGiven(_onInterstitialAdShowDelegate, onShow);
}

void AdvertisingProxy::RegisterBannerListener(const AdCallback& onLoaded, const AdCallback& onImpression) {
    addIfGiven(_onBannerLoadedDelegate, onLoaded);
    addIfGiven(_onBannerImpressionDelegate, onImpression);
}

void AdvertisingProxy::OnRewardAdShow(const std::string& msg) {
    // The list is emptied before it is told, so a listener that registers again during the call
    // waits for the next showing.
    std::exchange(_onRewardAdShowDelegate, {})(msg);
}

void AdvertisingProxy::OnInterstitialAdShow(const std::string& msg) {
    // Only so that a malformed text is refused.
    fromJsonText<AdResponseConfig>(msg);
    std::exchange(_onInterstitialAdShowDelegate, {})(msg);
}

void AdvertisingProxy::OnBannerLoaded(const std::string& msg) {
    // Listeners are told first, so isBanner still gives the earlier value while they run.
    _onBannerLoadedDelegate(msg);
    m_isBanner = true;
}

// A new shell message needs its row here; for a name not in the table the result is false and
// nothing is called.
bool AdvertisingProxy::receive(std::string_view message, const std::string& argument) {
    return dispatchMessage(*this, message, argument,
                           {{"OnRewardAdLoaded", &AdvertisingProxy::OnRewardAdLoaded},
                            {"OnRewardAdShow", &AdvertisingProxy::OnRewardAdShow},
                            {"OnRewardAdClose", &AdvertisingProxy::OnRewardAdClose},
                            {"OnRewardAdImpression", &AdvertisingProxy::OnRewardAdImpression},
                            {"OnInterstitialAdLoaded", &AdvertisingProxy::OnInterstitialAdLoaded},
                            {"OnInterstitialAdShow", &AdvertisingProxy::OnInterstitialAdShow},
                            {"OnInterstitialAdClose", &AdvertisingProxy::OnInterstitialAdClose},
                            {"OnInterstitialAdImpression", &AdvertisingProxy::OnInterstitialAdImpression},
                            {"OnBannerLoaded", &AdvertisingProxy::OnBannerLoaded},
                            {"OnBannerImpression", &AdvertisingProxy::OnBannerImpression}});
}

}  // namespace game
