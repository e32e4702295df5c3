// The game's scheduler of deferred and repeated calls, reached through its static entry points. One component in the
// first scene serves the whole run; without it the entry points do nothing, except where noted.
//
// Every call has an owner and is dropped silently once that object is destroyed; an inactive owner still counts.
// Calls are keyed by their callback: an equal one (same target and method) replaces the pending one, while fresh
// closures never do. A call that registers itself again from its own last run loses that new entry.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/base/curve.h"
#include "engine/base/ordered_map.h"

namespace game {

class DelayFunction : public Component {
public:
    using VoidDelegate = Action<>;
    using FloatDelegate = Action<float>;
    using IntDelegate = Action<int>;
    using ObjectDelegate = Action<const std::any&>;
    using Owner = Handle<GameObject>;
    using Easing = std::optional<Curve>;

    static constexpr float kForEver = -1;

    DelayFunction();
    ~DelayFunction() override;

    static Handle<DelayFunction> getInstance();

    // One call after so much scaled time, or at once for none. Never replaces another.
    static void Static_RunFunctionForSeconds(VoidDelegate fun, Owner owner, float seconds);
    // One call after so much real time. Exactly 0 calls at once, whatever the owner.
    static void Static_RunFunctionForSecondsUnscaledTime(VoidDelegate fun, Owner owner, float seconds);
    static void Static_RunFunctionForFixed(VoidDelegate fun, Owner owner, int steps);
    // One call that asking again postpones; it keeps its first owner and clock.
    static void Static_RunFunctionInfiniteDelay(VoidDelegate fun, Owner owner, float delay, bool unscaled);

    // Repeats on scaled time, at most once a frame. With no calls to make, or no scheduler, `last` runs at once.
    static void Static_RunFunctionLoop(VoidDelegate fun, Owner owner, float period, float startDelay);
    static void Static_RunFunctionLoopCallBack(VoidDelegate fun, Owner owner, int calls, float period, float startDelay,
                                               VoidDelegate last);
    // This form repeats for ever: `cycle` and `last` are not used.
    static void Static_RunFunctionLoopCallBack(VoidDelegate fun, Owner owner, float cycle, float period,
                                               float startDelay, VoidDelegate last);
    static void Static_RunFunctionLoopCallBackParameter(VoidDelegate fun, Owner owner, int calls, float period,
                                                        float startDelay, ObjectDelegate last, std::any parameter);
    static void Static_RemoveRunFunctionLoop(const VoidDelegate& fun);

    // Repeats with the indexes from 0; without a period they all run at once.
    static void Static_RunFunctionLoopCallBackIndex(IntDelegate fun, Owner owner, int calls, float period,
                                                    float startDelay, VoidDelegate last, bool unscaled);
    static void Static_RemoveFunctionLoopCallBackIndex(const IntDelegate& fun);

    // A call in each of the next `count` frames, or `kForEver`. The second form leaves an equal callback as it is.
    static void Static_RunFunctionLoopUpdate(VoidDelegate fun, Owner owner, float count);
    static void Static_RunFunctionLoopUpdate2(VoidDelegate fun, Owner owner, float count);
    static void Static_RemoveRunFunctionLoopUpdate(const VoidDelegate& fun);
    static bool Static_IsRunFunctionLoopUpdate(const VoidDelegate& fun);

    // A value tween hands `fun` the value of each frame, a delta tween each frame's change of progress. Removing one
    // skips its `endFun`, and misses one that still waits for its delay.
    static void static_ProgressFunction(FloatDelegate fun, VoidDelegate endFun, Owner owner, float startValue,
                                        float endValue, float dur, float delay = 0, Easing curve = {},
                                        bool isLoop = false, bool isIgnoreTime = false);
    static void Static_RemoveProgressFunction(const FloatDelegate& fun);
    static void static_DeltaFunction(FloatDelegate fun, VoidDelegate endFun, Owner owner, float dur, float delay = 0,
                                     Easing curve = {}, bool isLoop = false, bool isIgnoreTime = false);
    static void Static_RemoveDeltaFunction(const FloatDelegate& fun);

    // Calls at once, then ignores an equal callback for so much scaled time.
    static void Static_CoolDownFun(VoidDelegate fun, float seconds);
    // Of all the callbacks given in one frame only the latest runs, a fixed step later.
    static void Static_FrameFun(VoidDelegate fun, Owner owner);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    struct LoopFunction;
    struct InfiniteDelayFunction;
    struct ProgressFunction;
    // Entries are shared, so that one which replaces or removes itself survives its own call.
    template <class Entry>
    using Table = OrderedMap<DelegateId, std::shared_ptr<Entry>>;

    Task<> RunFunctionForSeconds2(VoidDelegate fun, Owner owner, float seconds);
    Task<> RunFunctionForFixed2(VoidDelegate fun, Owner owner, int steps);
    Task<> CoolDown2(VoidDelegate fun, float seconds);
    static void startTween(Table<ProgressFunction> DelayFunction::*table, ProgressFunction tween, float delay);

    // The pass, in delay_function_pass.cpp.
    void runRepeats(Table<LoopFunction>& table);
    void runPerFrameCalls();
    void runUnscaledOneShots();
    void runAbsoluteOneShots();
    void runValueTweens();
    void runDeltaTweens();

    std::vector<VoidDelegate> m_funList;  // cooling down
    Table<LoopFunction> m_LoopFun;
    Table<LoopFunction> m_LoopFunUpdate;
    Table<LoopFunction> m_LoopFunUnscaledTime;
    Table<LoopFunction> m_LoopFunIndex;
    Table<InfiniteDelayFunction> m_InfiniteDelayFunction;
    Table<ProgressFunction> m_ProgressFunction;
    Table<ProgressFunction> m_DeltaFunction;
    VoidDelegate frameFun;
    int frameCount = -1;
};

}  // namespace game
