/*
 * Shows the counts of one or more materials and keeps them current from the bus. `setUp` copies
 * the stored records into `countList`, which runs parallel to `materialId` and to those label and
 * image lists that are filled in. ResUpdate adds its entries at once; ResFly sends icons along the
 * curve and adds a share as each one lands. Both end in `addText`, which changes the copy and
 * redraws the counter through `showText`. The store's counts are read again only when `checkCount`
 * runs.
 */
#include "ui/widgets/res_obj.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/widgets/entry_kind.h"
#include "util/number_tools.h"
#include "util/time_tools.h"

namespace game {
namespace {

// 0 for a material without a cap.
int capOf(int materialId) {
    return GetConfig<MaterialConfigTable>()->GetRowData(materialId)->MaxNum;
}

}  // namespace

void resObj::fields(Fields& f) {
    FlyingCounter::fields(f);
    f("materialId", materialId);
    f("bgText", bgText);
    f("imgText", imgText);
    f("resImg", resImg);
    f("clickBtn", clickBtn);
    f("plus", plus);
    f("canClickBtn", canClickBtn);
    f("openPanel", openPanel);
    f("timeEndShowStr", timeEndShowStr);
    f("perfectSizeLayout", perfectSizeLayout);
}

void resObj::onEnable() {
    if (!hasAwake) setUp();
}

void resObj::update() {
    if (perfectSizeLayout) rect->setSize(perfectSizeLayout->size());
}

void resObj::setUp() {
    hasAwake = true;
    setClickState(canClickBtn);
    rect = gameObject().get<RectTransform>();
    loopCount = static_cast<int>(materialId.size());
    // Remembered because `createFly` moves the start object about.
    if (startTrans) initStartPos = startTrans->position();
    // Fills `countList` before the handlers below can index it.
    checkCount();
    for (int i = 0; i < loopCount && !resImg.empty(); ++i) {
        if (const SpritePtr* icon = StaticData::Instance().matSpr.find(materialId[i])) resImg.at(i)->setSprite(*icon);
    }
    GEM().RemoveEvent(GameEventEnum::ResUpdate, this, &resObj::OnUpdateCallBack);
    GEM().RemoveEvent(GameEventEnum::ResFly, this, &resObj::createFly);
    GEM().AddEvent(GameEventEnum::ResUpdate, this, &resObj::OnUpdateCallBack);
    GEM().AddEvent(GameEventEnum::ResFly, this, &resObj::createFly);
}

void resObj::setClickState(bool canClick) {
    if (plus) plus->setActive(canClickBtn);
    // A counter that cannot be clicked leaves `clickBtn` alone, so it need not have one.
    if (!canClickBtn) return;
    clickBtn->setEnabled(canClick);
    clickBtn->onClick.clear();
    if (canClick) clickBtn->onClick.add(this, [this] { UIManager::Instance().ShowUI(openPanel); });
}

void resObj::checkCount() {
    countList.clear();
    for (int i = 0; i < loopCount; ++i) {
        const MatArg& copy = countList.emplace_back(*DB::Mat().getMat(materialId[i]));
        if (!imgText.empty()) imgText.at(i)->gameObject().setActive(copy.timeDes.has_value());
    }
    showText();
}

void resObj::showText() {
    if (bgText.empty()) return;
    // By position, because `updateAct` may level up, and that draws this counter again.
    for (int i = 0; i < std::ssize(countList); ++i) {
        if (countList[i].timeDes) {
            showTimers(i);
            continue;
        }
        bgText.at(i)->setText(Tools::NumUnit(countList[i].count));
        updateAct(countList[i].count);
    }
}

void resObj::showTimers(int index) {
    const MatArg& copy = countList[index];
    const Handle<Label>& label = bgText.at(index);
    for (const auto& [kind, timer] : *copy.timeDes) {
        const bool unlimited = Tools::Contains(kind, "limit");
        if (!unlimited && !Tools::Contains(kind, "cd")) continue;
        imgText.at(index)->setText(unlimited ? "∞" : toText(copy.count, "G0"));

        const std::int64_t secondsLeft = timer.secondsLeft(TimeThread::Instance().crr_Time);
        // Regeneration counts down only below the cap: with a cap of 5, a count of 4 shows the
        // time and 5 shows `timeEndShowStr`. A cap of 0 fails the test for any count from 0 up.
        if (secondsLeft > 0 && (unlimited || copy.count < capOf(materialId[index]))) {
            label->setText(Tools::StrTime2(secondsLeft, false));
            timeCD(index, materialId[index], label);
        } else if (!unlimited) {
            // A reward may have filled the store while its countdown runs on.
            timeCD(index, materialId[index], nullptr);
            label->setText(timeEndShowStr);
        }
        // The first timer with time left has the say, and later ones must not overwrite its texts.
        if (secondsLeft > 0) return;
    }
}

void resObj::timeCD(int, int matId, Handle<Label> label) {
    StaticData& hub = StaticData::Instance();
    if (const Countdown timer = hub.timeList.valueOr(hub.resTimeOneIndex + std::to_string(matId)))
        timer->textPro = label;
}

int resObj::indexOf(int id) const {
    const auto found = std::ranges::find(materialId, id);
    return found == materialId.end() ? -1 : static_cast<int>(found - materialId.begin());
}

void resObj::OnUpdateCallBack(const ReduceList& list) {
    for (const reduceArg& entry : list) {
        const int index = indexOf(entry.id);
        if (index >= 0 && kindHas(entry, "mat")) addText(index, entry);
    }
}

void resObj::addText(int index, const reduceArg& entry) {
    MatArg& copy = countList.at(index);
    if (kindHas(entry, "limit") || kindHas(entry, "cd")) {
        timeDes& timer = copy.timer(kindHas(entry, "limit") ? kUnlimitedTimer : kRegenerationTimer);
        const std::int64_t now = TimeThread::Instance().crr_Time;
        // A timer that has run out restarts from now. At 1000, an end of 900 plus 60 gives 1060;
        // without the reset it would give 960, already past.
        if (timer.endTime < now) timer = {.timeCD = 0, .endTime = now};
        timer.endTime += entry.count.toLong();
        timer.timeCD += entry.count.toLong();
        if (!imgText.empty()) imgText.at(index)->gameObject().setActive(true);
    } else {
        const int cap = capOf(materialId[index]);
        copy.count += entry.count;
        // With a cap of 10, a count of 8 plus 5 stops at 10; a cap of 0 sets no limit.
        if (cap != 0 && copy.count >= cap) copy.count = cap;
    }
    showText();
}

void resObj::createFly(const std::vector<Vec3>& startPos, const ReduceList& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const reduceArg& entry = list[i];
        const int index = indexOf(entry.id);
        if (index < 0) continue;
        // Positions pair with entries by index, and entries beyond them start from the original
        // place. An empty list leaves the start where it is.
        if (!startPos.empty() && startTrans) startTrans->setPosition(i < startPos.size() ? startPos[i] : initStartPos);
        // Follows the move, since the path is taken from where the ends stand now.
        GetBeizerList();
        logInfo("{}", gameObject().name());

        // If `flyEveryMaxNum` were 10 and `flyMaxNum` 8, a gain of 35 would fly 3 icons and 200
        // would fly 8, while 5 would fly none and be added at once.
        const int icons = std::min(flyMaxNum, entry.count.toInt() / flyEveryMaxNum);
        if (icons < 1) {
            addText(index, entry);
            continue;
        }
        const SpritePtr icon = resImg.empty() ? StaticData::Instance().matSpr.at(entry.id) : resImg.at(index)->sprite();
        // `entry` is copied into the callback, since the icons may land after `list` is gone.
        launch({.spr = icon}, icons, entry.count, (entry.count / icons).round(), [=, this](int landed, Decimal share) {
            // With 3 icons this holds when `landed` is 2, so not for every icon of the flight.
            if (landed == icons - 1) StaticData::Instance().calHp();
            addText(index, entry.withCount(share));
        });
    }
}

void resObj::rollNum(Handle<Label> label, int endCount, float rollTime) {
    // Rolls from the number now on the label, so its text must be a plain whole number.
    tweenInt(label.get(), parseInt(label->text()), endCount, rollTime,
             [label](int n) { label->setText(std::to_string(n)); });
}

}  // namespace game
