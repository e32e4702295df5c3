/*
 * Turns a product id into a JSON request, filled from the pay table and the stored play id, and
 * passes it to awSdk::callPay. The IAPBridge functions log each call, and of them only
 * SendBuyProduct sends the shell anything. The answer does not return here: it reaches IAPMessage
 * as a message.
 */
#include "services/iap_bridge.h"

#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "core/single_instance.h"
#include "engine/base/json.h"
#include "engine/platform/settings.h"
#include "services/aw_sdk.h"
#include "services/iap_records.h"

namespace game {

GooglePlay_IAPBridge& GooglePlay_IAPBridge::Instance() {
    return SingleInstance<GooglePlay_IAPBridge>::instance();
}

void GooglePlay_IAPBridge::BuyProduct(const std::string& productId, bool isConsumable) {
    awSdk& shell = awSdk::Instance();
    // These two numbers mark the request's progress in the shell's log.
    shell.showLog("44444");
    BuyProductData request{
        .productId = productId, .userAccountId = settings().getString(awSdk::gamePlayId), .isConsumable = isConsumable};
    // The loop runs through the whole table, so if several rows share the AndroidId the last one
    // visited sets price and name. With no such row both keep their defaults and the request still
    // goes out.
    for (const auto& [id, row] : GetConfig<PayConfigTable>()->Rows) {
        if (row->AndroidId != productId) continue;
        request.price = toText(row->ShowMoney);
        request.goodsName = row->MatName;
    }
    const std::string json = toJsonText(request);
    logInfo("[GooglePlay_IAPBridge]BuyProduct：{}", json);
    // Without a shell the request is built and logged, but no payment is asked for.
    if (!bridge().hasShell()) return;
    shell.showLog("55555");
    shell.callPay(json);
}

namespace IAPBridge {

void InitIAP(std::string_view goName, std::string_view publicKey) {
    logInfo("[IAPBridge]InitIAp:{}=={}", goName, publicKey);
    if (bridge().hasShell()) GooglePlay_IAPBridge::Instance();
}

void RequstProducts(const std::vector<std::string>& productIds) {
    logInfo("[IAPBridge]RequstProducts:{}", toJsonText(RequestSkuData{productIds}));
    if (bridge().hasShell()) GooglePlay_IAPBridge::Instance();
}

void SendBuyProduct(const std::string& productId, bool isConsumable) {
    logInfo("[IAPBridge]SendBuyProduct:{0} isConsumable:{1}", productId, isConsumable);
    if (bridge().hasShell()) GooglePlay_IAPBridge::Instance().BuyProduct(productId, isConsumable);
}

void RestoreProduct() {
    logInfo("[IAPBridge]Restore!");
}

}  // namespace IAPBridge
}  // namespace game
