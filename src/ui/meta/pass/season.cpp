/*
 * Opens a season screen on one condition, that the season isn't over. If the end time is already
 * known, the countdown and the fill happen inside the call; otherwise a routine on the screen
 * waits for it and does the same later. Level changes go through DB::Pass(), capped by the reward
 * table.
 */
#include "ui/meta/pass/season.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "ui/framework/ui_base.h"
#include "ui/widgets/label_countdown.h"

namespace game::PassSeason {
namespace {

bool fillUnlessOver(UIBase& screen, const Handle<Label>& label, std::int64_t end, const Action<>& fill) {
    if (end < TimeThread::Instance().crr_Time) return false;
    startLabelCountdown(label, timeType::normal, end, {&screen, &UIBase::HideSelf});
    fill();
    return true;
}

Task<> fillOnceKnown(Handle<UIBase> screen, Handle<Label> label, Future<std::int64_t> seasonEnd, Action<> fill) {
    const std::int64_t end = co_await seasonEnd;
    // The caller has long been told true here, so an ended season must be closed by hand.
    if (!fillUnlessOver(*screen, label, end, fill)) screen->HideSelf();
}

}  // namespace

bool openScreen(UIBase& screen, Handle<Label> countdownLabel, Action<> fill) {
    const Future<std::int64_t> end = spawn(DB::Pass().nextPassTime());
    if (end.done()) return fillUnlessOver(screen, countdownLabel, end.get(), fill);
    screen.startRoutine(fillOnceKnown(&screen, countdownLabel, end, fill));
    return true;
}

int topLevel() {
    return std::ranges::max(GetConfig<PassRewardConfigTable>()->Rows.keys());
}

void raiseLevel(int levels) {
    // At 25 of 30, ten more levels give 30, not 35.
    DB::Pass().setLockListIndex(std::min(DB::Pass().LockListIndex() + levels, topLevel()));
}

}  // namespace game::PassSeason
