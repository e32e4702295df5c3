// Where the player meets the idle rewards of offline_rewards.h: the screen that hands over what has accrued, a second
// one that sells some hours' worth at once, and the entry on the home page.
#pragma once

#include <string>

#include "config/row.h"
#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class newPayBtn;
struct offlineReward;

// What both screens have: a list of rewards, shown as icons.
class OfflineRewardScreen : public UIBase {
public:
    void fields(Fields& f) override;

    Handle<GameObject> parentTran;
    AssetRef awardObj;

protected:
    void showRewards(ReduceList rewards);

    Row<offlineReward> _offline;
    ReduceList rewardList;
};

class UIOfflineReward : public OfflineRewardScreen {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;
    void getReward();

    Handle<Label> textGold;
    Handle<Label> textExp;
    Handle<Label> maxTimeText;
    Handle<Label> fullText;  // the time accrued, or that it has reached the cap
    Handle<Button> rewardBtn;
    Handle<Button> onHookBtn;     // opens the quick reward
    Handle<GameObject> emptyObj;  // stands in for the icons while there are none

private:
    void refreshTimeText();
    void refreshRewardScroll();
};

// It leaves the accrual alone.
class UIOfflineRewardQuick : public OfflineRewardScreen {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    // Grants it, once paid for by "AD" or by "Diamond".
    void getReward(std::string type);

    Handle<newPayBtn> adBtn;
    Handle<newPayBtn> ziyuanBtn;  // "ziyuan": paid with a material
    Handle<Label> quickText;

private:
    void refreshZiyuanBtn();

    std::string payBtnStr;
};

class offlineTip : public Component {
public:
    void fields(Fields& f) override;
    void start() override;

    Handle<Button> btn;
    Handle<GameObject> redTip;

private:
    void open();
    void refreshMark();
};

}  // namespace game
