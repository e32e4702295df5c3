/*
 * Runs tweens and sequences. The state of each sits in one global list, and a `Tween` is a weak
 * handle whose calls change that state while it is active. Every frame `advanceTweens` adds to the
 * elapsed time, and `moveTo` turns that time into a lap and a progress within it. From these a
 * tween sets its value, while a sequence moves its steps, each by its own local time. Start values
 * and speed-based lengths are fixed once, so settings that feed them must come earlier.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace engine {

// One tween, or one sequence of them. It is posed by its own time, so a sequence poses its steps the same way.
struct detail::TweenState {
    // `at` counts from the start of a lap, without the sequence's delay. `done` matters only to
    // callbacks; a tween keeps track of its own end.
    struct Step {
        float at;
        std::shared_ptr<TweenState> tween;  // none for a callback
        Action<> callback;
        bool done = false;
    };

    // The end of `owner` ends the tween; `target` is only what it is looked up by.
    Life owner, target;
    std::function<Vec4()> get;  // none for a sequence
    std::function<void(const Vec4&)> set;
    Vec4 from{0}, to{0};
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    // `seconds` is the length of one lap. When speed-based it holds the speed until `begin` turns
    // it into a length.
    float seconds = 0, delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Default;
    std::function<float(float)> curve;
    bool relative = false, speedBased = false, unscaled = false, autoKill = true;
    Action<> onStart, onUpdate, onComplete, onKill;

    double elapsed = 0;
    // The lap that a sequence's steps stand in, so that `poseSteps` notices when a new one begins.
    int loop = 0;
    bool endsKnown = false, begun = false, paused = false, completed = false, killed = false, nested = false;

    bool active() const { return !killed && !owner.ended(); }
    // The delay counts once, not in each loop: a delay of 0.5 and three loops of 2 seconds make
    // 6.5.
    float totalSeconds() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : delay + seconds * static_cast<float>(loops);
    }

    // The flag is set before any callback runs, so an `onKill` that kills the tween again returns
    // at once. Steps go first, and nothing is called for an owner that has ended.
    void kill() {
        if (std::exchange(killed, true)) return;
        for (const Step& step : steps) {
            if (step.tween) step.tween->kill();
        }
        if (!owner.ended()) contain("tween", onKill);
    }

    // `begun` and `endsKnown` stay set, so a second run keeps the first run's ends and length and
    // doesn't call `onStart` again.
    void rewind() {
        elapsed = 0;
        loop = 0;
        completed = false;
        rewindSteps();
    }

    void rewindSteps() {
        for (Step& step : steps) {
            step.done = false;
            if (step.tween) step.tween->rewind();
        }
    }

    void readEnds() {
        // Once only, because `from` may have read the ends before `begin` does. A second reading
        // would add the start value to a relative goal twice.
        if (!get || std::exchange(endsKnown, true)) return;
        from = get();
        if (relative) to += from;
    }

    void begin() {
        begun = true;
        readEnds();
        // Needs both ends, so it follows `readEnds`: 10 units at a speed of 4 take 2.5 seconds. A
        // speed of zero gives no length, and the tween ends at once.
        if (speedBased) seconds = seconds > 0 ? glm::length(to - from) / seconds : 0;
        contain("tween", onStart);
    }

    void moveTo(double time) {
        constexpr double kSlack = 1e-5;  // sums of frame times fall just short of round numbers
        if (!active() || completed || time + kSlack < delay) return;
        if (!begun) begin();
        // `onStart` may have killed the tween or ended its owner.
        if (!active()) return;

        const bool finished = time + kSlack >= totalSeconds();
        // With a delay of 1 and three loops of 2 seconds, time 6 gives 2.5 laps: lap 2, halfway.
        // At the finish it is 3 laps, taken as lap 2 at progress 1 and not as the start of a
        // fourth. This branch also keeps a zero length, and the infinite time from `complete`, out
        // of the division.
        const double laps = finished || seconds <= 0 ? std::max(loops, 1) : std::max(time - delay, 0.0) / seconds;
        const int lap = finished || seconds <= 0 ? toInt(laps) - 1 : toInt(laps);
        const auto progress = static_cast<float>(laps - lap);
        if (get) {
            poseValue(lap, progress);
        } else {
            poseSteps(lap, progress);
        }
        if (active()) contain("tween", onUpdate);
        if (!finished || !active()) return;

        completed = true;
        contain("tween", onComplete);
        // `onComplete` may have restarted the tween, which clears `completed` and keeps it alive.
        // A nested one is kept too, since its sequence may rewind it for another lap.
        if (completed && autoKill && !nested) kill();
    }

    void poseValue(int lap, float progress) const {
        // Turned round before easing, so the way back retraces the same curve: 0.25 into lap 1 is
        // posed as 0.75.
        if (loopType == LoopType::Yoyo && lap % 2 == 1) progress = 1 - progress;
        float amount = curve ? curve(progress) : eased(ease, progress);
        // From 10 to 14, halfway through lap 2, the amount is 2.5 with an even ease, and the value
        // is 20.
        if (loopType == LoopType::Incremental) amount += static_cast<float>(lap);
        set(amount == 1 ? to : from + (to - from) * amount);
    }

    void poseSteps(int lap, float progress) {
        // Brings the steps to the end of the old lap before rewinding them, so that a frame that
        // crosses the border doesn't skip the last callbacks or final poses.
        if (lap > loop) {
            runStepsTo(seconds);
            rewindSteps();
            loop = lap;
        }
        // A sequence left on the default ease runs at an even pace, and its steps are shaped by
        // their own eases alone.
        runStepsTo(seconds * (ease == Ease::Default ? progress : eased(ease, progress)));
    }

    void runStepsTo(float time) {
        // Asks `active` before each step, because a callback may kill the sequence halfway through
        // the list.
        for (std::size_t i = 0; i < steps.size() && active(); ++i) {
            Step& step = steps[i];
            if (step.at > time) continue;
            if (step.tween) {
                step.tween->moveTo(time - step.at);
            } else if (!std::exchange(step.done, true)) {
                contain("tween", step.callback);
            }
        }
    }

    void addStep(Step step) {
        // The step's own delay and loops count: put in at 1, with a delay of 0.5 and two loops of
        // 1 second, it stretches the sequence to 3.5.
        seconds = std::max(seconds, step.at + (step.tween ? step.tween->totalSeconds() : 0));
        // Keeps the steps sorted by time; those with equal times stay in the order they were
        // added.
        steps.insert(std::ranges::upper_bound(steps, step.at, {}, &Step::at), std::move(step));
    }
};

namespace {

using State = detail::TweenState;

struct RunningTweens {
    std::vector<std::shared_ptr<State>> all;
};

// The list holds the strong reference, which is why a tween lives on after its handle is dropped.
std::shared_ptr<State> newTween(const Trackable* owner) {
    auto state = std::make_shared<State>();
    if (owner) state->owner = state->target = owner->life();
    return global<RunningTweens>().all.emplace_back(std::move(state));
}

// Collects handles before anything is done to them, since an `onKill` may make new tweens and so
// grow the list. Nested tweens are left out; they are reached through their sequence.
std::vector<Tween> tweensOf(const Trackable* target) {
    std::vector<Tween> found;
    for (const auto& state : global<RunningTweens>().all) {
        if (target && state->target == target->life() && !state->nested) found.emplace_back(state);
    }
    return found;
}

// A tween whose value can't be read or written any more would fail in every frame, so it ends.
void moveOrKill(State& state, double time) {
    if (!contain("tween", [&] { state.moveTo(time); })) state.kill();
}

}  // namespace

template <class Change>
Tween Tween::with(const Change& change) const {
    if (const auto state = state_.lock(); state && state->active()) change(*state);
    return *this;
}

// clang-format off
Tween Tween::ease(Ease ease) const { return with([&](State& s) { s.ease = ease; }); }
Tween Tween::ease(std::function<float(float)> curve) const { return with([&](State& s) { s.curve = curve; }); }
Tween Tween::delay(float seconds) const { return with([&](State& s) { s.delay = seconds; }); }
Tween Tween::relative(bool on) const { return with([&](State& s) { s.relative = on; }); }
Tween Tween::speedBased(bool on) const { return with([&](State& s) { s.speedBased = on; }); }
Tween Tween::unscaled(bool on) const { return with([&](State& s) { s.unscaled = on; }); }
Tween Tween::autoKill(bool on) const { return with([&](State& s) { s.autoKill = on; }); }
Tween Tween::onStart(Action<> callback) const { return with([&](State& s) { s.onStart = callback; }); }
Tween Tween::onUpdate(Action<> callback) const { return with([&](State& s) { s.onUpdate = callback; }); }
Tween Tween::onComplete(Action<> callback) const { return with([&](State& s) { s.onComplete = callback; }); }
Tween Tween::onKill(Action<> callback) const { return with([&](State& s) { s.onKill = callback; }); }
void Tween::play() const { with([](State& s) { s.paused = false; }); }
void Tween::pause() const { with([](State& s) { s.paused = true; }); }
void Tween::kill() const { with([](State& s) { s.kill(); }); }
// clang-format on

Tween Tween::target(const Trackable* identity) const {
    return with([&](State& s) { s.target = identity ? identity->life() : Life(); });
}

Tween Tween::loops(int count, LoopType type) const {
    return with([&](State& s) {
        // A count of zero is taken as one.
        s.loops = count == 0 ? 1 : count;
        s.loopType = type;
    });
}

Tween Tween::from() const {
    return with([](State& s) {
        if (!s.get) fail("a sequence has no value to tween from");
        // With 10 as the present value and 4 given, the ends are 10 and 4, and the swap makes it
        // run from 4 to 10. Setting the value now avoids showing the 10 until the first move.
        s.readEnds();
        std::swap(s.from, s.to);
        s.set(s.from);
    });
}

Tween Tween::insert(float atSeconds, const Tween& tween) const {
    const auto step = tween.state_.lock();
    if (!step) return *this;
    // The sequence works out its length as steps are added, so each must know its own by then.
    if (step->loops < 0 || step->speedBased) fail("a tween in a sequence needs a known length");
    return with([&](State& s) {
        // From here the sequence drives it and keeps it alive, and the next `advanceTweens` drops
        // it from the list. If the sequence is already dead this doesn't run, and the tween goes
        // on alone.
        step->nested = true;
        s.addStep({atSeconds, step});
    });
}

Tween Tween::append(const Tween& tween) const {
    // An interval of zero moves the join mark to the present end, so joining there is appending.
    return appendInterval(0).join(tween);
}

Tween Tween::join(const Tween& tween) const {
    return with([&](State& s) { insert(s.lastAppendedAt, tween); });
}

Tween Tween::appendInterval(float seconds) const {
    // The old end becomes the join mark. In a sequence of 0.5, an interval of 0.2 sets the mark to
    // 0.5 and the end to 0.7; a tween appended next starts at 0.7.
    return with([&](State& s) { s.lastAppendedAt = std::exchange(s.seconds, s.seconds + seconds); });
}

Tween Tween::appendCallback(Action<> callback) const {
    return appendInterval(0).with([&](State& s) { s.addStep({s.seconds, nullptr, callback}); });
}

void Tween::restart() const {
    with([](State& s) {
        s.rewind();
        s.paused = false;
    });
}

void Tween::complete() const {
    with([](State& s) {
        // An endless tween has no end to jump to, so it is left as it is.
        if (s.loops >= 0) moveOrKill(s, std::numeric_limits<double>::infinity());
    });
}

bool Tween::active() const {
    const auto state = state_.lock();
    return state && state->active();
}

bool Tween::playing() const {
    const auto state = state_.lock();
    return state && state->active() && !state->paused && !state->completed;
}

Tween sequence(const Trackable* owner) {
    return Tween(newTween(owner));
}

Tween tweenChannels(const Trackable* owner, std::function<Vec4()> get, std::function<void(const Vec4&)> set,
                    const Vec4& to, float seconds) {
    const auto state = newTween(owner);
    state->get = std::move(get);
    state->set = std::move(set);
    state->to = to;
    // A negative time counts as none.
    state->seconds = std::max(seconds, 0.0f);
    return Tween(state);
}

Tween tweenFloat(const Trackable* owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The getter returns the given start, so nothing is read from the owner.
    return tweenValue(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

// The sum is done in doubles, where the difference of two ints can't overflow. From 0 to 10, a
// fraction of 0.25 gives 2.5, which rounds to 2.
Tween tweenInt(const Trackable* owner, int from, int to, float seconds, std::function<void(int)> set) {
    // Large whole numbers don't fit a float, so the tween runs over the fraction of the way.
    return tweenFloat(owner, 0, 1, seconds, [from, to, set = std::move(set)](float fraction) {
        set(toInt(std::nearbyint(from + (static_cast<double>(to) - from) * fraction)));
    });
}

void killTweens(const Trackable* target) {
    for (const Tween& tween : tweensOf(target)) tween.kill();
}

void pauseTweens(const Trackable* target) {
    for (const Tween& tween : tweensOf(target)) tween.pause();
}

void playTweens(const Trackable* target) {
    for (const Tween& tween : tweensOf(target)) tween.play();
}

bool isTweening(const Trackable* target) {
    return std::ranges::any_of(tweensOf(target), &Tween::playing);
}

void advanceTweens() {
    auto& all = global<RunningTweens>().all;
    // Tweens that callbacks make during this pass first move in the next one.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        // Refers to the state itself and not to its slot, because callbacks may grow the list and
        // move the slots.
        State& state = *all[i];
        if (state.nested || state.paused || state.completed) continue;
        state.elapsed += state.unscaled ? Time::unscaledDelta() : Time::delta();
        moveOrKill(state, state.elapsed);
    }
    // Removal waits until the pass is over, so the indexes above stay valid. A completed tween
    // that doesn't kill itself remains, ready for a restart.
    std::erase_if(all, [](const auto& state) { return state->nested || !state->active(); });
}

}  // namespace engine
