// Timed gift packs. Packs form chains ("groups"), and each chain offers one pack at a time, until it is bought out or
// its time is up.
#pragma once

#include "data/user/player_model.h"

namespace game {

// The pack that a chain is offering.
struct giftTimeArg {
    static constexpr int kNoLimit = -1;

    // Its GiftConfig row.
    int infoId = 0;
    // Unix seconds of the game clock.
    std::int64_t startTime = 0;
    // The seconds that it stays on offer.
    int showTime = 0;
    int buyCount = 0;

    void fields(auto& f) {
        f("infoId", infoId);
        f("startTime", startTime);
        f("showTime", showTime);
        f("buyCount", buyCount);
    }
};

struct giftOverTimeArg {
    int infoId = 0;
    int buyNum = 0;

    void fields(auto& f) {
        f("infoId", infoId);
        f("buyNum", buyNum);
    }
    bool operator==(const giftOverTimeArg&) const = default;
};

class GiftBase : public PlayerModel {
public:
    DBList<giftOverTimeArg> GiftOverTimeData;
    // The packs that are bought out, until their chain ends.
    DBList<int> GiftCompleteData;
    // By group. An entry may be empty.
    DBDictionary<int, Record<giftTimeArg>> GiftList;
    DBList<int> ReturnUIMainShow;

protected:
    void fields(FieldList& f) override;

    std::vector<giftOverTimeArg> giftOverTimeData;
    std::vector<int> giftCompleteData;
    engine::OrderedMap<int, Record<giftTimeArg>> giftList;
    std::vector<int> returnUIMainShow;
};

class GiftDB : public GiftBase {
public:
    // The group's pack, after moving the chain on if need be. None when it has nothing to offer.
    Record<giftTimeArg> calGift(int groupId);
    // Counts one purchase of the group's pack.
    void buyGift(int groupId);
    // Forgets which of the group's packs were bought out. `pake` is not used.
    void clearSpecialPack(int groupId, const Record<giftTimeArg>& pake = {});

    // The packs whose red dot the player has dismissed in this run.
    std::vector<int> dontShowRedGiftID;

private:
    Record<giftTimeArg> startPack(int groupId, int fromId);
};

}  // namespace game
