// The growth fund: rewards for reaching player levels, on a free track and two that are bought once and for all.
#pragma once

#include <vector>

#include "ui/meta/offers/reward_track_screen.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class newPayBtn;
class unLock;

class UIFund : public RewardTrackScreen {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;

    void show();
    void freshShow();

    std::vector<Handle<newPayBtn>> Btns;  // the first opens track 1
    Handle<Image> resImg;
    Handle<Label> resCount;  // the gems of all tracks together

private:
    void drawPurchases();
    void addRows() override;
    void OnItemRender(ScrollListItem& item, const ListData& data, bool isNewlyBound) override;
    int openingRow() const override;
};

// The fund's entry on the home page. It keeps the claim cursor up to date, so it must hear of a change before the
// screen does; it does, as it has been listening for longer.
class FundTip : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;
    void show();

    Handle<unLock> lockScript;  // optional
    Handle<Button> btn;
    Handle<GameObject> tipObj;
};

}  // namespace game
