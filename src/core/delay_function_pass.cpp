// The scheduler's pass over its tables, once a frame. A callback that throws ends the pass; the rest waits a frame.
#include "core/delay_function_entries.h"

namespace game {
namespace {

// Removes an entry once its last calls are over, also when one of them throws.
template <class Table>
class Finishing {
public:
    Finishing(Table& table, const DelegateId& key) : table_(table), key_(key) {}
    Finishing(const Finishing&) = delete;
    ~Finishing() { table_.erase(key_); }

private:
    Table& table_;
    const DelegateId& key_;
};

// Visits the entries that the table has now and still has when their turn comes, and drops those without an owner.
template <class Table, class Rule>
void walk(Table& table, Rule rule) {
    for (const DelegateId& key : table.keys()) {
        // Null when an earlier callback in this walk erased the key; after a replacement this is
        // the new entry, which runs in its place.
        const auto entry = table.valueOr(key);
        if (!entry) continue;
        if (entry->m_obj) {
            rule(key, *entry);
        } else {
            table.erase(key);
        }
    }
}

}  // namespace

// Each table lists its keys when its turn comes, so an entry that a callback adds to a later table
// is visited in the same frame.
void DelayFunction::update() {
    runRepeats(m_LoopFun);
    runPerFrameCalls();
    runUnscaledOneShots();
    runAbsoluteOneShots();
    runRepeats(m_LoopFunIndex);
    runValueTweens();
    runDeltaTweens();
}

void DelayFunction::runRepeats(Table<LoopFunction>& table) {
    walk(table, [&](const DelegateId& key, LoopFunction& repeat) {
        repeat.m_index -= frameTime(repeat.isIgnoreTime);
        if (repeat.m_index > 0) return;
        // Adding the period keeps the overshoot: with 0.02 left, a frame of 0.05 and a period of
        // 1, the next call is 0.97 away.
        repeat.m_index += repeat.m_cycle;
        const auto call = [&] { repeat.Intfun ? repeat.Intfun(repeat.LoopIndex++) : repeat.fun(); };
        // With 2 calls left the counter drops to 1 and this is an ordinary call; with 1 left it
        // drops to 0 and the last call follows below.
        if (repeat.m_timer == LoopFunction::kEndless || --repeat.m_timer > 0) return call();
        {
            // This scope removes the entry before the closing callbacks run, so an equal call that
            // they register stays.
            const Finishing finishing(table, key);
            call();
        }
        repeat.m_callback();
        repeat.m_objectCallbacl(repeat.m_parameter);
    });
}

// Unlike in the other tables, an entry without an owner stays.
void DelayFunction::runPerFrameCalls() {
    for (const DelegateId& key : m_LoopFunUpdate.keys()) {
        const auto entry = m_LoopFunUpdate.valueOr(key);
        if (!entry || !entry->m_obj) continue;
        // A count of 2 gives calls in two frames and reaches 0 in the second; the entry goes in
        // the third.
        if (entry->m_cycle == 0) {
            m_LoopFunUpdate.erase(key);
            continue;
        }
        if (entry->m_cycle != kForEver) entry->m_cycle -= 1;
        entry->fun();
    }
}

void DelayFunction::runUnscaledOneShots() {
    walk(m_LoopFunUnscaledTime, [&](const DelegateId& key, LoopFunction& shot) {
        shot.m_cycle -= Time::unscaledDelta();
        if (shot.m_cycle > 0) return;
        const Finishing finishing(m_LoopFunUnscaledTime, key);
        shot.fun();
    });
}

void DelayFunction::runAbsoluteOneShots() {
    walk(m_InfiniteDelayFunction, [&](const DelegateId& key, const InfiniteDelayFunction& shot) {
        if (clockNow(shot.isIgnoreTime) < shot.InvokeTime) return;
        const Finishing finishing(m_InfiniteDelayFunction, key);
        shot.fun();
    });
}

void DelayFunction::runValueTweens() {
    walk(m_ProgressFunction, [&](const DelegateId& key, ProgressFunction& tween) {
        const double now = clockNow(tween.isIgnoreTime);
        if (now >= tween.endtime && !tween.isloop) {
            const Finishing finishing(m_ProgressFunction, key);
            // Without a curve the end value is exact, free of rounding. A curve that ends at 0.5
            // leaves a tween from 0 to 10 at 5.
            tween.fun(tween.isCurve() ? tween.valueAt(1) : tween.value1);
            return tween.endfun();
        }
        if (now >= tween.endtime) {
            // Moving both by one duration keeps the overshoot: a cycle of 2 seconds begun at 0
            // goes on at 2.5 with progress 0.25.
            tween.time += tween.duration;
            tween.endtime += tween.duration;
        }
        tween.fun(tween.valueAt(static_cast<float>(now - tween.time) / tween.duration));
    });
}

void DelayFunction::runDeltaTweens() {
    walk(m_DeltaFunction, [&](const DelegateId& key, ProgressFunction& tween) {
        const auto moveTo = [&](float progress) {
            // Stores the new progress before the call and hands out the eased difference: without
            // a curve, going from 0.25 to 0.75 gives 0.5.
            tween.fun(tween.eased(progress) - tween.eased(std::exchange(tween.Progress, progress)));
        };
        if (clockNow(tween.isIgnoreTime) < tween.endtime) {
            const float reached = tween.Progress + frameTime(tween.isIgnoreTime) / tween.duration;
            moveTo(tween.isloop ? reached : std::min(reached, 1.0f));
        } else if (tween.isloop) {
            tween.endtime += tween.duration;
            // Takes back what this cycle has handed out: without a curve, a progress of 0.75 gives
            // -0.75.
            moveTo(0);
        } else {
            const Finishing finishing(m_DeltaFunction, key);
            // Hands out the remainder, so without a curve the changes add up to 1.
            moveTo(1);
            tween.endfun();
        }
    });
}

}  // namespace game
