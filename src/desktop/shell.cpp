#include "desktop/shell.h"

#include "boot/ui_manager.h"
#include "desktop/sheets.h"
#include "engine/assets/template.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/platform/settings.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "services/android_tools.h"
#include "services/aw_sdk.h"
#include "services/iap_message.h"

namespace game {
namespace {

constexpr std::size_t kRememberedCalls = 100;
constexpr const char* kPlayerId = "desktop-player";
constexpr const char* kNoCommunityPage = "shell_no_community";
constexpr std::string_view kVideoSheet = "UI/Shell/PracticeVideo";
constexpr std::string_view kPurchaseSheet = "UI/Shell/PurchaseSheet";

// A class with the shell in one static field. Its static methods have nothing to do here.
class ShellClass : public NativeObject {
public:
    ShellClass(std::string fieldName, std::shared_ptr<Shell> shell)
        : fieldName_(std::move(fieldName)), shell_(std::move(shell)) {}

    NativeValue call(std::string_view, const NativeArgs&) override { return {}; }
    NativeValue field(std::string_view name) override {
        return name == fieldName_ ? NativeValue(shell_) : NativeObject::field(name);
    }

private:
    std::string fieldName_;
    std::shared_ptr<Shell> shell_;
};

// A store names its goods in the player's language; the request only carries the game's own name for them.
std::string goodsNameOf(const BuyProductData& product) {
    const std::string key = "shell_goods_" + product.productId;
    if (const std::string* name = localization().table(kMainTextTable)->find(key)) return *name;
    return product.goodsName.value_or(product.productId);
}

void tell(std::string_view object, std::string method, std::string text) {
    bridge().post(std::string(object), std::move(method), std::move(text));
}

}  // namespace

std::shared_ptr<Shell> Shell::install() {
    registerComponents<PracticeVideo, PurchaseSheet>();
    const auto shell = std::make_shared<Shell>();
    bridge().addClass(std::string(awSdk::kShellClass), std::make_shared<ShellClass>("Instance", shell));
    bridge().addClass(std::string(androidTools::kPlayerClass), std::make_shared<ShellClass>("currentActivity", shell));
    return shell;
}

NativeValue Shell::call(std::string_view method, const NativeArgs& args) {
    // A video that cannot be shown is not ready, so the game says there is none instead of asking again.
    if (method == "checkAdReadlly") return video != Video::NoneLoaded && !broken_.contains(kVideoSheet);
    if (calls_.size() == kRememberedCalls) calls_.pop_front();
    calls_.push_back({std::string(method), args});

    if (method == "callLogin") logIn();
    if (method == "showAd") showVideo();
    if (method == "callPay") offerPurchase(args.at(0));
    // The phone opens the game's social page; here there is none, and a button that does nothing looks broken.
    if (method == "callFb") UIManager::Instance().ShowUI("UI/UICommon/UITips", std::string(kNoCommunityPage), true);
    return {};
}

void Shell::logIn() {
    settings().setInt(awSdk::firstLogin, 1);
    tell(awSdk::kObjectName, "JavaCallLoginSucc", kPlayerId);
}

void Shell::showVideo() {
    if (video == Video::AskPlayer) {
        if (GameObject* sheet = openSheet(kVideoSheet)) {
            sheet->get<PracticeVideo>()->onAnswer = {this, &Shell::endVideo};
        } else {
            endVideo(false);
        }
    } else if (video != Video::Unanswered) {
        endVideo(video == Video::Watched);
    }
}

void Shell::endVideo(bool watched) {
    tell(awSdk::kObjectName, "JavaCallShowAdSucc", watched ? "succ" : "fail");
}

void Shell::offerPurchase(const std::string& request) {
    const auto product = fromJsonText<BuyProductData>(request);
    if (purchase != Purchase::AskPlayer) return endPurchase(product.productId, purchase);
    // Like a real store, it cannot sell what it has no price for.
    if (!product.price) return endPurchase(product.productId, Purchase::Failed);

    GameObject* opened = openSheet(kPurchaseSheet);
    if (!opened) return endPurchase(product.productId, Purchase::Failed);
    PurchaseSheet& sheet = *opened->get<PurchaseSheet>();
    sheet.show(goodsNameOf(product), *product.price);
    sheet.onAnswer = {this, [this, id = product.productId](bool bought) {
                          endPurchase(id, bought ? Purchase::Bought : Purchase::Cancelled);
                      }};
}

void Shell::endPurchase(const std::string& productId, Purchase outcome) {
    constexpr std::string_view kReceiver = IAPMessage::kObjectName;
    if (outcome == Purchase::Bought) {
        const std::string order = fmt::format("PRACTICE-{}-{}", DateTime::utcNow().unixMilliseconds(), ++orderCount_);
        tell(kReceiver, "ProductBuyComplete", productId + "|" + order);
    } else if (outcome == Purchase::Failed) {
        tell(kReceiver, "ProductBuyFailed", toJsonText(BuyFailData{productId, "The store refused the purchase"}));
    } else if (outcome == Purchase::Cancelled) {
        tell(kReceiver, "ProductBuyCancled", productId);
    }
}

GameObject* Shell::openSheet(std::string_view address) {
    // The game drops a request that it has replaced, and would take that one's answer for the new one's.
    if (sheet_) sheet_->destroyNow();
    if (broken_.contains(address)) return nullptr;
    try {
        sheet_ = instantiate(address);
    } catch (const std::exception& error) {
        broken_.emplace(address);
        logError("The shell cannot show {}: {}", address, error.what());
        return nullptr;
    }
    sheet_->keepAcrossScenes();
    return sheet_.get();
}

}  // namespace game
