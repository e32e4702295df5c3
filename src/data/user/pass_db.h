// The season pass. It follows the seasons of the pass table, loads the running season's rewards, and starts the player
// afresh with each new season. "Vip" is the paid track.
#pragma once

#include <memory>
#include <optional>

#include "data/reduce_arg.h"
#include "data/user/player_model.h"
#include "engine/scene/task.h"

namespace game {

struct timeObjArg;

class PassBase : public PlayerModel {
public:
    bool IsPassVip() const { return isPassVip; }
    void setIsPassVip(bool value) { store(isPassVip, value); }
    // The highest pass level unlocked.
    int LockListIndex() const { return lockListIndex; }
    void setLockListIndex(int value) { store(lockListIndex, value); }
    // When the pass is next reset, in Unix seconds: the end of the season or, between two, the start of the next.
    std::int64_t EndTime() const { return endTime; }
    void setEndTime(std::int64_t value) { store(endTime, value); }

    // The reward ids claimed on each track, in the order of claiming.
    DBList<int> GetList;
    DBList<int> GetVipList;

protected:
    void fields(FieldList& f) override;

    bool isPassVip = false;
    int lockListIndex = -1;
    std::int64_t endTime = -2;
    std::vector<int> getList;
    std::vector<int> getVipList;
};

class PassDB : public PassBase {
public:
    // Resets the pass if its season is over, keeps the countdown to the next change running, and works out the next
    // claim. It finishes inside the call unless the season's rewards have to be waited for. The list is ignored; it
    // lets this listen to ResUpdate.
    void calPassData(const ReduceList& reduce = {});
    // Selects the season and loads its rewards. Gives the season's end in Unix seconds or, before it has begun, minus
    // the seconds until it does. After the last season that end lies in the past.
    engine::Task<std::int64_t> nextPassTime();
    engine::Task<> reSetPassData();
    // False once the last season of the table has ended: the pass then has nothing more to offer.
    bool seasonLeft() const;

    // The selected season's row, and the number of its reward file; -1 before the first refresh.
    int getPassId() const { return selectId; }
    int selectPassId = -1;
    // The first day of this month.
    static std::string thisMonment();

    // The countdown to `EndTime`, once it runs.
    std::shared_ptr<timeObjArg> timeArg;
    // The next reward to claim: its track, and its id or -1.
    bool nowGetPassIsVip = false;
    int nowGetPassIndex = -1;

protected:
    void fields(FieldList& f) override;

private:
    engine::Task<> refresh();
    void findNextClaim();

    int selectId = -1;
    // The load of the selected season's rewards. Every refresh waits for the same one.
    std::optional<engine::Future<>> rewardLoad_;
};

}  // namespace game
