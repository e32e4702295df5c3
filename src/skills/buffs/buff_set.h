// What the buff sets of enemies and heroes share: the buffs by key, their pools, and the attribute sums.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "skills/buffs/buff.h"

namespace game {

template <class Held, class Field>
class BuffSetOf {
public:
    static BuffKey GetBuffKey(int heroID, int distinctID) { return {heroID, distinctID}; }
    // One for all units of a side.
    static ObjectPoolSet& PoolSet() { return global<Pools>(); }

    // A field's sum is the total of the values of the live attribute buffs.
    void ChangeAttribute(Field field, float value) { _buffAttributes[field] += value; }
    float GetAttribute(Field field) const {
        const auto sum = _buffAttributes.find(field);
        return sum == _buffAttributes.end() ? 0 : sum->second;
    }

    // The first buff that passes the test, or null. The order is that of adding, but a new buff takes the place of
    // the one that left last.
    Held* findBuff(const auto& test) const {
        const auto found = std::ranges::find_if(_buffs, [&](const auto& buff) { return buff && test(*buff); });
        return found == _buffs.end() ? nullptr : found->get();
    }

protected:
    Held* buffAt(BuffKey key) const {
        return findBuff([key](const Held& buff) { return buff.key() == key; });
    }

    Held& store(std::unique_ptr<Held> buff) {
        if (freePlaces_.empty()) return *_buffs.emplace_back(std::move(buff));
        auto& place = _buffs[freePlaces_.back()];
        freePlaces_.pop_back();
        return *(place = std::move(buff));
    }

    // A buff is out of the set by the time it hears that it was removed.
    void recycleEnded() {
        for (std::size_t i = 0; i < _endedBuffs.size(); ++i) {
            const auto isIt = [key = _endedBuffs[i]](const auto& buff) { return buff && buff->key() == key; };
            const auto place = std::ranges::find_if(_buffs, isIt);
            if (place == _buffs.end()) continue;
            freePlaces_.push_back(place - _buffs.begin());
            PoolSet().Recycle(std::move(*place));
        }
        _endedBuffs.clear();
    }

    void recycleAll() {
        for (std::size_t i = 0; i < _buffs.size(); ++i) PoolSet().Recycle(std::move(_buffs[i]));
        _buffs.clear();
        freePlaces_.clear();
        _endedBuffs.clear();
    }

    std::vector<std::unique_ptr<Held>> _buffs;  // with gaps
    std::vector<BuffKey> _endedBuffs;
    std::map<Field, float> _buffAttributes;

private:
    struct Pools : ObjectPoolSet {};

    std::vector<std::size_t> freePlaces_;
};

}  // namespace game
