/*
 * Hides the button on awake and lets events bring it back. Each UnLockEvent is compared with the
 * button's own condition; meeting it, or finding the id already in UnLockId, shows the button. The
 * id is recorded on the first showing, which keeps later ones from being announced again.
 * UnLockPosEvent only moves the button.
 */
#include "ui/widgets/un_lock.h"

#include "boot/scene_manager.h"
#include "config/condition_holds.h"
#include "config/config_manager.h"
#include "config/guide_tables.h"
#include "config/task_tables.h"
#include "core/event_bus.h"
#include "data/db.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

bool reached(const funcBtnPosDes& place) {
    if (place.conditionStr == "LevelOpen") return DB::User().MaxLv() >= place.count;
    // An unknown condition counts as unreached, as does a material without a holding.
    if (place.conditionStr != "Mat" && place.conditionStr != "mat") return false;
    const Record<MatArg> holding = DB::Mat().getMat(place.id, true);
    return holding && holding->count >= place.count;
}

}  // namespace

void unLock::fields(Fields& f) {
    f("unLockInfoId", unLockInfoId);
    f("usePos", usePos);
    f("tranPos", tranPos);
}

void unLock::awake() {
    if (unLockInfoId != -1) info = GetConfig<UnLockConfigTable>()->GetRowData(unLockInfoId);
    gameObject().setActive(false);
    hasLock = false;
    GEM().AddEvent(GameEventEnum::UnLockEvent, this, &unLock::onProgress);
    GEM().AddEvent(GameEventEnum::UnLockPosEvent, this, &unLock::place);
}

bool unLock::conditionIsMet() const {
    // Reads the row afresh instead of using info, so the answer does not depend on awake having
    // run. A missing row counts as met.
    const Row<UnLockConfig> row = GetConfig<UnLockConfigTable>()->GetRowData(unLockInfoId);
    return !row || DB::User().canUnLock(row->UnLockCondition);
}

void unLock::onProgress(const unLockArgs& progress) {
    // A button without a condition appears at the first UnLockEvent, whatever its type.
    if (!info || !info->UnLockCondition.unLock) return gameObject().setActive(true);
    const unLockArgs& condition = *info->UnLockCondition.unLock;
    if (condition.type != progress.type) return;

    const bool met =
        condition.id == progress.id && conditionHolds(progress.sendNum, condition.symbol, condition.sendNum);
    const bool recorded = DB::User().UnLockId.Contains(info->Id);
    if (!met && !recorded) return;
    // A recorded button that is not met by this event is shown, but keeps listening and is not
    // moved yet.
    if (met) {
        GEM().RemoveEvent(GameEventEnum::UnLockEvent, this, &unLock::onProgress);
        place();
    }
    hasLock = true;
    gameObject().setActive(true);
    if (!recorded) announce();
}

void unLock::announce() {
    if (SceneManager::Instance().nowUseScene() == "mainScene") {
        DB::User().lockList.push_back({usePos ? usePos : Handle(&gameObject()), info});
    }
    // Recorded in other scenes too, where nothing is queued.
    DB::User().UnLockId.Add(info->Id);
}

void unLock::place() {
    if (tranPos.size() < 2) return;
    // Takes the last place before the first unreached one, so the list must run from early to late
    // progress. With LevelOpen at 1, 5 and 10, level 7 gives the second place; if even the first
    // is unreached, the first is used.
    const auto firstUnreached = std::ranges::find_if_not(tranPos, reached);
    const funcBtnPosDes& last = firstUnreached == tranPos.begin() ? tranPos.front() : *std::prev(firstUnreached);
    gameObject().setPosition(last.posTran->position());
}

}  // namespace game
