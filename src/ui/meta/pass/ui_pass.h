// The season pass: a ladder of levels, climbed with pass points, each with a free and a paid ("vip") reward. PassDB
// keeps the season and says which one reward can be claimed next.
#pragma once

#include "ui/meta/offers/reward_track_screen.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class awardObj;

class UIPass : public RewardTrackScreen {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;

    void freshShow();
    // Scrolls to the row of that level.
    void ScrollToItem(int index);

    Handle<Label> activeTime;
    Handle<Button> vipBtn;
    Handle<Slider> prog;
    Handle<Label> progText;
    Handle<Label> lvText;  // the level that the points are going toward

    // The banner of the next big reward further down the list.
    Handle<GameObject> showAwardObj;
    Handle<Button> showAwardBtn;
    Handle<awardObj> showAwardObjObj;
    Handle<Label> showAwardText;

private:
    void show();
    void drawHeader();
    void showNextReward(int level);
    const RectTransform& PassSize();

    void addRows() override;
    void OnItemRender(ScrollListItem& item, const ListData& data, bool isNewlyBound) override;
    int openingRow() const override;

    Handle<RectTransform> m_PassSize;
};

}  // namespace game
