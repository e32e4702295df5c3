// The pay button's view of its limited feature. StaticData runs the feature's timers; the button only lends them its
// label, and adds its own redraw to what they do when they end.
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/widgets/new_pay_btn.h"
#include "util/time_tools.h"

namespace game {
namespace {

// Works out whether the feature allows a use now, and binds the click if it does, if there is no
// feature or if `ignoreAllThing` is set. `showCDDes` passes the record to `showFeature`, which
// tests in a fixed order: no uses left, a running cooldown, then either the show and hide windows
// or the wait until tomorrow. The first state that applies picks the countdown and the answer.
// Timers are found by `oneIndex` plus a suffix, and their end calls `redraw`, which moves the
// button on to its next state.
constexpr std::int64_t kNotRunning = -1;

Countdown timerOf(const std::string& feature, std::string_view suffix) {
    return StaticData::Instance().timeList.valueOr(feature + std::string(suffix));
}

void setActiveIfSet(const Handle<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void newPayBtn::showCDDes() {
    const Record<CommonCDArg> feature = DB::CommonCD().getCommonCD(oneIndex);
    setActiveIfSet(whenCdHideObj, false);
    if (!feature) setActiveIfSet(showObj, false);

    // `showFeature` stands before `ignoreAllThing` because it also draws the state; the other way
    // round, || would skip it.
    isSetBtn = !feature || showFeature(*feature) || ignoreAllThing;
    if (isSetBtn) btn->onClick.set(this, &newPayBtn::onClick);
    // Read after `showFeature`, which settles whether `cdObj` is on.
    if (!oneIndex.empty()) setActiveIfSet(whenCdHideObj, !cdObj || !cdObj->activeSelf());
}

bool newPayBtn::showFeature(const CommonCDArg& feature) {
    // Off until a countdown below turns it on.
    setActiveIfSet(cdObj, false);
    if (hasNumText) {
        hasNumText->gameObject().parent()->setActive(!oneIndex.empty());
        hasNumText->setText(std::to_string(std::max(feature.hasNum, 0)));
    }

    // Only exactly 0 is used up: a count of -1 is drawn as 0, yet goes on to the checks below.
    if (feature.hasNum == 0) {
        showUsedUp(feature);
        return false;
    }
    if (feature.cdEndTime != kNotRunning) {
        showCountdown("cd");
        if (cdObj) redrawWhenOver("cd", "cdEndTime");
        return false;
    }
    if (feature.hasNum > 0 || feature.tomorrowTime == kNotRunning) return showWindows(feature);

    showCountdown("tomorrow", feature.tomorrowTime);
    redrawWhenOver("tomorrow", "tomorrow");
    // Unlike the cooldown, this countdown leaves the button clickable.
    return true;
}

void newPayBtn::showUsedUp(const CommonCDArg& feature) {
    if (BtnBg && grayMat) BtnBg->material = grayMat;
    if (hasTimer("tomorrow")) {
        showCountdown("tomorrow", feature.tomorrowTime);
        redrawWhenOver("tomorrow", "tomorrow");
        return;
    }
    setActiveIfSet(showObj, false);
    if (!hasTimer("hidecd") || !cdObj) return;
    logInfo("================================={}", gameObject().name());
    showCountdown("hidecd", feature.hideEndTime);
    redrawWhenOver("hidecd", "hidecd");
}

bool newPayBtn::showWindows(const CommonCDArg& feature) {
    const bool inShowWindow = feature.showEndTime != kNotRunning;
    if (!inShowWindow && feature.hideEndTime == kNotRunning) return true;
    if (showObj) {
        showObj->setActive(inShowWindow);
        const std::string_view timer = inShowWindow ? "showcd" : "hidecd";
        showCountdown(timer);
        redrawWhenOver(timer, inShowWindow ? "showEndTime" : "hidecd");
    }
    // Outside the show window the running hide time rules out a use, with or without a `showObj`.
    return inShowWindow;
}

bool newPayBtn::hasTimer(std::string_view suffix) const {
    return timerOf(oneIndex, suffix) != nullptr;
}

void newPayBtn::showCountdown(std::string_view suffix, std::optional<std::int64_t> end) {
    const Countdown timer = timerOf(oneIndex, suffix);
    if (!timer || !cdObj) return;
    cdObj->setActive(true);
    // An end of 1000 at time 940 leaves 60 to draw.
    cdText->setText(Tools::StrTime2(end.value_or(timer->timeValue) - TimeThread::Instance().crr_Time, false));
    timer->textPro = cdText;
}

void newPayBtn::redrawWhenOver(std::string_view suffix, std::string_view name) {
    if (const Countdown timer = timerOf(oneIndex, suffix)) {
        // Feature and name form a fixed key, so repeated draws address one entry instead of piling
        // up.
        timer->action.set(fmt::format("newPayBtn{}{}", oneIndex, name), {this, &newPayBtn::redraw});
    }
}

}  // namespace game
