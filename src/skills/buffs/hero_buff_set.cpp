/*
 * Applies, steps and removes the buffs of one hero, leaving removal to the end of each pass.
 */
#include "skills/buffs/hero_buff_set.h"

#include "skills/units/hero.h"

namespace game {

void HeroBuffSet::apply(std::unique_ptr<HeroBuffBase> buff, HeroBuffType buffType) {
    buff->BuffType = buffType;
    store(std::move(buff)).ApplyOn(_owner);
}

void HeroBuffSet::Update(float deltaTime) {
    stepping_.clear();
    for (const auto& buff : _buffs) {
        if (buff) stepping_.push_back(buff->key());
    }
    for (const BuffKey key : stepping_) {
        // Looked up afresh by key, since an earlier buff's step may have emptied the set.
        HeroBuffBase* buff = buffAt(key);
        if (!buff) continue;
        buff->Update(deltaTime);
        if (buff->Ended()) _endedBuffs.push_back(key);
    }
    recycleEnded();
}

bool HeroBuffSet::HasBuffType(HeroBuffType buffType) const {
    return findBuff([buffType](const HeroBuffBase& buff) { return buff.BuffType == buffType; });
}

void HeroBuffSet::RemoveBuff(HeroBuffType buffType) {
    for (const auto& buff : _buffs) {
        // Only marks the buff, so the slots stay as they are and this can be called during a pass.
        if (buff && buff->BuffType == buffType) buff->SetEnded();
    }
}

void HeroBuffSet::Clear() {
    // Goes first, because leaving attribute buffs still change the sums.
    recycleAll();
    _buffAttributes.clear();
}

}  // namespace game
