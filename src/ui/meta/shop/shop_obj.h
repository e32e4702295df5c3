// One item of the shop, built around a pay button: a chest, a fixed pack that its template describes, or a row of the
// shop table, whose reward moves on with each use.
#pragma once

#include <string>

#include "config/row.h"
#include "core/prelude.h"
#include "data/reduce_arg.h"

namespace engine {
class Label;
}

namespace game {

class newPayBtn;
struct ShopConfig;

enum class shopObjType { lvBox, normal };

class shopObj : public Component {
public:
    // Draws the item as it is set up, when it is enabled and whenever the player's holdings change.
    void init();
    // Sets it up for a row of the shop table. It may wait for the row's picture.
    Task<> init(Row<ShopConfig> shopArg);
    void OnUpdateCallBack(const ReduceList& reduce);

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void showPack();
    // Returns whether the chest is on sale.
    bool showChest();
    void showRefill();
    void leaveCountdowns();
    bool mayBuyPack();
    void onBought();

    shopObjType type = shopObjType::normal;
    int linkId = 0;  // the shop's chest
    std::string payStr;
    std::string payStr2;
    std::string awardStr;
    Handle<newPayBtn> btn;     // the one on this object, unless named
    Handle<Label> nameText;    // optional: the amount, or the chest's name
    Handle<Label> timeCDShow;  // optional: the time to the daily refill

    bool isTableRow_ = false;
};

}  // namespace game
