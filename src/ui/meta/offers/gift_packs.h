// Gift packs: paid bundles, each on offer for a while. GiftDB decides which pack of a chain is up; the home page has an
// entry for each chain, and one screen sells them all.
#pragma once

#include <vector>

#include "config/row.h"
#include "core/records/time_obj_arg.h"
#include "data/record.h"
#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace game {

class newPayBtn;
struct GiftConfig;
struct giftTimeArg;

// An illustration, and the pack that it belongs to.
struct GiftPicture {
    int infoId = 0;
    Handle<GameObject> obj;

    void fields(auto& f) {
        f("infoId", infoId);
        f("obj", obj);
    }
};

// Opened with a `Record<giftTimeArg>`.
class UIGift : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;
    // Queues what follows a purchase: its rewards and, if the pack says so, the chain's next offer.
    void uiGiftCloseAct();

    Handle<Label> topText;
    Handle<Label> goodsTips;
    Handle<GameObject> timeObj;
    Handle<Label> timeShow;
    Handle<GameObject> awardLayoutObj;
    Handle<newPayBtn> buyBtn;
    AssetRef awardObj;
    std::vector<GiftPicture> pictures;

    Row<GiftConfig> info;
    bool isBuy = false;

private:
    void onBought(const Record<giftTimeArg>& pack);
    void onExpired();

    ReduceList granted_;  // the button draws its cards anew after each sale
    Countdown countdown_;
};

class GiftTip : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;
    void start() override { refresh(); }
    void onDestroy() override;

    void canRefresh(int needRefreshId);
    // Shows the red dot, unless the player has looked at that pack since the game started.
    void showRes(int id);

    int groupId = 0;
    Handle<Label> timeShow;  // optional; its parent hides for a pack without a time limit
    Handle<Label> topTitle;
    Handle<Button> btn;
    Handle<GameObject> redTip;  // optional

private:
    void refresh();
    void open(const Record<giftTimeArg>& pack);

    Countdown countdown_;
};

}  // namespace game
