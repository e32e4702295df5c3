/*
 * Serves the settings asset and picks the advertisement ids from it. The id accessors all go
 * through `idInUse`, so the choice between real and test ids is made in one place.
 */
#include "services/sdk_config.h"

#include "core/prelude.h"
#include "engine/assets/assets.h"

namespace game {
namespace {

struct LoadedConfig {
    // Loaded when the global holder is first made, then shared by later calls of `Instance`.
    std::shared_ptr<SDKConfig> asset = assets().builtIn<SDKConfig>("SDKConfig");
};

std::string idInUse(const AdDes& network, const std::string& id, const char* testId) {
    return SDKConfig::Instance().inTestMode() && network.AdSwitch == AdSwitchEnum::Admob ? testId : id;
}

}  // namespace

std::string AdDes::AdAppId() const {
    return idInUse(*this, m_AdAppId, "test-app");
}

std::string AdDes::AdInterstitial() const {
    return idInUse(*this, m_AdInterstitial, "test-interstitial");
}

std::string AdDes::AdVideo() const {
    return idInUse(*this, m_AdVideo, "test-rewarded");
}

std::string AdDes::AdBanner() const {
    return idInUse(*this, m_AdBanner, "test-banner");
}

SDKConfig& SDKConfig::Instance() {
    const auto& asset = global<LoadedConfig>().asset;
    if (!asset) fail("the app has no settings asset \"SDKConfig\"");
    return *asset;
}

std::vector<std::string> SDKConfig::StringValues() {
    return {"succ", "fail"};
}

const OrderedMap<AdSwitchEnum, AdDes>& SDKConfig::AdDesDic() {
    if (!m_AdDesDic) {
        m_AdDesDic.emplace();
        // Built once, from copies: later changes to `AdDesList` don't show. If two entries name
        // the same network, the first one counts.
        for (const AdDes& network : AdDesList) m_AdDesDic->tryAdd(network.AdSwitch, network);
    }
    return *m_AdDesDic;
}

}  // namespace game
