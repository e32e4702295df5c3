// Two small screens for a player who has run out of something.
#pragma once

#include <optional>

#include "core/records/ui_buy_item_args.h"
#include "ui/framework/ui_base.h"

namespace game {

class newPayBtn;

// Offers an item through a chain of deals. Its close button only declines the deal on show, until none is left.
class UIBuyItem : public UIBase {
public:
    void fields(Fields& f) override;
    // Without a `UIBuyItemArgs` it goes on with the request in force.
    bool OnShow(const ShowArg& obj) override;
    void CloseUI() override;

    Handle<newPayBtn> btn;
    Handle<GameObject> awardStr2NeedShow;  // shown with a deal that costs a video
    int joinNum = 0;                       // the deal on show
    std::optional<UIBuyItemArgs> pay;

private:
    int dealCount() const { return pay ? static_cast<int>(pay->payStr.size()) : 0; }
    void chooseDeal();
    void onDealTaken();
};

// Sells energy; the buttons of its template do all the work.
class UILifeBuy : public UIBase {};

}  // namespace game
