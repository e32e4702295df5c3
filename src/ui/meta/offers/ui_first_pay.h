// The first-purchase offer. It has three tiers, and each one bought pays out on three days: at once, and from each of
// the next two midnights (UTC). Days are claimed in order, and a missed one waits.
//
// Its state is a handful of marks in the settings store. They reach the disk at the end of the frame, together with
// the rewards that they stand for.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Label;
class Material;
class Sprite;
}  // namespace engine

namespace game {

class firstPayObj;
class newPayBtn;

// The tab of one tier.
struct dayBtnView {
    Handle<Button> btn;
    Handle<Label> text;
    Handle<Image> showImg;
    Handle<GameObject> redPoint;

    void fields(auto& f) {
        f("btn", btn);
        f("text", text);
        f("showImg", showImg);
        f("redPoint", redPoint);
    }
};

class UIFirstPay : public UIBase {
public:
    // How the marks' keys begin; the tier follows, and in the last the day.
    static constexpr std::string_view payKey = "FirstPayActivity";
    static constexpr std::string_view payBuyTime = "FirstPayTime";
    static constexpr std::string_view firstClickKey = "firstClickKey";
    static constexpr std::string_view getRewardDay = "getRewardDay";

    // Tiers and days count from 1.
    static bool isClaimed(int tier, int day);
    static bool hadRewardGet(int id);

    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;

    // Shows a tier.
    void setDayData(int PayId);
    void refreshPayAndRewardBtn();
    void getReward();

    std::vector<Handle<firstPayObj>> showList;
    dayBtnView firstView;
    dayBtnView sercondView;
    dayBtnView threeView;
    Handle<newPayBtn> payBtn;
    Handle<newPayBtn> payAllBtn;  // on offer until any tier is bought
    Handle<Label> payAllText;
    Handle<Button> rewardBtn;
    std::shared_ptr<Material> graymat;
    std::shared_ptr<Sprite> clickSprite;
    std::shared_ptr<Sprite> notClickSprite;

    int showPayId = 1;      // the tier in view
    int getReawardNum = 1;  // the day that the claim button claims

private:
    static constexpr int oneDay = 86400;

    static std::optional<int> claimableDay(int tier);
    const dayBtnView& tabOf(int tier) const;
    void onBought(int firstTier, int lastTier);
};

// The offer's entry on the home page. Its red dot comes back with every start of the game.
class FirstTip : public Component {
public:
    void fields(Fields& f) override;
    void start() override;

    Handle<Button> btn;
    Handle<GameObject> redTip;  // optional

private:
    void open();
    void refreshMark();
};

}  // namespace game
