// A buff is a timed effect on a unit. Buffs are pooled plain objects: their hooks are called by their unit's buff set,
// never by the engine.
//
//   OnEnable    handed out by the pool, before it has data or an owner
//   OnAdded     applied to its owner
//   OnUpdate    every unpaused frame
//   MergeData   applied again by the same caster
//   OnRemoved   on its way back to the pool, still with its owner
#pragma once

#include <compare>

#include "core/prelude.h"
#include "skills/pool/object_pool.h"

namespace game {

// A unit has at most one buff for each key.
struct BuffKey {
    int casterID = 0;
    int distinctID = 0;

    auto operator<=>(const BuffKey&) const = default;
};

class Buff : public IReusable, public Trackable {
public:
    void OnActive() override {
        _timer = 0;
        OnEnable();
    }
    void OnRecycle() override { Clear(); }
    void Destroy() override { Clear(); }

    // In seconds. A negative one never runs out.
    virtual float Duration() const = 0;
    virtual void setDuration(float seconds) = 0;
    virtual void Clear() = 0;
    virtual void ApplyDisplay() {}
    virtual void OnEnable() {}
    virtual void OnAdded() {}
    virtual void OnRemoved() {}
    virtual void OnUpdate(float /*deltaTime*/) {}

    void Update(float deltaTime) {
        _timer += deltaTime;
        OnUpdate(deltaTime);
    }
    BuffKey key() const { return {CasterID, DistinctID}; }

    int CasterID = 0;
    int DistinctID = 0;

protected:
    bool timeIsUp() const { return Duration() >= 0 && _timer >= Duration(); }

    float _timer = 0;
};

template <class Unit>
class BuffOn : public Buff {
public:
    void ApplyOn(const Handle<Unit>& owner) {
        if (Owner == owner) return;
        Owner = owner;
        ApplyDisplay();
        OnAdded();
    }

    Handle<Unit> Owner;
};

// Base of a kind of buff, whose numbers are one record with a `Duration`.
template <class Base, class Record>
class BuffWithData : public Base {
public:
    using Data = Record;

    template <class... Basics>
    void Init(const Data& buffData, const Basics&... basics) {
        _buffData = buffData;
        this->InitBasic(basics...);
    }
    const Data& BuffData() const { return _buffData; }
    virtual void MergeData(const Data& otherData) = 0;

    float Duration() const final { return _buffData.Duration; }
    void setDuration(float seconds) final { _buffData.Duration = seconds; }

protected:
    Data _buffData;
};

}  // namespace game
