// The game's one door to the shell, which logs the player in, shows rewarded videos and takes payments.
// Calls do nothing until `initSdk` has found the shell. Its answers come back as messages to the object "awSdk".
#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "engine/platform/bridge.h"

namespace game {

class awSdk : public Component {
public:
    static constexpr std::string_view kObjectName = "awSdk";
    static constexpr std::string_view kShellClass = "com.pellmor.kalomir.sdkTool";
    // Keys of the settings store. Only the shell writes `firstLogin`, once it has logged the player in.
    static constexpr std::string_view firstLogin = "firstLogin";
    static constexpr std::string_view gamePlayId = "gamePlayId";

    // Makes the object, before the first scene.
    static void Init();
    static awSdk& Instance();

    void initSdk();

    // "Request the first login".
    void firstLoginRequese();
    void enterMainGame();
    // The community button of the settings screen.
    void toFb();
    void callPay(const std::string& pData);
    void showLog(const std::string& logStr);
    void showAd();
    void loadAd();
    // "Is a video ready".
    bool getAdReadly();
    void sendEvent(const std::string& evenName, const std::string& eventValue);

    void JavaCallLoginSucc(const std::string& loginId);
    void JavaCallShowAdSucc(const std::string& result);
    bool receive(std::string_view message, const std::string& argument) override;

private:
    void callShell(std::string_view method, const NativeArgs& args = {});

    // The shell's one object.
    std::shared_ptr<NativeObject> JavaPurchase;
};

}  // namespace game
