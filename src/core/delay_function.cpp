/*
 * Calls delegates later, repeatedly or over a span of time, through static functions that forward
 * to the current scheduler component. Plain delays, fixed steps and cooldowns run as routines; the
 * other requests leave an entry in a table keyed by the delegate's id. A table therefore holds at
 * most one entry per delegate, and removal needs a delegate with the same id. Without a scheduler
 * most requests are dropped, but the counted loops still call their final delegate at once, so
 * that a caller waiting for it goes on.
 */
#include "core/delay_function.h"

#include "core/delay_function_entries.h"

namespace game {
namespace {

struct CurrentScheduler {
    Handle<DelayFunction> scheduler;
};

// Entry is deduced from the table alone, thanks to type_identity_t, which lets callers pass a bare
// braced list of fields.
template <class Entry>
void put(OrderedMap<DelegateId, std::shared_ptr<Entry>>& table, const DelegateId& key,
         std::type_identity_t<Entry> entry) {
    table.set(key, std::make_shared<Entry>(std::move(entry)));
}

}  // namespace

DelayFunction::DelayFunction() = default;
DelayFunction::~DelayFunction() = default;

// Empty until the first scheduler wakes; one that wakes later takes its place.
Handle<DelayFunction> DelayFunction::getInstance() {
    return global<CurrentScheduler>().scheduler;
}

void DelayFunction::awake() {
    global<CurrentScheduler>().scheduler = this;
    gameObject().keepAcrossScenes();
}

void DelayFunction::onDestroy() {
    m_funList.clear();
    for (auto* table : {&m_LoopFun, &m_LoopFunUpdate, &m_LoopFunUnscaledTime, &m_LoopFunIndex}) table->clear();
    m_InfiniteDelayFunction.clear();
    m_ProgressFunction.clear();
    m_DeltaFunction.clear();
}

void DelayFunction::Static_RunFunctionForSeconds(VoidDelegate fun, Owner owner, float seconds) {
    if (const auto self = getInstance()) self->startRoutine(self->RunFunctionForSeconds2(fun, owner, seconds));
}

// The owner is tested when the call is due, not when it is requested, so an owner that ends during
// the wait cancels the call. Only a call after a wait has its exceptions caught and logged.
Task<> DelayFunction::RunFunctionForSeconds2(VoidDelegate fun, Owner owner, float seconds) {
    if (seconds <= 0) {
        if (owner) fun();
        co_return;
    }
    co_await waitSeconds(seconds);
    try {
        if (owner) fun();
    } catch (const std::exception& error) {
        // "The object is destroyed, so its method is not called."
        logError("物体被销毁了就不在委托调用其方法了: {}", error.what());
    }
}

// Unlike the scaled version, which starts a routine per request, this keeps its entry in a table
// under the delegate's id. With zero seconds the delegate runs before this returns.
void DelayFunction::Static_RunFunctionForSecondsUnscaledTime(VoidDelegate fun, Owner owner, float seconds) {
    const auto self = getInstance();
    if (!self) return;
    if (seconds == 0) return fun();
    put(self->m_LoopFunUnscaledTime, fun.id(), {.m_cycle = seconds, .fun = fun, .m_obj = owner});
}

void DelayFunction::Static_RunFunctionForFixed(VoidDelegate fun, Owner owner, int steps) {
    if (const auto self = getInstance()) self->startRoutine(self->RunFunctionForFixed2(fun, owner, steps));
}

// With zero steps there is no wait, only the check of the owner.
Task<> DelayFunction::RunFunctionForFixed2(VoidDelegate fun, Owner owner, int steps) {
    for (int step = 0; step < steps; ++step) co_await waitFixedStep();
    if (owner) fun();
}

// Each new request for the same delegate moves its due time back: with a delay of 2, requests at
// 10 and 11 make it due at 13, not 12. The entry otherwise keeps what the first request gave it.
void DelayFunction::Static_RunFunctionInfiniteDelay(VoidDelegate fun, Owner owner, float delay, bool unscaled) {
    const auto self = getInstance();
    if (!self) return;
    const double due = clockNow(unscaled) + delay;
    if (const auto* known = self->m_InfiniteDelayFunction.find(fun.id())) {
        (*known)->InvokeTime = due;
    } else {
        put(self->m_InfiniteDelayFunction, fun.id(), {fun, due, owner, unscaled});
    }
}

void DelayFunction::Static_RunFunctionLoop(VoidDelegate fun, Owner owner, float period, float startDelay) {
    const auto self = getInstance();
    if (self) put(self->m_LoopFun, fun.id(), {.m_cycle = period, .m_index = startDelay, .fun = fun, .m_obj = owner});
}

// With no calls to make, last runs at once, so it comes even for a count of zero.
void DelayFunction::Static_RunFunctionLoopCallBack(VoidDelegate fun, Owner owner, int calls, float period,
                                                   float startDelay, VoidDelegate last) {
    const auto self = getInstance();
    if (!self || calls <= 0) return last();
    put(self->m_LoopFun, fun.id(),
        {.m_cycle = period, .m_index = startDelay, .fun = fun, .m_obj = owner, .m_timer = calls, .m_callback = last});
}

// The type of the third argument picks the overload: 3 means three calls, while 3.0f lands here,
// where that number and the final delegate are ignored and the loop has no count.
void DelayFunction::Static_RunFunctionLoopCallBack(VoidDelegate fun, Owner owner, float /*cycle*/, float period,
                                                   float startDelay, VoidDelegate /*last*/) {
    Static_RunFunctionLoop(fun, owner, period, startDelay);
}

// The parameter travels with the entry and is handed to last, not to fun.
void DelayFunction::Static_RunFunctionLoopCallBackParameter(VoidDelegate fun, Owner owner, int calls, float period,
                                                            float startDelay, ObjectDelegate last, std::any parameter) {
    const auto self = getInstance();
    if (!self || calls <= 0) return last(parameter);
    put(self->m_LoopFun, fun.id(),
        {.m_cycle = period,
         .m_index = startDelay,
         .fun = fun,
         .m_obj = owner,
         .m_timer = calls,
         .m_objectCallbacl = last,
         .m_parameter = std::move(parameter)});
}

void DelayFunction::Static_RemoveRunFunctionLoop(const VoidDelegate& fun) {
    if (const auto self = getInstance()) self->m_LoopFun.erase(fun.id());
}

void DelayFunction::Static_RunFunctionLoopCallBackIndex(IntDelegate fun, Owner owner, int calls, float period,
                                                        float startDelay, VoidDelegate last, bool unscaled) {
    const auto self = getInstance();
    if (!self || calls <= 0) return last();
    // Without a period all calls happen here, before the function returns, and startDelay plays no
    // part: three calls give fun(0), fun(1), fun(2) and then last.
    if (period <= 0) {
        for (int index = 0; index < calls; ++index) fun(index);
        return last();
    }
    put(self->m_LoopFunIndex, fun.id(),
        {.m_cycle = period,
         .m_index = startDelay,
         .m_obj = owner,
         .m_timer = calls,
         .isIgnoreTime = unscaled,
         .m_callback = last,
         .Intfun = fun});
}

void DelayFunction::Static_RemoveFunctionLoopCallBackIndex(const IntDelegate& fun) {
    if (const auto self = getInstance()) self->m_LoopFunIndex.erase(fun.id());
}

void DelayFunction::Static_RunFunctionLoopUpdate(VoidDelegate fun, Owner owner, float count) {
    const auto self = getInstance();
    if (self) put(self->m_LoopFunUpdate, fun.id(), {.m_cycle = count, .fun = fun, .m_obj = owner});
}

// Leaves a loop that is already registered as it is, where the plain version would put a fresh
// entry in its place.
void DelayFunction::Static_RunFunctionLoopUpdate2(VoidDelegate fun, Owner owner, float count) {
    if (!Static_IsRunFunctionLoopUpdate(fun)) Static_RunFunctionLoopUpdate(fun, owner, count);
}

void DelayFunction::Static_RemoveRunFunctionLoopUpdate(const VoidDelegate& fun) {
    if (const auto self = getInstance()) self->m_LoopFunUpdate.erase(fun.id());
}

bool DelayFunction::Static_IsRunFunctionLoopUpdate(const VoidDelegate& fun) {
    const auto self = getInstance();
    return self && self->m_LoopFunUpdate.contains(fun.id());
}

void DelayFunction::static_ProgressFunction(FloatDelegate fun, VoidDelegate endFun, Owner owner, float startValue,
                                            float endValue, float dur, float delay, Easing curve, bool isLoop,
                                            bool isIgnoreTime) {
    // The member pointer tells startTween which table to fill, since progress and delta tweens
    // share one entry type.
    startTween(&DelayFunction::m_ProgressFunction,
               {.fun = fun,
                .endfun = endFun,
                .m_obj = owner,
                .value0 = startValue,
                .value1 = endValue,
                .duration = dur,
                .isloop = isLoop,
                .isIgnoreTime = isIgnoreTime,
                .curve = std::move(curve)},
               delay);
}

void DelayFunction::Static_RemoveProgressFunction(const FloatDelegate& fun) {
    if (const auto self = getInstance()) self->m_ProgressFunction.erase(fun.id());
}

void DelayFunction::static_DeltaFunction(FloatDelegate fun, VoidDelegate endFun, Owner owner, float dur, float delay,
                                         Easing curve, bool isLoop, bool isIgnoreTime) {
    startTween(&DelayFunction::m_DeltaFunction,
               {.fun = fun,
                .endfun = endFun,
                .m_obj = owner,
                .duration = dur,
                .isloop = isLoop,
                .isIgnoreTime = isIgnoreTime,
                .curve = std::move(curve)},
               delay);
}

void DelayFunction::Static_RemoveDeltaFunction(const FloatDelegate& fun) {
    if (const auto self = getInstance()) self->m_DeltaFunction.erase(fun.id());
}

// The tween enters its table only once the delay is over, so the remove functions can find it only
// from then on.
void DelayFunction::startTween(Table<ProgressFunction> DelayFunction::*table, ProgressFunction tween, float delay) {
    const VoidDelegate begin = [table, tween]() mutable {
        // The scheduler is looked up again because it may have changed or gone during the delay.
        const auto self = getInstance();
        if (!self || tween.fun.id().owner.ended()) return;
        // The span is counted from the end of the delay: requested at 10 with a delay of 2 and a
        // duration of 3, the tween runs from 12 to 15.
        tween.time = clockNow(tween.isIgnoreTime);
        tween.endtime = tween.time + tween.duration;
        put((*self).*table, tween.fun.id(), tween);
    };
    // The delay has to pass on the same clock as the tween itself, or a change of time scale would
    // affect one and not the other.
    if (tween.isIgnoreTime) {
        Static_RunFunctionForSecondsUnscaledTime(begin, tween.m_obj, delay);
    } else {
        Static_RunFunctionForSeconds(begin, tween.m_obj, delay);
    }
}

// The first request runs the delegate at once; repeats are ignored while it is listed in
// m_funList. Zero seconds means no cooldown, so each request runs.
void DelayFunction::Static_CoolDownFun(VoidDelegate fun, float seconds) {
    const auto self = getInstance();
    if (!self) return;
    if (seconds == 0) return fun();
    if (std::ranges::count(self->m_funList, fun) == 0) self->startRoutine(self->CoolDown2(fun, seconds));
}

Task<> DelayFunction::CoolDown2(VoidDelegate fun, float seconds) {
    fun();
    m_funList.push_back(fun);
    co_await waitSeconds(seconds);
    // Ends the cooldown; until this line the delegate's requests are refused.
    std::erase(m_funList, fun);
}

void DelayFunction::Static_FrameFun(VoidDelegate fun, Owner owner) {
    const auto self = getInstance();
    if (!self) return;
    self->frameFun = std::move(fun);
    // Only the first request of a frame starts a wait; later ones in that frame just replace
    // frameFun. Of three requests in one frame, the last one's delegate is what runs, once.
    if (std::exchange(self->frameCount, Time::frameCount()) == Time::frameCount()) return;
    // The call goes through a copy, because the delegate may itself request another and so
    // overwrite frameFun while it is running.
    Static_RunFunctionForFixed({self, [self] { VoidDelegate(self->frameFun)(); }}, owner, 1);
}

}  // namespace game
