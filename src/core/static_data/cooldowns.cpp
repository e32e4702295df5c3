// Common cooldowns. The saved record of a feature holds end times; here they become countdowns, whose expiry changes
// the record in place. Nothing is saved here: after a relaunch the overdue ones simply expire again.
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "core/event_bus.h"
#include "core/game_clock.h"
#include "core/records/make_countdown.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "util/time_tools.h"

namespace game {
namespace {

constexpr std::int64_t kNotRunning = -1;
constexpr int kUnlimitedUses = -1;

// What follows a feature's key in the keys of its countdowns.
constexpr const char* kCooldown = "cd";
constexpr const char* kVisibleWindow = "showcd";
constexpr const char* kHiddenWindow = "hidecd";
constexpr const char* kRefill = "tomorrow";

Row<CommonCDConfig> rowOf(const CommonCDArg& feature) {
    return GetConfig<CommonCDConfigTable>()->Rows.valueOr(feature.id);
}

int fullUses(const CommonCDConfig& row) {
    return row.Count == 0 ? kUnlimitedUses : row.Count;
}

// Nothing waits longer than its row allows from now. An end further off was set before the clock went back, and would
// otherwise lock the feature for as long as the clock was set back.
void pullIn(CommonCDArg& feature, const CommonCDConfig& row) {
    const std::int64_t now = gameClock();
    const auto atMost = [](std::int64_t& end, std::int64_t latest) {
        if (end != kNotRunning && end > latest) end = latest;
    };
    atMost(feature.cdEndTime, now + row.Cd);
    atMost(feature.showEndTime, now + row.ShowTime);
    atMost(feature.hideEndTime, now + row.HideTime);
    atMost(feature.tomorrowTime, Tools::calTomorrow(now, 0));
}

}  // namespace

// Listing comes first: an overdue countdown expires inside the event, and its expiry unlists or replaces it.
void StaticData::arm(const std::string& key, std::int64_t end, Action<> onExpiry) {
    const Countdown countdown = makeCountdown(key, timeType::normal, end, std::move(onExpiry));
    timeList.set(key, countdown);
    GEM().OnEvent(GameEventEnum::TimeThread, countdown);
}

void StaticData::disarm(const std::string& key) {
    if (timeList.erase(key)) TimeThread::Instance().RemoveTime(key);
}

void StaticData::allCommonCD() {
    std::vector<std::string> running;
    for (const auto& [id, feature] : DB::CommonCD().CommonCD) {
        if (feature->cdEndTime != kNotRunning || feature->showEndTime != kNotRunning ||
            feature->hideEndTime != kNotRunning) {
            running.push_back(feature->oneIndex);
        }
    }
    for (const std::string& oneIndex : running) CommonCD(oneIndex, false);

    const auto table = GetConfig<CommonCDConfigTable>();
    for (const auto& [id, row] : table->Rows) {
        if (row->CanRe) CommonCD(row->OneIndex, true);
    }
}

void StaticData::CommonCD(const std::string& oneIndex, bool onlyCanRe) {
    const Record<CommonCDArg> feature = DB::CommonCD().getCommonCD(oneIndex);
    if (!feature) return;
    if (const Row<CommonCDConfig> row = rowOf(*feature)) pullIn(*feature, *row);
    const auto expiry = [&](void (StaticData::*step)(const std::string&)) {
        return Action<>(this, [this, step, oneIndex] { (this->*step)(oneIndex); });
    };

    if (!onlyCanRe && feature->cdEndTime != kNotRunning) {
        arm(oneIndex + kCooldown, feature->cdEndTime, expiry(&StaticData::endCooldown));
    }
    if (!onlyCanRe && feature->showEndTime != kNotRunning) {
        disarm(oneIndex + kHiddenWindow);
        arm(oneIndex + kVisibleWindow, feature->showEndTime, expiry(&StaticData::endVisibleWindow));
    }
    if (!onlyCanRe && feature->hideEndTime != kNotRunning) {
        logInfo("{}{}", oneIndex, kHiddenWindow);
        disarm(oneIndex + kVisibleWindow);
        arm(oneIndex + kHiddenWindow, feature->hideEndTime, expiry(&StaticData::endHiddenWindow));
    }

    const Row<CommonCDConfig> row = rowOf(*feature);
    if (!row || !row->CanRe || timeList.contains(oneIndex + kRefill)) return;
    const std::int64_t refill =
        feature->tomorrowTime != kNotRunning ? feature->tomorrowTime : Tools::calTomorrow(gameClock(), 0);
    arm(oneIndex + kRefill, refill, expiry(&StaticData::calCommonCDTomorrow));
}

// A feature may have been locked again since it was armed; it then catches up when it is next armed.
void StaticData::calCommonCD(const std::string& oneIndex, const std::string& timeOneIndex,
                             Action<CommonCDArg&> callBack) {
    if (const Record<CommonCDArg> feature = DB::CommonCD().getCommonCD(oneIndex)) callBack(*feature);
    timeList.erase(timeOneIndex);
}

void StaticData::endCooldown(const std::string& oneIndex) {
    calCommonCD(oneIndex, oneIndex + kCooldown, [](CommonCDArg& feature) { feature.cdEndTime = kNotRunning; });
}

void StaticData::endVisibleWindow(const std::string& oneIndex) {
    calCommonCD(oneIndex, oneIndex + kVisibleWindow, [](CommonCDArg& feature) {
        feature.showEndTime = kNotRunning;
        feature.hideEndTime = gameClock() + rowOf(feature)->HideTime;
    });
    CommonCD(oneIndex, false);
}

void StaticData::endHiddenWindow(const std::string& oneIndex) {
    calCommonCD(oneIndex, oneIndex + kHiddenWindow, [](CommonCDArg& feature) {
        const Row<CommonCDConfig> row = rowOf(feature);
        feature.hideEndTime = kNotRunning;
        feature.showEndTime = row->ShowTime == 0 ? kNotRunning : gameClock() + row->ShowTime;
        feature.hasNum = fullUses(*row);
        logInfo("::::::::::::::::::::::::::{}{}", feature.oneIndex, kHiddenWindow);
    });
    CommonCD(oneIndex, false);
}

// The stopped cooldown stays listed; the pay button looks at `cdEndTime` first.
void StaticData::calCommonCDTomorrow(const std::string& oneIndex) {
    calCommonCD(oneIndex, oneIndex + kRefill, [](CommonCDArg& feature) {
        feature.cdEndTime = kNotRunning;
        feature.hasNum = fullUses(*rowOf(feature));
    });
    if (const Countdown cooldown = timeList.valueOr(oneIndex + kCooldown)) {
        GEM().OnEvent(GameEventEnum::RemoveTimeThread, cooldown);
    }
}

}  // namespace game
