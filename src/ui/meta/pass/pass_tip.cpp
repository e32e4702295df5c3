#include "ui/meta/pass/pass_tip.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "core/event_bus.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/widgets/un_lock.h"
#include "util/time_tools.h"

namespace game {

void PassTip::fields(Fields& f) {
    f("lockScript", lockScript);
    f("btn", btn);
    f("timeShow", timeShow);
    f("timeShow2", timeShow2);
    f("tipObj", tipObj);
}

void PassTip::awake() {
    show();
    GEM().RemoveEvent(GameEventEnum::UIPassRresh, this, &PassTip::show);
    GEM().AddEvent(GameEventEnum::UIPassRresh, this, &PassTip::show);
}

void PassTip::show() {
    tipObj->setActive(false);
    if (lockScript && !lockScript->conditionIsMet()) return;
    updateResIE.stop();
    // Not one of the component's own routines: it must also run while the home page is put away.
    updateResIE = Routine(refreshOnceLoaded(), this);
}

Task<> PassTip::refreshOnceLoaded() {
    while (!GetConfig<PassRewardConfigTable>()) co_await endOfFrame();
    refresh();
}

void PassTip::refresh() {
    btn->onClick.set([] {
        if (DB::Pass().timeArg) UIManager::Instance().ShowUI("UI/UIPass/UIPass.prefab");
    });
    PassDB& pass = DB::Pass();
    // After the last season there is no countdown to show and no screen to open: the entry goes, as a season's end
    // takes the pass screen away.
    gameObject().setActive(pass.seasonLeft());
    const Countdown season = pass.timeArg;
    if (!season) return;

    pass.calPassData();
    const bool hasReward = pass.nowGetPassIndex != -1;
    tipObj->setActive(hasReward);
    season->textPro = hasReward ? timeShow2 : timeShow;
    // The clock would leave it blank until its next tick.
    season->textPro->setText(Tools::StrTime4(season->timeValue - TimeThread::Instance().crr_Time, true));
}

}  // namespace game
