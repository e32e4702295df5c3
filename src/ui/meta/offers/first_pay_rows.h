// The rows of the first-purchase offer, one for each of its three days, and the icons in them.
#pragma once

#include <string>

#include "core/prelude.h"
#include "data/reduce_arg.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class firstPayObj : public Component {
public:
    void fields(Fields& f) override;
    void initView(int showId, int dayNums, const std::string& reward);
    void refreState();

    Handle<GameObject> parentTran;
    Handle<GameObject> gouObj;  // "gou": the tick of a claimed day

private:
    int _showId = 0;  // the tier
    int _dayNums = 0;
};

class awardObjFirstPay : public Component {
public:
    void fields(Fields& f) override;
    void initView(const reduceArg& reduce);

    Handle<GameObject> diImg;  // "di": a background
    Handle<GameObject> heroDi;
    Handle<Image> rewardImg;
    Handle<Label> rewardNum;
};

}  // namespace game
