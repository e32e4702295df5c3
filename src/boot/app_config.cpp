/*
 * Takes the build settings from the built-in asset, shares one copy among all callers, and maps
 * the asset's keys to members.
 */
#include "boot/app_config.h"

#include "core/prelude.h"
#include "engine/assets/assets.h"

namespace game {

AppConfig& AppConfig::Instance() {
    struct Slot {
        std::shared_ptr<AppConfig> config = assets().builtIn<AppConfig>("AppConfig");
    };
    const auto& config = global<Slot>().config;
    // Checked on every call, so a missing asset fails here each time and the reference returned is
    // never to null.
    if (!config) fail("the app has no AppConfig");
    return *config;
}

void AppConfig::fields(Fields& f) {
    f("initBundleName", initBundleName);
    f("platform", platform);
    f("appName", appName);
    f("companyName", companyName);
    f("packageName", packageName);
    // keyPass and keyAliasPass have no key in this list, so they keep their defaults whatever the
    // asset holds.
    f("keyPath", keyPath);
    f("keyAliasName", keyAliasName);
    f("appVersion", appVersion);
    f("appVersionCode", appVersionCode);
    f("remoteFixURL", remoteFixURL);
    f("m_payIsDebug", m_payIsDebug);
    f("m_isShowDebug", m_isShowDebug);
    f("m_isNetTime", m_isNetTime);
    f("contentRemoteURL", contentRemoteURL);
    f("contentNum", contentNum);
    f("contentFoldToGroup", contentFoldToGroup);
    f("contentEnvironment", contentEnvironment);
    f("remoteData", remoteData);
    f("hasChange", hasChange);
}

}  // namespace game
