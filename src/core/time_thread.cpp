/*
 * Keeps a clock in whole seconds and measures the registered countdowns against it. Registration
 * puts a record in the pending list and marks the live one with the same key for removal; `update`
 * applies both changes on the next frame. Once a second `tick` advances the clock, redraws the
 * displays, runs the callbacks of countdowns whose end has passed and marks those for removal.
 * Paused countdowns stay in the live list, and their end moves along with the clock.
 */
#include "core/time_thread.h"

#include "core/event_bus.h"
#include "engine/base/parse.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/web_tools.h"
#include "util/time_tools.h"

namespace game {
namespace {

constexpr std::string_view kProgressParameter = "_ProgressValue";

template <class T>
bool isVisible(const Handle<T>& display) {
    return display && display->gameObject().activeInHierarchy();
}

// A destroyed display is not hidden: it is simply no longer bound.
template <class T>
bool isHidden(const Handle<T>& display) {
    return display && !isVisible(display);
}

// One hidden display is enough, even if the others are still visible. Displays that are not bound
// don't count.
bool hasHiddenDisplay(const timeObjArg& countdown) {
    return isHidden(countdown.text) || isHidden(countdown.textPro) || isHidden(countdown.slider) ||
           isHidden(countdown.progImg) || (countdown.matObj && !countdown.matObj->activeInHierarchy());
}

enum class Moment { Registration, Tick };

// The share is the remaining part of `sliderMaxNum`: 15 seconds left of 60 give 0.25. With a
// maximum of 0 there is nothing to divide by, so the share is 1 while time remains and 0 after
// that. The material starts at 1 on registration, whatever time is left.
void refreshDisplays(const timeObjArg& countdown, std::int64_t remaining, Moment moment) {
    const auto format = countdown.showType == timeShowType::use4 ? Tools::StrTime4 : Tools::StrTime2;
    if (isVisible(countdown.text)) countdown.text->setText(format(remaining, false, true));
    if (isVisible(countdown.textPro)) countdown.textPro->setText(format(remaining, true, true));

    const float full = static_cast<float>(countdown.sliderMaxNum);
    const float share = full == 0 ? (remaining > 0 ? 1.0f : 0.0f) : static_cast<float>(remaining) / full;
    if (isVisible(countdown.slider)) countdown.slider->setValue(share);
    if (isVisible(countdown.progImg)) countdown.progImg->setFillAmount(share);
    if (countdown.material && countdown.matObj && countdown.matObj->activeInHierarchy()) {
        countdown.material->setFloat(kProgressParameter, moment == Moment::Registration ? 1 : share);
    }
}

// Callbacks add to the map that they are in, and one that fails must stop neither the others nor the clock.
void runAll(const OrderedMap<std::string, Action<>>& callbacks) {
    for (const Action<>& callback : callbacks.values()) contain("a countdown's callback", callback);
}

bool holds(const std::vector<Countdown>& list, const Countdown& countdown) {
    return std::ranges::find(list, countdown) != list.end();
}

// The predicate holds a reference to `key`, so it must not outlive the string it was made from.
auto hasKey(const std::string& key) {
    return [&key](const Countdown& countdown) { return countdown->oneIndex == key; };
}

Countdown firstWithKey(const std::vector<Countdown>& list, const std::string& key) {
    const auto found = std::ranges::find_if(list, hasKey(key));
    return found == list.end() ? nullptr : *found;
}

}  // namespace

// Gives both measurements a starting point, so a return that comes before any recorded loss counts
// from here and not from 0.
void TimeThread::awake() {
    Singleton::awake();
    prePauseTime = preFocusTime = Time::real();
}

void TimeThread::starTime() {
    // A second run would start another tick loop, and the clock would advance two seconds per
    // second.
    if (std::exchange(hasFirst, true)) return;
    GEM().AddEvent(GameEventEnum::TimeThread, this, &TimeThread::OnCallBackTime, eventType::global);
    GEM().AddEvent(GameEventEnum::RemoveTimeThread, this, &TimeThread::OnCallBackDeleteTime, eventType::global);
    GEM().AddEvent(GameEventEnum::NetWorkTimeResult, this, &TimeThread::OnTimeCallBack, eventType::global);
    // Must come before `onFocus`, which returns early while the clock is still `kNotStarted`.
    crr_Time = Tools::GetNowTime();
    onFocus(true);
    startRoutine(tickForEver());
}

// Each wait counts from the frame of the last tick, so the clock falls slowly behind real time.
Task<> TimeThread::tickForEver() {
    while (true) {
        lastTime = crr_Time++;
        tick();
        co_await waitRealSeconds(1);
    }
}

void TimeThread::tick() {
    // Comes before the expiry check, so a paused countdown meets the new second with its end
    // already moved and cannot run out.
    postponePaused(crr_Time - lastTime);
    for (const Countdown& countdown : timeObjList) {
        if (countdown->timeValue == timeObjArg::kNoEnd) continue;
        contain("a countdown's display",
                [&] { refreshDisplays(*countdown, countdown->timeValue - crr_Time, Moment::Tick); });
        // The end itself still counts as running: a countdown that ends at 1030 shows 0 at 1030
        // and runs its callbacks at 1031.
        if (countdown->timeValue >= crr_Time) continue;
        runAll(countdown->action);
        queueRemoval(countdown);
    }
    // Includes countdowns without an end and those that expired just above, since they leave the
    // list only in `update`.
    for (const Countdown& countdown : timeObjList) runAll(countdown->everyTimeAction);
}

void TimeThread::update() {
    for (const Countdown& countdown : timeObjList) {
        const bool needsDisplay = countdown->timeValue != timeObjArg::kNoEnd && !countdown->objCanHide;
        // A countdown dropped because its display is hidden goes without running its callbacks,
        // unless `objCanHide` keeps it.
        if (needsDisplay && hasHiddenDisplay(*countdown)) queueRemoval(countdown);
    }
    // Removals come first, so that a record which was registered again stays live.
    for (const Countdown& countdown : removeObjList) {
        std::erase(timeObjList, countdown);
        // A paused record that was registered again therefore comes back running.
        std::erase(waitTimeObjList, countdown);
    }
    timeObjList.insert(timeObjList.end(), addObjList.begin(), addObjList.end());
    removeObjList.clear();
    addObjList.clear();
}

void TimeThread::queueRemoval(const Countdown& countdown) {
    if (!holds(removeObjList, countdown)) removeObjList.push_back(countdown);
}

void TimeThread::OnCallBackTime(const Countdown& arg) {
    if (!arg) fail("There is no countdown to register");
    // Turns a duration into an end time: 30 at clock 1000 becomes 1030. The record itself is
    // changed, so it needs a fresh duration before it is registered as `cd` again.
    if (arg->timeType == timeType::cd) arg->timeValue += crr_Time;
    if (const Countdown replaced = FindTime(arg->oneIndex)) queueRemoval(replaced);
    // Of several registrations under one key in the same frame, the last one wins.
    std::erase_if(addObjList, hasKey(arg->oneIndex));
    refreshDisplays(*arg, arg->timeValue - crr_Time, Moment::Registration);
    // An end that has already passed runs the callbacks at once and never becomes live; the
    // countdown it replaces is still removed.
    if (arg->timeValue < crr_Time) return runAll(arg->action);
    addObjList.push_back(arg);
}

void TimeThread::OnCallBackDeleteTime(const Countdown& arg) {
    if (arg) RemoveTime(arg->oneIndex);
}

void TimeThread::RemoveTime(const std::string& oneIndex) {
    for (const Countdown& countdown : timeObjList) {
        if (countdown->oneIndex != oneIndex) continue;
        queueRemoval(countdown);
        // Without this, a live record that was also registered again would return in the same
        // `update` that removes it.
        std::erase(addObjList, countdown);
    }
}

void TimeThread::AddTime(const std::string& oneIndex, float addTime) {
    for (const Countdown& countdown : timeObjList) {
        if (countdown->oneIndex == oneIndex) countdown->timeValue += toInt(addTime);
    }
}

Countdown TimeThread::FindTime(const std::string& oneIndex) const {
    return firstWithKey(timeObjList, oneIndex);
}

void TimeThread::AddWaitTime(const std::string& oneIndex) {
    for (const auto* list : {&timeObjList, &addObjList}) {
        for (const Countdown& countdown : *list) {
            if (countdown->oneIndex == oneIndex && !holds(waitTimeObjList, countdown)) {
                return waitTimeObjList.push_back(countdown);
            }
        }
    }
}

void TimeThread::RemoveWaitTime(const std::string& oneIndex) {
    std::erase_if(waitTimeObjList, hasKey(oneIndex));
}

Countdown TimeThread::FindWaitTime(const std::string& oneIndex) const {
    return firstWithKey(waitTimeObjList, oneIndex);
}

// Moving the end by as much as the clock keeps the remaining time: with the clock going from 1000
// to 1020, an end of 1030 becomes 1050, and 30 seconds are still left.
void TimeThread::postponePaused(std::int64_t seconds) {
    for (const Countdown& countdown : waitTimeObjList) {
        if (countdown->timeValue != timeObjArg::kNoEnd) countdown->timeValue += seconds;
    }
}

void TimeThread::onFocus(bool hasFocus) {
    if (crr_Time == kNotStarted) return;
    if (!hasFocus) {
        preFocusTime = Time::real();
        return;
    }
    focusContinueTime_ = Time::real() - preFocusTime;
    logInfo("FocusContinueTime:{}", focusContinueTime_);
    // The sum and difference of real times can fall a hair short of a whole second.
    const auto secondsAway = static_cast<std::int64_t>(focusContinueTime_ + 1e-6);
    crr_Time += secondsAway;
    postponePaused(secondsAway);
}

// Only measures the suspension; the clock is moved by `onFocus`.
void TimeThread::onPause(bool paused) {
    if (crr_Time == kNotStarted) return;
    if (paused) {
        prePauseTime = Time::real();
        return;
    }
    pauseContinueTime_ = Time::real() - prePauseTime;
    logInfo("PauseContinueTime:{}", pauseContinueTime_);
}

void TimeThread::getTime(Action<> act) {
    const auto onAnswer = [this, act](webRequestState state) {
        // A failed request is repeated as soon as its answer arrives, with no limit on attempts.
        if (state != webRequestState::succ) return getTime(act);
        GEM().OnEvent(GameEventEnum::NetWorkTimeResult);
        act();
    };
    webTools::Instance().getTime({this, onAnswer});
}

void TimeThread::OnTimeCallBack(const std::any& time) {
    // The payload must hold a `std::string`; `any_cast` throws on any other type. The second event
    // follows the assignment, so its listeners read the new time.
    crr_Time = parseLong(std::any_cast<const std::string&>(time));
    GEM().OnEvent(GameEventEnum::NetWorkTimeResult2);
}

}  // namespace game
