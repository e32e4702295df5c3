// The settings that are fixed when the app is built, from Resources/AppConfig.asset. The running game reads the debug
// switch, the remote tuning address and which bundles ship with it; the rest describes the build.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace game {

enum class BuildEnvironment { Local, Debug, Beta, Release };

// The content server ("remote data") of one environment.
struct RemoteDate {
    BuildEnvironment enumType = BuildEnvironment::Local;
    std::string url;

    void fields(auto& f) {
        f("enumType", enumType);
        f("url", url);
    }
};

struct AppConfig {
    // Throws when the app was built without its settings.
    static AppConfig& Instance();
    void fields(engine::Fields& f);

    bool payIsDebug() const { return m_payIsDebug; }
    void setPayIsDebug(bool on) { m_payIsDebug = on; }
    // Switches logging and the developer tools on.
    bool isShowDebug() const { return m_isShowDebug; }
    void setIsShowDebug(bool on) { m_isShowDebug = on; }
    bool isNetTime() const { return m_isNetTime; }
    void setIsNetTime(bool on) { m_isNetTime = on; }

    std::string initBundleName;  // the bundles that ship with the app, each followed by a comma
    std::string platform;        // their folder
    std::string appName = "testDemo";
    std::string companyName = "brask";
    std::string packageName;
    std::string keyPath;
    // This asset ships in the clear, so it may not set the two signing passwords.
    std::string keyPass;
    std::string keyAliasName;
    std::string keyAliasPass;
    std::string appVersion;
    std::string appVersionCode;
    std::string remoteFixURL;
    bool m_payIsDebug = false;
    bool m_isShowDebug = false;
    bool m_isNetTime = false;
    std::string contentRemoteURL;
    int contentNum = 0;
    std::vector<std::string> contentFoldToGroup;
    BuildEnvironment contentEnvironment = BuildEnvironment::Local;
    std::vector<RemoteDate> remoteData;
    bool hasChange = false;
};

}  // namespace game
