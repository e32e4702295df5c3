/*
 * Forwards the game's requests by method name to the shell's object, and turns the shell's two
 * messages into steps of the game. A login answer stores the play id, starts the first video load
 * and raises BeginLoadIngGame; an advertisement's answer goes to AdvertisingProxy, which itself
 * uses loadAd, showAd and getAdReadly here. The proxy's object must therefore exist before either
 * message arrives.
 */
#include "services/aw_sdk.h"

#include "core/event_bus.h"
#include "engine/platform/settings.h"
#include "services/advertising_proxy.h"
#include "services/app_object.h"
#include "services/think_send.h"

namespace game {

void awSdk::Init() {
    AppObject<awSdk>::create(kObjectName);
}

awSdk& awSdk::Instance() {
    return AppObject<awSdk>::component();
}

void awSdk::initSdk() {
    logInfo("Starting the shell's SDK");
    if (!bridge().hasShell()) return;
    const auto shellClass = bridge().findClass(kShellClass);
    shellClass->call("TestFun");
    JavaPurchase = nativeCast<std::shared_ptr<NativeObject>>(shellClass->field("Instance"));
}

void awSdk::callShell(std::string_view method, const NativeArgs& args) {
    if (JavaPurchase) JavaPurchase->call(method, args);
}

void awSdk::firstLoginRequese() {
    callShell("callLogin");
}

void awSdk::enterMainGame() {
    // The shell is told only if it has itself recorded a login under this key.
    if (settings().getInt(firstLogin) == 1) callShell("enterMainGame");
}

void awSdk::toFb() {
    callShell("callFb");
}

void awSdk::callPay(const std::string& pData) {
    callShell("callPay", {pData});
}

void awSdk::showLog(const std::string& logStr) {
    logInfo("{}", logStr);
    callShell("loginMsg", {logStr});
}

void awSdk::showAd() {
    callShell("showAd", {"default"});
}

void awSdk::loadAd() {
    callShell("loadAd");
}

bool awSdk::getAdReadly() {
    // Without the shell's object no video ever counts as ready.
    return JavaPurchase && nativeCast<bool>(JavaPurchase->call("checkAdReadlly"));
}

void awSdk::sendEvent(const std::string& evenName, const std::string& eventValue) {
    callShell("platformEventReport", {evenName, eventValue});
}

void awSdk::JavaCallLoginSucc(const std::string& loginId) {
    ThinkSend::Sdk_login();
    settings().setString(gamePlayId, loginId);
    // The id is committed before loading begins; purchases read it from the settings later.
    settings().commit();
    AdvertisingProxy::Instance().InitializeRewardedAds();
    GEM().OnEvent(GameEventEnum::BeginLoadIngGame);
}

void awSdk::JavaCallShowAdSucc(const std::string& result) {
    // Any text other than "succ" counts as a video not watched to its end.
    AdvertisingProxy::Instance().RegisterEventHandlers(result == "succ");
}

bool awSdk::receive(std::string_view message, const std::string& argument) {
    return dispatchMessage(
        *this, message, argument,
        {{"JavaCallLoginSucc", &awSdk::JavaCallLoginSucc}, {"JavaCallShowAdSucc", &awSdk::JavaCallShowAdSucc}});
}

}  // namespace game
