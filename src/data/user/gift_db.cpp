/*
 * Moves each group along its chain of packs. `calGift` keeps the stored pack while it is on sale
 * and not bought out, and otherwise has `startPack` store a successor with a new start time.
 * `buyGift` ends with `calGift`, so the purchase that buys a pack out moves the chain at once.
 */
#include "data/user/gift_db.h"

#include "config/config_manager.h"
#include "config/economy_tables.h"

namespace game {
namespace {

// Values of `NextId`.
constexpr int kChainEnd = -1;
constexpr int kAsTheFirstPack = 0;

Row<GiftConfig> packOf(int id) {
    return GetConfig<GiftConfigTable>()->GetRowData(id);
}

}  // namespace

Record<giftTimeArg> GiftDB::calGift(int groupId) {
    const Record<giftTimeArg> current = giftList.valueOr(groupId);
    if (!current) return startPack(groupId, 0);

    const Row<GiftConfig> pack = packOf(current->infoId);
    // The end is exclusive: a pack started at 1000 for 60 seconds is on sale up to 1059.
    const bool onSale = current->showTime == giftTimeArg::kNoLimit || now() < current->startTime + current->showTime;
    if (onSale && current->buyCount < pack->BuyNum) return current;

    // A pack whose time ran out isn't used up, and may come round again.
    if (onSale) GiftCompleteData.AddUnique(pack->Id);
    // From here on, `onSale` means bought out, because the return above took the packs that still
    // had purchases left.
    int next = pack->NextId;
    // The group's number also serves as a row id here. A pack bought out leads to that row, and
    // one that ran out of time to that row's successor.
    if (next == kAsTheFirstPack) next = onSale ? packOf(groupId)->Id : packOf(groupId)->NextId;
    if (next != kChainEnd) return startPack(groupId, next);

    // The last pack stays stored, which is what keeps the chain from starting again.
    clearSpecialPack(groupId);
    return nullptr;
}

Record<giftTimeArg> GiftDB::startPack(int groupId, int fromId) {
    const auto packs = GetConfig<GiftConfigTable>();
    for (const auto& [id, pack] : packs->Rows) {
        // `fromId` is a lower bound: if pack 12 is bought out, asking for 12 gives the group's
        // next suitable row.
        if (pack->GroupId != groupId || id < fromId || GiftCompleteData.Contains(id)) continue;
        GiftList.Set(groupId, makeRecord(giftTimeArg{.infoId = id, .startTime = now(), .showTime = pack->ShowTime}));
        return GiftList[groupId];
    }
    // The empty entry and the cleared list let the next `calGift` begin the chain again.
    GiftList.Set(groupId, Record<giftTimeArg>());
    clearSpecialPack(groupId);
    return nullptr;
}

void GiftDB::buyGift(int groupId) {
    if (const Record<giftTimeArg> current = giftList.valueOr(groupId)) {
        // The time isn't checked, so a purchase counts even if the offer ended meanwhile.
        ++current->buyCount;
        GiftList.Save(groupId);
    }
    calGift(groupId);
}

void GiftDB::clearSpecialPack(int groupId, const Record<giftTimeArg>& /*pake*/) {
    const auto packs = GetConfig<GiftConfigTable>();
    for (const auto& [id, pack] : packs->Rows) {
        if (pack->GroupId == groupId) std::erase(giftCompleteData, id);
    }
    // The erasing above went straight to the vector, so it has to be saved separately.
    GiftCompleteData.Save();
}

}  // namespace game
