/*
 * passObj switches on the one layout that the table row names, lets it draw itself and takes over
 * its size. A level passes the row on to two reward cells, which work out their look from the
 * claim lists and the claim cursor in PassDB. Claiming a reward or buying a level changes the
 * saved state first and then sends UIPassRresh, so that listeners redraw from the new state. The
 * chest instead redraws itself after a claim, as its key count depends on the points left.
 */
#include "ui/meta/pass/pass_rows.h"

#include <algorithm>

#include "config/ids.h"
#include "config/reward_tables.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/lists/scroll_list_item.h"
#include "ui/meta/pass/season.h"
#include "ui/widgets/new_pay_btn.h"

namespace game {
namespace {

constexpr const char* kPassReason = "pass";
// What one claim takes. keysFor counts by the price in the table, so the two must agree for a key
// to be worth one opening.
constexpr int kPointsPerChest = 1000;

// The tracks keep separate lists under the same level ids, so claiming a level's free reward
// leaves its paid one open. The reference lets claim add to the list itself.
DBList<int>& claimsOf(bool isNormal) {
    return isNormal ? DB::Pass().GetList : DB::Pass().GetVipList;
}

// The price's sign is ignored, and the division rounds down: 2500 points at 1000 each make 2 keys.
// A negative balance counts as none.
int keysFor(const PassRewardConfig& chest) {
    const reduceArg& price = chest.UnLockRes.data().at(0);
    const int need = price.count.abs().toInt();
    if (need == 0) fail("A key of the pass's chest {} costs no points", chest.Id);
    return std::max(DB::Mat().getMat(price.id)->count.toInt(), 0) / need;
}

}  // namespace

// -- A reward

void passObjObj::init(const Row<PassRewardConfig>& info, bool isNormal) {
    clearHandlers();
    show(info, isNormal);
}

void passObjObj::show(const Row<PassRewardConfig>& info, bool isNormal) {
    const PassDB& pass = DB::Pass();
    const ReduceList& award = (isNormal ? info->Award : info->AwardVip).data();
    // The free track is open to everyone, the paid one needs the pass. The cursor flag says "paid"
    // while isNormal says "free", so the two differ exactly when the cursor is on this cell's
    // track.
    const Standing standing{.trackOpen = isNormal || pass.IsPassVip(),
                            .claimed = claimsOf(isNormal).Contains(info->Id),
                            .cursorOnTrack = pass.nowGetPassIsVip != isNormal,
                            .cursorLevel = pass.nowGetPassIndex,
                            .level = info->Id};
    draw(award, isNormal ? info->AwardImg : info->AwardVipImg, standing,
         {this, [this, level = info->Id, award, isNormal] { claim(level, award, isNormal); }});
}

void passObjObj::claim(int level, const ReduceList& award, bool isNormal) {
    markClaimed();
    const ReduceList granted = RewardTrack::grant(award, kPassReason);
    ThinkSend::Master_Pass_Reward(level, isNormal ? "Free" : "Buy");
    RewardTrack::present(award, granted);
    claimsOf(isNormal).Add(level);
    // Comes after the level has been added to the claim list; a redraw before that would still
    // find the reward unclaimed.
    GEM().OnEvent(GameEventEnum::UIPassRresh);
}

// -- Any layout

void passObjChild::fields(Fields& f) {
    f("obj", obj);
}

// Measured once and then kept, because spanScreen overwrites the size of obj. A zero size stands
// for not measured yet.
Vec2 passObjChild::size() {
    if (nearlyEqual(toVec3(m_size), Vec3(0))) m_size = obj->size();
    return m_size;
}

// Takes the width from the screen and the height from the first measurement.
void passObjChild::spanScreen(const RectTransform& screen) {
    obj->setSize({screen.size().x, size().y});
}

// -- A level

void passObj2::fields(Fields& f) {
    passObjChild::fields(f);
    markerFields(f);
    f("left", left);
    f("right", right);
    f("LvZeroPassImg", LvZeroPassImg);
    f("upLvBtn", upLvBtn);
}

void passObj2::init(const Row<PassRewardConfig>& info, const RectTransform& rect, IScrollList&) {
    const PassDB& pass = DB::Pass();
    spanScreen(rect);
    left->init(info, true);
    right->init(info, false);
    LvZeroPassImg->setActive(info->Id == 0);
    drawMarker(info->Id, pass.LockListIndex());

    const bool isCurrent = info->Id == pass.LockListIndex();
    upLvBtn->gameObject().setActive(isCurrent && info->Id < PassSeason::topLevel());
    upLvBtn->sendAct = {this, &passObj2::onLevelBought};

    // The current level lies over its neighbours, except over the glow of a reward that waits just above it.
    GameObject& item = gameObject().getInParent<ScrollListItem>()->gameObject();
    // With the player at level 5 and the cursor at 4, row 5 goes to the back so that the glow of
    // row 4 stays visible. With no reward waiting the cursor is -1, and row 5 goes on top.
    if (isCurrent && info->Id != pass.nowGetPassIndex + 1) {
        item.setAsLastSibling();
    } else {
        item.setAsFirstSibling();
    }
}

void passObj2::onLevelBought() {
    // Reported before the level is raised, so that the current level plus one names the level
    // being bought. The event comes last, to redraw with the new level.
    ThinkSend::Master_Pass_BuyLevel(DB::Pass().LockListIndex() + 1, upLvBtn->pay.at(0).count.toInt());
    PassSeason::raiseLevel(1);
    GEM().OnEvent(GameEventEnum::UIPassRresh);
}

// -- The end chest

void passObj3::fields(Fields& f) {
    passObjChild::fields(f);
    f("grap", grap);
    f("lockImg", lockImg);
    f("keyCountText", keyCountText);
    f("getBtn", getBtn);
    f("desBtn", desBtn);
    f("grayColor", grayColor);
    f("normalColor", normalColor);
}

void passObj3::init(const Row<PassRewardConfig>& info, const RectTransform& rect, IScrollList&) {
    spanScreen(rect);
    draw(info);
}

void passObj3::draw(const Row<PassRewardConfig>& info) {
    const PassDB& pass = DB::Pass();
    const bool reached = pass.LockListIndex() >= info->Id;
    // Before the chest's level is reached the points make no keys, so the count shows 0 and the
    // claim button stays hidden.
    const int keys = reached ? keysFor(*info) : 0;
    grap->color = reached ? normalColor : grayColor;
    lockImg->setActive(!reached);
    keyCountText->setText(std::to_string(keys));

    desBtn->onClick.set([info] { RewardTrack::previewChest(info->Award.data()); });
    getBtn->onClick.set(Action<>{this, [this, info] { claim(info); }});
    getBtn->gameObject().setActive(!pass.GetList.Contains(info->Id) && keys > 0 && pass.nowGetPassIndex == info->Id);
}

// The chest is never marked as claimed; it only uses up points.
void passObj3::claim(const Row<PassRewardConfig>& info) {
    const ReduceList& award = info->Award.data();
    ReduceList exchange = award;
    // The price joins the rewards as a negative entry, so a single reduce call both takes the
    // points and grants the contents. If the points don't suffice, no rewards are presented.
    exchange.push_back(reduceArg::material(MaterialId::PassPoints, -kPointsPerChest));
    exchange = StaticData::Instance().ChangeReduce(exchange);
    if (CommonTools::reduce(exchange, true, kPassReason).isEnough) {
        // The price is removed again, so that the player is shown gains alone.
        exchange.erase(std::ranges::find(exchange, MaterialId::PassPoints, &reduceArg::id));
        RewardTrack::present(award, exchange);
    }
    // Counts the keys anew: after one claim at 1000, 2500 points become 1500, and 2 keys become 1.
    draw(info);
}

// -- The row

void passObj::fields(Fields& f) {
    f("obj", obj);
}

void passObj::init(const Row<PassRewardConfig>& info, const RectTransform& rect, IScrollList& list) {
    // The layouts share one template, so those not chosen are switched off. An ObjIndex outside
    // the list makes the at() below throw.
    for (int index = 0; index < std::ssize(obj); ++index) obj[index]->gameObject().setActive(index == info->ObjIndex);
    passObjChild& layout = *obj.at(info->ObjIndex);
    layout.init(info, rect, list);
    // Has to follow init, where the layout is given its size through spanScreen.
    gameObject().get<RectTransform>()->setSize(layout.obj->size());
}

}  // namespace game
