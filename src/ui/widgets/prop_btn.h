// The button of a consumable item ("prop"). It drives the pay button on its own object: a tap uses the item up while
// the player has one, and otherwise offers it, on the spot or through the chain of deals of UIBuyItem.
#pragma once

#include <string>

#include "core/prelude.h"
#include "data/reduce_arg.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class newPayBtn;

struct buyBtnArgs {
    ReduceList pay;
    bool canBuy = false;
};

class propBtn : public Component {
public:
    void fields(Fields& f) override;
    // `canCross` is whether the item may be used now. `act` uses it, and gets what that cost.
    void init(bool canCross, Action<const ReduceList&> act);

    Handle<Image> img;
    Handle<Image> img1;  // lends `img` its picture at first
    Handle<Image> img2;  // and once it has been paid
    std::string payStr;  // the item itself
    std::string awardStr;
    std::string payStr2;  // the ways to get one
    std::string awardStr2;
    std::string payStr3;
    std::string awardStr3;
    Handle<Label> propNumText;  // how many the player has
    Handle<Image> propImg;
    Handle<GameObject> awardStr1NeedShow;
    Handle<GameObject> awardStr2NeedShow;
    Handle<newPayBtn> btn;
    bool openBuyUI = false;
    bool openBuyUIHasAwardStr2 = false;  // which deals that screen offers
    bool openBuyUIHasAwardStr3 = false;

private:
    void setUpPayButton();
    int itemId() const;
    void draw();
    void onResUpdate(const ReduceList& changes);
    bool letsClickPass();
    void offerDeals();
    void onPaid();

    bool canCross_ = false;
    Action<const ReduceList&> act_;
};

}  // namespace game
