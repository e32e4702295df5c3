/*
 * Decides whether an ad may be shown, hands it to the advertising proxy and starts the cooldown. A
 * placement is either a row of the cooldown table or a plain string, and becomes an AdGate that
 * carries the decision, the name for the statistics and the cooldown's key. Banners that aren't
 * ready are retried by a routine, which shares bannerIsHide with ShowBanner and HideBanner.
 */
#include "services/ad_manager.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/platform/device.h"
#include "services/advertising_proxy.h"
#include "services/think_send.h"

namespace game {
namespace {

// The banner's row in the common cooldown table.
constexpr int kBannerRow = 4;
constexpr float kBannerRetrySeconds = 5;

// The default for caller is evaluated where _log is called, so the line names the calling method.
void _log(std::string_view msg = {}, std::string_view caller = __builtin_FUNCTION()) {
    logInfo("<color=yellow>============> SdkAdManager: {}{}</color>", caller, msg);
}

Decimal removeAdHolding() {
    return DB::Mat().getMat("removeAd")->count;
}

}  // namespace

AdGate AdManager::canShow(int id) const {
    const Row<CommonCDConfig> row = GetConfig<CommonCDConfigTable>()->Rows.valueOr(id);
    if (!row) return {};
    AdGate gate{
        .open = DB::User().canUnLock(row->UnLockCondition), .placementStr = row->ThinkEvent, .oneIndex = row->OneIndex};
    if (!gate.open) return gate;
    // Without a cooldown state the unlock condition alone decides.
    if (const auto state = DB::CommonCD().getCommonCD(gate.oneIndex)) {
        logInfo("{} cools down until {}", gate.oneIndex, state->cdEndTime);
        gate.open = state->hasNum != 0 && state->cdEndTime == -1;
    }
    return gate;
}

AdGate AdManager::gateOf(const AdPlace& placement) const {
    // A string has no row, so neither an unlock condition nor a cooldown is checked for it.
    if (const int* row = std::get_if<int>(&placement)) return canShow(*row);
    return {.placementStr = std::get<std::string>(placement)};
}

void AdManager::ShowRewardedVideo(const AdCallback& endcall, const AdPlace& placement) {
    const AdGate gate = ShowRewardedVideoReady(placement);
    if (gate.open) _log();
    // The proxy is only asked when the gate is open. If either refuses, the click is still
    // counted, but no cooldown starts.
    if (!gate.open || !AdvertisingProxy::ShowRewardAds(endcall, gate.placementStr)) {
        ThinkSend::videoSend("video", "Ads_Click", gate.placementStr);
        return endcall(Fail);
    }
    // The cooldowns start as soon as the proxy accepts the request, without waiting for endcall.
    DB::CommonCD().startCommonCD(gate.oneIndex);
    DB::CommonCD().startCommonCD("clickAdInterstitial");
    ThinkSend::videoSend("video", "Ads_Click", gate.placementStr);
    ThinkSend::videoSend("video", "Ads_Suc", gate.placementStr);
}

// Asking has a visible effect: if no ad is ready a tip appears, even when the gate was already
// closed.
AdGate AdManager::ShowRewardedVideoReady(const AdPlace& placement) const {
    logInfo("播放广告");
    AdGate gate = gateOf(placement);
    if (!gate.open) logInfo("播放条件不成立");
    if (!AdvertisingProxy::Instance().IsReadyRewardAd()) {
        logInfo("播放没准备好，显示提示是断网还是没广告");
        const std::string tip = device().online() ? "tipText_09" : "tipText_connectionError";
        UIManager::Instance().ShowUI("UIPrefab/UITips", tip, true);
        gate.open = false;
    }
    return gate;
}

void AdManager::ShowInterstitial(const AdCallback& callback, const AdPlace& placement) {
    const AdGate gate = ShowInterstitialReady(placement);
    if (!gate.open) return callback(Fail);
    _log();
    AdvertisingProxy::ShowInterstitialAds(callback, gate.placementStr);
    DB::CommonCD().startCommonCD(gate.oneIndex);
}

AdGate AdManager::ShowInterstitialReady(const AdPlace& placement) const {
    // Holding removeAd stops interstitials and banners, but rewarded videos don't look at it.
    if (removeAdHolding() > 0) return {.open = false};
    AdGate gate = gateOf(placement);
    gate.open = gate.open && AdvertisingProxy::Instance().IsReadyInterstitial();
    logInfo("插屏：{}", gate.open);
    return gate;
}

void AdManager::ShowBanner() {
    // Cleared before any early return, so a retry that is already waiting will show the banner
    // after all.
    bannerIsHide = false;
    AdvertisingProxy& proxy = AdvertisingProxy::Instance();
    const bool ready = proxy.IsReadyBanner();
    const AdGate gate = canShow(kBannerRow);
    if (!gate.open || removeAdHolding() != 0) return;
    if (!ready) {
        // One retry routine is enough, however often this is called meanwhile.
        if (!bannerRetry_.running()) bannerRetry_ = StaticData::Instance().startRoutine(loopShowBanner());
        return;
    }
    // The size is set before the event, so that its listeners can read the new one.
    StaticData::Instance().setBannerSize(proxy.BannerWidth(), proxy.BannerHeight());
    GEM().OnEvent(GameEventEnum::RiseBottom);
    _log();
    proxy.ShowBanner();
    DB::Thinking().setBannerShowNum(DB::Thinking().BannerShowNum() + 1);
    ThinkSend::videoSend("banner", "Ads_Banner", gate.placementStr);
    DB::CommonCD().startCommonCD(gate.oneIndex);
}

Task<> AdManager::loopShowBanner() {
    do {
        co_await waitRealSeconds(kBannerRetrySeconds);
    } while (!AdvertisingProxy::Instance().IsReadyBanner());
    // HideBanner doesn't end this routine, so the flag is checked after the wait. ShowBanner then
    // tests the gate again, which may have closed by now.
    if (!bannerIsHide) ShowBanner();
}

void AdManager::HideBanner() {
    bannerIsHide = true;
    _log();
    StaticData::Instance().setBannerSize(0, 0);
    GEM().OnEvent(GameEventEnum::RiseBottom);
}

}  // namespace game
