/*
 * Draws a fund row with one reward cell for each track, and handles the claim of a cell. A cell
 * works out its standing from the stored claims and the fund's cursor, then passes it to the
 * shared drawing code with its claim handler. A claim grants the reward, records it and announces
 * the change.
 */
#include "ui/meta/offers/fund_rows.h"

#include <algorithm>

#include "core/event_bus.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "services/think_send.h"

namespace game {

void getAwardObj::init(const getAwardObjArg& info) {
    clearHandlers();
    show(info);
}

void getAwardObj::show(const getAwardObjArg& info) {
    const Record<getKeyAwardData> fund = DB::GetAward().GetAward(info.key);
    // A null list means that the track is not open, whereas an empty one means open with nothing
    // claimed yet.
    const std::vector<int>* claims = fund->getList.find(info.HIndex);
    const getAwardDate cursor = DB::GetAward().nowGetAwardData.valueOr(info.key);
    const Standing standing{.trackOpen = claims != nullptr,
                            .claimed = claims && std::ranges::count(*claims, info.id) > 0,
                            .cursorOnTrack = cursor.HIndex == info.HIndex,
                            .cursorLevel = cursor.VIndex,
                            .level = info.id};
    // The handler copies `info`, which the parent row passes as a temporary that is gone by the
    // time of a press.
    draw(info.award, info.showImgPath, standing, {this, [this, info] { claim(info); }});
}

void getAwardObj::claim(const getAwardObjArg& info) {
    ThinkSend::getAwardFunc_Get(info.key, info.HIndex, info.id);
    markClaimed();
    RewardTrack::present(info.award, RewardTrack::grant(info.award, info.reduceThinkEvent));
    DB::GetAward().SetAward(info.key, info.HIndex, info.id);
    // The event comes after `SetAward`, so that listeners who redraw find the claim recorded.
    GEM().OnEvent(GameEventEnum::UIFundReRresh);
}

void getAwardParentObj::fields(Fields& f) {
    markerFields(f);
    f("awardList", awardList);
}

void getAwardParentObj::init(const getAwardParentObjArg& info) {
    // The shorter list decides: three cells and two rewards fill two cells.
    const int tracks = static_cast<int>(std::min(awardList.size(), info.award.size()));
    for (int track = 0; track < tracks; ++track) {
        awardList[track]->init(
            {info.key, track, info.id, info.award[track], info.showImgPath.at(track), info.reduceThinkEvent});
    }
    drawMarker(info.id, info.unLockIndex);

    // The glow of the reward to claim reaches over the neighbouring rows.
    if (info.id == DB::GetAward().nowGetAwardData.valueOr(info.key).VIndex) {
        gameObject().setAsLastSibling();
    } else {
        gameObject().setAsFirstSibling();
    }
}

}  // namespace game
