// The buffs of one enemy. After a buff has run out, its key may cool down, and is refused meanwhile.
//
// `compriseCooldown` in the queries means: also buffs whose time is up but which have not been removed yet.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "skills/buffs/buff_set.h"
#include "skills/buffs/enemy_buff_base.h"

namespace game {

class EnemyBuffSet : public BuffSetOf<EnemyBuffBase, EnemyAttributeField> {
public:
    // Its arguments are a BuffList, good only during the call, and the enemy's position as a Vec3.
    static constexpr std::string_view kDeadEventName = "EnemyDeadWithBuff";
    using BuffList = std::vector<const EnemyBuffBase*>;
    using Visitor = std::function<void(EnemyBuffBase&)>;

    explicit EnemyBuffSet(Enemy& owner) : _owner(owner) {}

    // True when a buff was added or merged. False while the key cools down, or holds a finished buff or another kind.
    template <class TBuff>
    bool AddBuff(const typename TBuff::Data& buffData, const Handle<IEnemyBuffProvider>& caster,
                 const Row<EnemyBuffConfig>& config, EnemyBuffType buffType) {
        const BuffKey key = GetBuffKey(caster->GetEnemyBuffCasterID(*config), static_cast<int>(buffType));
        if (_buffCDs.contains(key)) return false;
        if (EnemyBuffBase* held = buffAt(key)) {
            auto* same = dynamic_cast<TBuff*>(held);
            if (!same || same->BuffFinished()) return false;
            same->MergeData(buffData);
            same->RefreshTimer();
            return true;
        }
        auto buff = PoolSet().Get<TBuff>();
        buff->Init(buffData, config, caster, key.casterID, key.distinctID);
        apply(std::move(buff), buffType);
        return true;
    }

    void Update(float deltaTime);

    EnemyBuffBase* GetBuff(EnemyBuffType buffType, bool compriseCooldown) const;
    bool HasBuffType(EnemyBuffType buffType, bool compriseCooldown) const;
    bool HasBuffDistinctById(int buffId, bool compriseCooldown) const;
    // Whether it has a buff of any other type but None, finished or not.
    bool HasBuffButExceptType(EnemyBuffType buffType) const;
    // The callback must not add or remove buffs.
    void Foreach(EnemyBuffType buffType, const Visitor& callback, bool compriseCooldown) const;
    void Foreach(const Visitor& callback, bool compriseCooldown) const;

    // For each buff that a hero cast, tells that hero's trees, and then the killer's.
    void SendDeadEvents(const Handle<IAttacker>& killer) const;
    // Starts no cooldowns, and ends none.
    void Clear() { recycleAll(); }
    // For an enemy that comes back from the pool: also drops the cooldowns and what rounding has left of the sums.
    void forgetLastLife();

    // Buffs of one row share one effect object. These count its users; nothing makes such an object so far.
    void AddEffect(const EnemyBuffConfig& config);
    void RemoveEffect(const EnemyBuffConfig& config);

private:
    struct BuffEffect {
        Handle<GameObject> Effect;
        int Count = 0;
    };

    void apply(std::unique_ptr<EnemyBuffBase> buff, EnemyBuffType buffType);

    Enemy& _owner;
    std::map<int, BuffEffect> _buffEffect;  // by row id
    std::map<BuffKey, float> _buffCDs;      // seconds left
};

}  // namespace game
