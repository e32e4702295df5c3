// What the game and the shell say to each other about purchases, as JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// Carries purchase requests, failures and store listings as plain records. In the records that
// travel as JSON, `fields` hands each member to the visitor `f` by name and by reference, so one
// list can serve reading as well as writing. The quoted names are the keys in the JSON: renaming a
// member leaves the messages as they were, while changing its quoted name alters what the other
// side has to understand.
enum class payState { succ, fail, cancel };

struct BuyProductData {
    std::string productId;
    std::string userAccountId;
    // Both absent for a product that the pay table lacks.
    std::optional<std::string> price;
    std::optional<std::string> goodsName;
    bool isConsumable = true;

    void fields(auto& f) {
        f("productId", productId);
        f("userAccountId", userAccountId);
        f("price", price);
        f("goodsName", goodsName);
        f("isConsumable", isConsumable);
    }
};

struct BuyFailData {
    std::string productId;
    std::string error;

    void fields(auto& f) {
        f("productId", productId);
        f("error", error);
    }
};

// A product as the store lists it.
struct IAPSkuItem {
    std::string productId;
    std::string title;
    std::string desc;
    std::string price;
    std::string formatPrice;
    std::string priceCurrencyCode;
    std::string skuType;

    std::string ToString() const;

    void fields(auto& f) {
        f("productId", productId);
        f("title", title);
        f("desc", desc);
        f("price", price);
        f("formatPrice", formatPrice);
        f("priceCurrencyCode", priceCurrencyCode);
        f("skuType", skuType);
    }
};

struct IAPProductInfoData {
    std::vector<IAPSkuItem> skuItems;
    std::vector<std::string> invalidIds;

    void fields(auto& f) {
        // The visitor has to take vectors as well, here one of records that have `fields` of their
        // own.
        f("skuItems", skuItems);
        f("invalidIds", invalidIds);
    }
};

// Has no `fields`, so unlike the other records here it can't be visited for JSON.
struct IAPProvideData {
    int cfgId = 0;
    std::string title;
    std::string desc;
    std::string formatPrice;
};

struct RequestSkuData {
    std::vector<std::string> productIds;

    void fields(auto& f) { f("productIds", productIds); }
};

}  // namespace game
