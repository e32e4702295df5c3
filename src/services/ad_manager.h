// Decides whether an advertisement may be shown now, starts it, and books and reports the use.
// The showing itself is AdvertisingProxy's.
#pragma once

#include <string>
#include <variant>

#include "core/prelude.h"
#include "services/ad_records.h"

namespace game {

// Where an advertisement is asked for: a row of the common cooldown table, which may refuse it, or just a name.
using AdPlace = std::variant<int, std::string>;

// Whether it may be shown; then its name for analytics, and the cooldown key that a use is booked on.
struct AdGate {
    bool open = true;
    std::string placementStr;
    std::string oneIndex;
};

class AdManager : public Trackable {
public:
    static constexpr const char* Succ = "succ";
    static constexpr const char* Fail = "fail";

    static AdManager& Instance() { return global<AdManager>(); }

    AdGate canShow(int id) const;

    // `endcall` is told once: inside this call when there is no video to show, else when the video has ended.
    void ShowRewardedVideo(const AdCallback& endcall, const AdPlace& placement);
    // Tells the player when no video is to be had.
    AdGate ShowRewardedVideoReady(const AdPlace& placement) const;

    void ShowInterstitial(const AdCallback& callback, const AdPlace& placement);
    AdGate ShowInterstitialReady(const AdPlace& placement) const;

    void ShowBanner();
    void HideBanner();

    bool bannerIsHide = false;

private:
    AdGate gateOf(const AdPlace& placement) const;
    Task<> loopShowBanner();

    Routine bannerRetry_;
};

}  // namespace game
