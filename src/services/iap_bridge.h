// The outgoing half of in-app purchases: it builds the request from the pay table and hands it to the shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GooglePlay_IAPBridge {
public:
    static GooglePlay_IAPBridge& Instance();

    // The shell sets up the store and knows its products by itself.
    void Init(std::string_view /*goName*/, std::string_view /*publicKey*/) {}
    void RequestProducts(std::string_view /*jsonData*/) {}
    void BuyProduct(const std::string& productId, bool isConsumable);
};

namespace IAPBridge {

void InitIAP(std::string_view goName, std::string_view publicKey);
inline bool IAPEnabeld() {
    return true;
}
void RequstProducts(const std::vector<std::string>& productIds);
void SendBuyProduct(const std::string& productId, bool isConsumable);
void RestoreProduct();

}  // namespace IAPBridge
}  // namespace game
