// The tab of one home page. It is part of the page's template until the bottom bar adopts it.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "data/reduce_arg.h"

namespace engine {
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace game {

class bottomObj : public Component {
public:
    using BadgeRefresher = Action<Handle<GameObject>, Handle<Label>>;

    void fields(Fields& f) override;
    void awake() override;

    void setIndex(int page);
    void setShow(bool on);
    // The pager has settled on this page; `isMove` if the player dragged it there.
    void moveThisIndex(bool anima, bool isMove);
    // Stores the page's way to draw the badge, draws it, and subscribes `tipsUpdate` to changes of the holdings.
    void tipCallBack(BadgeRefresher act);
    void refreshBadge() { tipsAct(tipsObj, tipsNumText); }
    // For a refresher: shows the count, or no badge for none.
    static void drawBadge(GameObject& badge, Label& number, int count);

    Handle<Toggle> tog;
    Handle<Image> funcImg;                // the icon
    Handle<GameObject> font;              // the label, shown only while the tab is on
    std::vector<Handle<GameObject>> pos;  // where the icon stands while off, and while on
    Handle<GameObject> tipsObj;           // the badge
    Handle<Label> tipsNumText;
    int index = 0;
    // Turning on asks the pager to follow only while both are set.
    bool hasAnima = false;
    bool isClick = false;
    BadgeRefresher tipsAct;
    Action<const ReduceList&> tipsUpdate;
};

}  // namespace game
