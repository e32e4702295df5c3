// The settings of the advertisement networks, the analytics service, the store and the game server,
// from content/Resources/SDKConfig.asset.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/platform/analytics.h"

namespace game {

enum class AdSwitchEnum { None, Admob, Ironsource, Max };

// "Ad description": the ids of one network. The accessors give test ids in test mode.
struct AdDes {
    AdSwitchEnum AdSwitch = AdSwitchEnum::None;
    std::string m_AdAppId;
    std::string m_AdInterstitial;
    std::string m_AdVideo;
    std::string m_AdBanner;
    std::string m_AdNative;

    std::string AdAppId() const;
    std::string AdInterstitial() const;
    std::string AdVideo() const;
    std::string AdBanner() const;

    void fields(auto& f) {
        f("AdSwitch", AdSwitch);
        f("m_AdAppId", m_AdAppId);
        f("m_AdInterstitial", m_AdInterstitial);
        f("m_AdVideo", m_AdVideo);
        f("m_AdBanner", m_AdBanner);
        f("m_AdNative", m_AdNative);
    }
};

class SDKConfig {
public:
    static SDKConfig& Instance();
    // The choices for the two test answers.
    static std::vector<std::string> StringValues();

    bool isTestAdmob = false;
    bool needTestDevice = false;
    // In test mode: whether a rewarded video is ready, and, despite its name, whether a banner is.
    std::string hasVideoResult = "succ";
    std::string videoResult = "succ";
    bool isShowSDKDebug = false;
    AdSwitchEnum AdSwitch = AdSwitchEnum::None;
    std::vector<AdDes> AdDesList;
    // "Think" is the game's word for analytics.
    std::string thinkId;
    std::string thinkURL;
    engine::AnalyticsMode thinkMode = engine::AnalyticsMode::Normal;
    engine::AnalyticsTimeZone thinkTimeZone = engine::AnalyticsTimeZone::UTC;
    std::string afId;
    // Base64 of a DER-encoded RSA public key.
    std::string storePublicKey;
    std::string serverHost = "127.0.0.1";
    // The 32 characters, shared with the server, that hide the tuning request.
    std::string serverKey;

    const engine::OrderedMap<AdSwitchEnum, AdDes>& AdDesDic();
    bool isMaxSdk() const { return AdSwitch == AdSwitchEnum::Max; }
    bool inTestMode() const { return isTestAdmob && AdSwitch == AdSwitchEnum::Admob; }

    void fields(auto& f) {
        f("isTestAdmob", isTestAdmob);
        f("needTestDevice", needTestDevice);
        f("hasVideoResult", hasVideoResult);
        f("videoResult", videoResult);
        f("isShowSDKDebug", isShowSDKDebug);
        f("AdSwitch", AdSwitch);
        f("AdDesList", AdDesList);
        f("thinkId", thinkId);
        f("thinkURL", thinkURL);
        f("thinkMode", thinkMode);
        f("thinkTimeZone", thinkTimeZone);
        f("afId", afId);
        f("storePublicKey", storePublicKey);
        f("serverHost", serverHost);
        f("serverKey", serverKey);
    }

private:
    std::optional<engine::OrderedMap<AdSwitchEnum, AdDes>> m_AdDesDic;
};

}  // namespace game
