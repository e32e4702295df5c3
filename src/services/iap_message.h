// In-app purchases: the game asks for a product here, and the shell answers with a message to the object "GoogleIAP".
// One purchase waits at a time, and only an answer that names its product ends it.
#pragma once

#include <string>

#include "core/prelude.h"
#include "services/iap_records.h"

namespace game {

class IAPMessage : public Component {
public:
    static constexpr std::string_view kObjectName = "GoogleIAP";

    // Makes the object, before the first scene.
    static void Init();
    static IAPMessage& Instance();

    // Replaces a purchase that still waits; that one's callback is never called.
    void Pay(const std::string& payId, Action<payState> act);

    // The shell's messages. A completion is the product id, "|" and the order id; a failure is a BuyFailData.
    void ProductBuyComplete(const std::string& text);
    void ProductBuyFailed(const std::string& json);
    void ProductBuyCancled(const std::string& productId);
    void RecieveProductInfos(const std::string& json);
    void ProductRequestFail(const std::string& error) { OnProductInfoFail(error); }
    void RestoreComplete(const std::string& productId) { OnRestoreCompleted(productId); }
    void ProvideContent(const std::string&) {}
    bool receive(std::string_view message, const std::string& argument) override;

    // Set only while the callback of a successful purchase runs.
    std::string buySuccProductId;

private:
    void OnProductBuyComplete(const std::string& productId);
    void OnBuyProductFail(const std::string& productId, const std::string& error);
    void OnBuyProductCancled(const std::string& productId);
    void OnProductInfoReceived(const IAPProductInfoData& info);
    void OnProductInfoFail(const std::string& error);
    void OnRestoreCompleted(const std::string& productId);
    // The waiting callback, which stops waiting; empty when no purchase of that product waits.
    Action<payState> takeRequest(const std::string& productId);

    Action<payState> requestAct;
    std::string requestedProduct_;
};

}  // namespace game
