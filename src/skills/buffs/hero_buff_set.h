// The buffs of one hero.
#pragma once

#include "skills/buffs/buff_set.h"
#include "skills/buffs/hero_buff_base.h"

namespace game {

class HeroBuffSet : public BuffSetOf<HeroBuffBase, HeroAttributeField> {
public:
    explicit HeroBuffSet(Hero& owner) : _owner(owner) {}

    // Adds or merges; does nothing when the key holds another kind.
    template <class TBuff>
    void AddBuff(const typename TBuff::Data& buffData, const HeroBuffDisplayData& displayData,
                 const Handle<IHeroBuffProvider>& caster, int distinctID, HeroBuffType buffType) {
        HeroBuffBase* held = buffAt(GetBuffKey(caster->GetHeroBuffCasterID(), distinctID));
        if (auto* same = dynamic_cast<TBuff*>(held)) {
            same->MergeData(buffData);
            same->RefreshTimer();
        }
        if (held) return;
        auto buff = PoolSet().Get<TBuff>();
        buff->Init(buffData, displayData, caster, distinctID);
        apply(std::move(buff), buffType);
    }

    // A buff's step may change the set; what it adds is first stepped in the next pass.
    void Update(float deltaTime);
    // Ended buffs count until the next pass takes them away.
    bool HasBuffType(HeroBuffType buffType) const;
    void RemoveBuff(HeroBuffType buffType);
    void Clear();

private:
    void apply(std::unique_ptr<HeroBuffBase> buff, HeroBuffType buffType);

    Hero& _owner;
    std::vector<BuffKey> stepping_;
};

}  // namespace game
