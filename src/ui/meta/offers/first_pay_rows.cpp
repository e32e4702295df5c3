/*
 * Builds one day's row from its reward string: each entry split from it gets a pooled icon, and
 * the tick then follows the claimed state. `initView` keeps the tier and the day, so that
 * `refreState` can later redo the tick alone; it must therefore run first.
 */
#include "ui/meta/offers/first_pay_rows.h"

#include "core/static_data.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/meta/offers/ui_first_pay.h"
#include "ui/widgets/material_tags.h"
#include "ui/widgets/pooled_children.h"

namespace game {

void firstPayObj::fields(Fields& f) {
    f("parentTran", parentTran);
    f("gouObj", gouObj);
}

void firstPayObj::initView(int showId, int dayNums, const std::string& reward) {
    constexpr float kIconScale = 0.8f;
    _showId = showId;
    _dayNums = dayNums;
    // A row that is filled again would otherwise keep its earlier icons beside the new ones.
    freePooledChildren(parentTran);
    for (const reduceArg& entry : CommonTools::splitReduce(reward, true)) {
        addPooledChild(AssetRef("UI/UICommon/awardObjFirstPay.prefab"), parentTran, [entry](GameObject& icon) {
            icon.setLocalScale(kIconScale);
            icon.get<awardObjFirstPay>()->initView(entry);
        });
    }
    refreState();
}

void firstPayObj::refreState() {
    gouObj->setActive(UIFirstPay::isClaimed(_showId, _dayNums));
}

void awardObjFirstPay::fields(Fields& f) {
    f("diImg", diImg);
    f("heroDi", heroDi);
    f("rewardImg", rewardImg);
    f("rewardNum", rewardNum);
}

void awardObjFirstPay::initView(const reduceArg& reduce) {
    // Exactly one of the two backgrounds is active, and both are set because a pooled icon may
    // have shown the other kind before.
    const bool isHeroCard = isTagged(reduce.id, "heroCard");
    heroDi->setActive(isHeroCard);
    diImg->setActive(!isHeroCard);
    rewardImg->setSprite(StaticData::Instance().matSpr.at(reduce.id));
    rewardImg->setNativeSize();
    rewardNum->setText(reduce.count.toString());
}

}  // namespace game
