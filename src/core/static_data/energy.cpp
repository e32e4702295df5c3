// Energy regenerates in steps up to its cap, and can be unlimited for a while. The holding's timers say when the next
// step is due and when an unlimited period ends; one countdown waits for whichever applies.
#include "config/economy_tables.h"
#include "core/event_bus.h"
#include "core/game_clock.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/common_tools.h"
#include "data/db.h"

namespace game {
namespace {

constexpr const char* kRegenerated = "Nature";  // the reason given to analytics

// The player's energy with its table row.
struct Energy {
    Record<MatArg> holding = DB::Mat().getMat("hp");
    Row<MaterialConfig> row = DB::Mat().GetMatInfo(holding->id);

    int stepSeconds() const { return autoAdd(0); }
    int stepAmount() const { return autoAdd(1); }
    bool belowCap() const { return holding->count < row->MaxNum; }
    bool unlimited() const { return gameClock() < holding->timerEnd(kUnlimitedTimer); }
    // 0 while no step has ever been scheduled.
    std::int64_t stepDue() const { return holding->timerEnd(kRegenerationTimer); }

    int autoAdd(std::size_t index) const {
        const std::vector<int>& numbers = row->AutoAdd.data();
        if (numbers.size() < 2 || numbers[index] <= 0) fail("Energy needs two positive numbers in AutoAdd");
        return numbers[index];
    }

    // A timer that ends further off than it was given would otherwise hold back the next step, or give unlimited
    // energy, for as long as the clock was set back.
    void pullInTimers() const {
        if (!holding->timeDes) return;
        bool changed = false;
        for (auto& [kind, timer] : *holding->timeDes) {
            const std::int64_t latest = gameClock() + timer.secondsLeft(gameClock());
            if (timer.endTime <= latest) continue;
            timer.endTime = latest;
            changed = true;
        }
        if (changed) DB::Mat().Contents.Set(holding->id, holding);
    }

    void scheduleFirstStep() const {
        holding->timer(kRegenerationTimer) = {.timeCD = stepSeconds(), .endTime = gameClock() + stepSeconds()};
        DB::Mat().Contents.Set(holding->id, holding);
    }
};

}  // namespace

// The next step comes a full period after now: the part of a period that has already run is lost.
void StaticData::calHp() {
    const Energy energy;
    if (!energy.row) return;
    energy.pullInTimers();
    int gain = 0;
    std::int64_t due = energy.stepDue() != 0 ? energy.stepDue() : gameClock();
    while (due < gameClock() && energy.holding->count + gain < energy.row->MaxNum) {
        gain += energy.stepAmount();
        due += energy.stepSeconds();
    }
    if (gain == 0) return hpTime();
    setHp(gain, kRegenerated, "", true);
}

bool StaticData::setHp(int reduceValue, const std::string& whichGetType, const std::string& whichAdsType,
                       bool hasAddCD) {
    const Energy energy;
    const MatArg& holding = *energy.holding;
    if (reduceValue < 0 && energy.unlimited()) return true;
    if (holding.count + reduceValue < 0) reduceValue = -holding.count.toInt();

    const bool leavesCap = reduceValue < 0 && holding.count == energy.row->MaxNum;
    ReduceList change{reduceArg::material(holding.id, reduceValue)};
    if (hasAddCD || leavesCap) {
        change.push_back({.kind = std::string(kRegenerationTimer),
                          .id = holding.id,
                          .rePlay = leavesCap,
                          .count = energy.stepSeconds()});
    }
    return CommonTools::reduce(change, true, whichGetType, whichAdsType, {this, &StaticData::hpTime}).isEnough;
}

void StaticData::hpTime() {
    const Energy energy;
    const std::string key = resTimeOneIndex + std::to_string(energy.holding->id);
    if (energy.unlimited()) {
        const auto fillUp = [this, cap = energy.row->MaxNum] { setHp(cap, kRegenerated, "", false); };
        arm(key, energy.holding->timerEnd(kUnlimitedTimer), {this, fillUp});
    } else if (energy.belowCap()) {
        if (energy.stepDue() == 0) energy.scheduleFirstStep();
        const auto regenerate = [this] {
            if (Energy().belowCap()) calHp();
        };
        arm(key, energy.stepDue(), {this, regenerate});
    } else if (const Countdown running = timeList.valueOr(key)) {
        GEM().OnEvent(GameEventEnum::RemoveTimeThread, running);
    }
}

}  // namespace game
