// The shop page of the home. Its template holds the chests and the fixed packs; its code fills in the rows of the shop
// table, the daily deals. Its tab's badge counts the kinds of keys in hand and the deals that aren't cooling down.
#pragma once

#include <string>

#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace game {

class UIShop : public UIBase {
public:
    void showDiamondLayout();
    void movePageEnd() override;

    void fields(Fields& f) override;
    void start() override;

private:
    // Has the page told when the limited row's state next changes, and returns whether it has uses left.
    bool watchLimit(const std::string& oneIndex);
    void whenOver(const std::string& timerKey, Action<> act);
    void onHoldingsChanged(const ReduceList& changes);
    void recountBadge();

    Handle<GameObject> diamondLayout;  // the rows of the table, whatever they sell
    AssetRef shopObj;                  // a row's template
};

}  // namespace game
