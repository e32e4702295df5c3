/*
 * Matches each purchase the game asks for with the shell's answer to it. Pay stores the callback
 * with its product id and sends the request through GooglePlay_IAPBridge; the answer arrives in
 * receive as a completion, failure or cancellation. All three fetch the callback through
 * takeRequest, which hands it out once. Product lists and restored purchases are only logged.
 */
#include "services/iap_message.h"

#include "core/static_data.h"
#include "engine/base/json.h"
#include "services/app_object.h"
#include "services/iap_bridge.h"

namespace game {

std::string IAPSkuItem::ToString() const {
    return fmt::format(
        "[productId]:{0} [title]:{1} [desc]:{2} [price]:{3} [formatPrice]:{4} [priceCurrencyCode]:{5} [skuType:]{6}",
        productId, title, desc, price, formatPrice, priceCurrencyCode, skuType);
}

void IAPMessage::Init() {
    AppObject<IAPMessage>::create(kObjectName);
}

IAPMessage& IAPMessage::Instance() {
    return AppObject<IAPMessage>::component();
}

void IAPMessage::Pay(const std::string& payId, Action<payState> act) {
    // Callback and id are stored before the request goes out, so that even an answer given during
    // the call would find them.
    requestAct = std::move(act);
    requestedProduct_ = payId;
    GooglePlay_IAPBridge::Instance().BuyProduct(payId, true);
}

Action<payState> IAPMessage::takeRequest(const std::string& productId) {
    // If "a" waits and an answer names "b", "a" goes on waiting and the caller gets an empty
    // action. A repeated answer for "a" finds nothing either, since the first one emptied
    // requestAct.
    if (requestAct && productId == requestedProduct_) return std::exchange(requestAct, {});
    logWarning("[IAPMessage] No purchase of \"{}\" waits for this answer", productId);
    return {};
}

void IAPMessage::ProductBuyComplete(const std::string& text) {
    const std::vector<std::string> parts = split(text, '|');
    if (parts[0].empty()) return logError("[IAPMessage] A completed purchase names no product: \"{}\"", text);
    // For "gem|77" the product is "gem" and the order id "77", stored before the callback runs so
    // that it can be read there. A text without "|" leaves the earlier order id in place.
    if (parts.size() > 1) StaticData::Instance().googleOrderId = parts[1];
    OnProductBuyComplete(parts[0]);
}

void IAPMessage::ProductBuyFailed(const std::string& json) {
    BuyFailData failure;
    // The failure is passed on only if the text can be read; otherwise the purchase goes on
    // waiting.
    if (contain("ProductBuyFailed", [&] { fromJson(Json::parse(json), failure); })) {
        OnBuyProductFail(failure.productId, failure.error);
    }
}

void IAPMessage::ProductBuyCancled(const std::string& productId) {
    OnBuyProductCancled(productId);
}

void IAPMessage::RecieveProductInfos(const std::string& json) {
    if (!json.empty()) OnProductInfoReceived(fromJsonText<IAPProductInfoData>(json));
}

void IAPMessage::OnProductBuyComplete(const std::string& productId) {
    logInfo("[IAPMessage]购买完成{}", productId);
    const Action<payState> act = takeRequest(productId);
    buySuccProductId = productId;
    // Contained so that an error in the callback cannot skip the clearing below. The request has
    // already been taken out, so the callback may call Pay again.
    contain("ProductBuyComplete", [&] { act(payState::succ); });
    buySuccProductId.clear();
}

void IAPMessage::OnBuyProductFail(const std::string& productId, const std::string& error) {
    logInfo("[IAPMessage]购买失败:{0} 错误信息{1}", productId, error);
    takeRequest(productId)(payState::fail);
}

void IAPMessage::OnBuyProductCancled(const std::string& productId) {
    logInfo("[IAPMessage]购买取消{}", productId);
    takeRequest(productId)(payState::cancel);
}

void IAPMessage::OnProductInfoReceived(const IAPProductInfoData& info) {
    logInfo("[IAPMessage] The store lists {} products", info.skuItems.size());
    for (const IAPSkuItem& item : info.skuItems) logInfo("{}", item.ToString());
}

void IAPMessage::OnProductInfoFail(const std::string& error) {
    logWarning("[IAPMessage] The store did not list its products: {}", error);
}

void IAPMessage::OnRestoreCompleted(const std::string& productId) {
    logInfo("[IAPMessage]恢复购买完成:{}", productId);
}

bool IAPMessage::receive(std::string_view message, const std::string& argument) {
    return dispatchMessage(*this, message, argument,
                           {{"ProductBuyComplete", &IAPMessage::ProductBuyComplete},
                            {"ProductBuyFailed", &IAPMessage::ProductBuyFailed},
                            {"ProductBuyCancled", &IAPMessage::ProductBuyCancled},
                            {"RecieveProductInfos", &IAPMessage::RecieveProductInfos},
                            {"ProductRequestFail", &IAPMessage::ProductRequestFail},
                            {"RestoreComplete", &IAPMessage::RestoreComplete},
                            {"ProvideContent", &IAPMessage::ProvideContent}});
}

}  // namespace game
