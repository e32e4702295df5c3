/*
 * Runs the buffs of one enemy from adding to recycling. A new buff gets its effect callbacks, then
 * a slot, and is applied last. Each Update ages the cooldowns, steps the buffs, starts cooldowns
 * for those that ran out and recycles them at the end. The queries walk the same slots and can
 * leave out finished buffs that still wait for removal.
 */
#include "skills/buffs/enemy_buff_set.h"

#include "boot/asset_manager.h"
#include "config/skill_tables.h"
#include "skills/units/behavior_skills.h"
#include "skills/units/enemy.h"
#include "skills/units/hero.h"

namespace game {
namespace {

bool counts(const EnemyBuffBase& buff, bool compriseCooldown) {
    return compriseCooldown || !buff.BuffFinished();
}

}  // namespace

void EnemyBuffSet::apply(std::unique_ptr<EnemyBuffBase> buff, EnemyBuffType buffType) {
    buff->BuffType = buffType;
    buff->CreateEffect = {this, &EnemyBuffSet::AddEffect};
    buff->RemoveEffect = {this, &EnemyBuffSet::RemoveEffect};
    // Stored before it is applied, so code that runs during ApplyOn already finds it in the set.
    store(std::move(buff)).ApplyOn(_owner);
}

void EnemyBuffSet::Update(float deltaTime) {
    // Aged before the buffs are stepped, so a cooldown that starts in this pass keeps its full
    // length until the next one.
    for (auto& [key, secondsLeft] : _buffCDs) secondsLeft -= deltaTime;
    std::erase_if(_buffCDs, [](const auto& cooldown) { return cooldown.second <= 0; });

    _endedBuffs.clear();
    // An index stays good when a step adds a buff and the vector grows; an iterator would not.
    for (std::size_t i = 0; i < _buffs.size(); ++i) {
        EnemyBuffBase* buff = _buffs[i].get();
        if (!buff) continue;
        buff->Update(deltaTime);
        // A lethal tick has handed every buff back to the pool, this one included.
        if (_owner.Dead()) return;
        if (!buff->BuffFinished()) continue;
        _endedBuffs.push_back(buff->key());
        // The cooldown runs from the end of the buff, not from its start. With zero in the row,
        // the key is free again as soon as the buff is recycled.
        if (buff->Config->BuffCooldown != 0) _buffCDs.try_emplace(buff->key(), buff->Config->BuffCooldown);
    }
    recycleEnded();
}

void EnemyBuffSet::forgetLastLife() {
    // Must come before the sums are cleared: a leaving attribute buff takes its value out of its
    // sum, so a value of 0.5 would otherwise leave -0.5 behind for the next life.
    Clear();
    _buffCDs.clear();
    _buffAttributes.clear();
}

// -- Queries

EnemyBuffBase* EnemyBuffSet::GetBuff(EnemyBuffType buffType, bool compriseCooldown) const {
    return findBuff([=](const auto& buff) { return buff.BuffType == buffType && counts(buff, compriseCooldown); });
}

bool EnemyBuffSet::HasBuffType(EnemyBuffType buffType, bool compriseCooldown) const {
    return GetBuff(buffType, compriseCooldown);
}

bool EnemyBuffSet::HasBuffDistinctById(int buffId, bool compriseCooldown) const {
    return findBuff([=](const auto& buff) { return buff.Config->Id == buffId && counts(buff, compriseCooldown); });
}

bool EnemyBuffSet::HasBuffButExceptType(EnemyBuffType buffType) const {
    return findBuff(
        [=](const auto& buff) { return buff.BuffType != buffType && buff.BuffType != EnemyBuffType::None; });
}

void EnemyBuffSet::Foreach(EnemyBuffType buffType, const Visitor& callback, bool compriseCooldown) const {
    const auto ofThatType = [&](EnemyBuffBase& buff) {
        if (buff.BuffType == buffType) callback(buff);
    };
    Foreach(ofThatType, compriseCooldown);
}

void EnemyBuffSet::Foreach(const Visitor& callback, bool compriseCooldown) const {
    for (std::size_t i = 0; i < _buffs.size(); ++i) {
        if (_buffs[i] && counts(*_buffs[i], compriseCooldown)) callback(*_buffs[i]);
    }
}

// -- Death and display

void EnemyBuffSet::SendDeadEvents(const Handle<IAttacker>& killer) const {
    BuffList buffs;
    Foreach([&](EnemyBuffBase& buff) { buffs.push_back(&buff); }, true);
    const TreeEvent event{buffs, _owner.gameObject().position()};
    const auto tell = [&](const IAttacker& attacker) {
        sendToTrees(attacker.Owner().getAll<HeroBehaviorSkill>(), kDeadEventName, event);
    };
    // Without a buff cast by a hero, not even the killer is told. A hero who cast two of the buffs
    // and also made the kill is told four times, each time with the whole list.
    for (const EnemyBuffBase* buff : buffs) {
        if (!buff->CastHero) continue;
        tell(*buff->CastHero);
        if (killer.as<Hero>()) tell(*killer);
    }
}

void EnemyBuffSet::AddEffect(const EnemyBuffConfig& config) {
    const auto shared = _buffEffect.find(config.Id);
    if (shared != _buffEffect.end()) ++shared->second.Count;
}

void EnemyBuffSet::RemoveEffect(const EnemyBuffConfig& config) {
    const auto shared = _buffEffect.find(config.Id);
    // With two users, the first removal leaves a count of 1 and stops here; the second reaches 0,
    // takes the entry out and frees the object.
    if (shared == _buffEffect.end() || --shared->second.Count > 0) return;
    AssetManager::Instance().FreeGameObject(_buffEffect.extract(shared).mapped().Effect);
}

}  // namespace game
