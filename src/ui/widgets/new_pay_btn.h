// The one button through which screens offer anything that costs materials, a video or a purchase. A screen sets the
// cost, the reward and its callbacks, and calls `show`. When the button belongs to a limited feature (`oneIndex`), it
// also shows the uses left and the running countdown, and takes clicks only while a use is possible.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "data/reduce_arg.h"
#include "ui/framework/ad_offer.h"

namespace engine {
class Button;
class Image;
class Label;
class Material;
class Sprite;
}  // namespace engine

namespace game {

struct CommonCDArg;

// Flags: which lists the button draws.
enum class payBtnShowType { none = 0, showPay = 2, showAward = 4, showPayAndAward = 6, showHas = 8 };

class newPayBtn : public Component, public AdOffer {
public:
    // Draws the button anew. `replace` stands in for the list that `payStr` gives.
    void show(std::optional<ReduceList> replace = std::nullopt);
    bool AdShowLog() override;

    Handle<Label> publicPayText() const { return payText; }
    Handle<Image> publicPayImg() const { return payImg; }
    void setAwardSpr(std::shared_ptr<Sprite> sprite) { awardSpr = std::move(sprite); }

    void fields(Fields& f) override;
    void awake() override;
    void onDestroy() override;

    // -- The offer
    std::string payStr;
    std::string awardStr;
    std::string payStr2;  // offered instead when `payStr` is not affordable
    std::string awardStr2;
    std::string oneIndex;  // the key of a common cooldown
    std::string AdPlacement;
    std::string thinkEventType;
    std::optional<ReduceList> rePlaceAward;  // granted instead of `award`
    bool ignoreAllThing = false;             // take clicks whatever the feature's state
    bool needUpdate = false;                 // redraw when the cost's material changes

    // -- The screen's callbacks
    Action<> clickAct;             // first, on every click
    Delegate<bool()> canClickAct;  // false drops the click
    Action<> sendAct;              // paid, and the reward granted
    Action<> failAct;
    Action<> timeEndAct;

    // -- As last drawn
    ReduceList pay;
    ReduceList award;
    bool isPay1 = true;  // the first cost is in use, not the fallback
    bool canBuy = false;
    bool isSetBtn = false;  // it takes clicks

    // -- Its parts, nearly all optional
    Handle<Button> btn;    // the first one on or below it, unless named
    Handle<Image> BtnBg;   // that button's image, unless named
    Handle<Image> BtnBg1;  // lends its picture to the first cost
    Handle<Image> BtnBg2;  // and to the fallback
    std::shared_ptr<Material> grayMat;
    payBtnShowType showType = payBtnShowType::none;
    Handle<Label> payText;
    Handle<Image> payImg;
    std::shared_ptr<Sprite> paySpr;  // a fixed icon
    bool payNeedNumUnit = true;
    Handle<Label> awardText;
    Handle<Image> awardImg;
    std::shared_ptr<Sprite> awardSpr;
    bool awardNeedNumUnit = true;
    Handle<GameObject> awardStr1NeedShow;  // shown with the first cost
    Handle<GameObject> awardStr2NeedShow;  // shown with the fallback
    Handle<Label> hasNumText;              // uses left; its parent hides without a feature
    Handle<GameObject> cdObj;              // holds `cdText`
    Handle<Label> cdText;
    Handle<GameObject> showObj;        // shown during the feature's show window
    Handle<GameObject> whenCdHideObj;  // shown while `cdObj` is not

private:
    void redraw() { show(); }
    Task<> showOnceSceneSettles();
    void chooseOffer();
    bool shows(payBtnShowType part) const;
    void onResUpdate(const ReduceList& changes);

    // The feature's state (new_pay_btn_cooldown.cpp). These return whether a use is possible.
    void showCDDes();
    bool showFeature(const CommonCDArg& feature);
    void showUsedUp(const CommonCDArg& feature);
    bool showWindows(const CommonCDArg& feature);
    bool hasTimer(std::string_view suffix) const;
    // Shows the time left to `end`, or to the timer's own end, and lets the timer keep it up to date.
    void showCountdown(std::string_view suffix, std::optional<std::int64_t> end = std::nullopt);
    void redrawWhenOver(std::string_view suffix, std::string_view name);

    void onClick();
    std::string paymentReason() const;
    Action<> successSteps();
};

}  // namespace game
