// Tasks that ask about the buffs that units have, or change them.

#include "engine/behavior/event_conditional.h"
#include "skills/tasks/task_bases.h"

namespace game::behaviors {
namespace {

// Fails for a missing or dead enemy.
class EnemyBuffCondition : public TreeConditional {
    SharedEnemy Enemy{this, "Enemy"};

    // Called by `tick` only after the enemy was found alive, so an implementation gets a real buff
    // set and needs no test of its own.
    virtual bool holds(const EnemyBuffSet& buffs) const = 0;
    // The order inside the `&&` matters: `Enemy->BuffSet()` follows the handle, so the living test
    // has to come first.
    TaskStatus tick() override { return successIf(isAlive(*Enemy) && holds(Enemy->BuffSet())); }
};

class HasBuffType final : public EnemyBuffCondition {
    Setting<EnemyBuffType> Type{this, "Type"};

    // The `false` fills the parameter that EnemiesOperationByBuffType feeds from
    // `CompriseCooldown`, so this test leaves that option off.
    bool holds(const EnemyBuffSet& buffs) const override { return buffs.HasBuffType(*Type, false); }
};

class HasBuffDistinctByID final : public EnemyBuffCondition {
    SharedInt BuffID{this, "BuffID"};

    bool holds(const EnemyBuffSet& buffs) const override { return buffs.HasBuffDistinctById(*BuffID, false); }
};

// "Except": any buff but that type.
class HasBuffButExpectType final : public EnemyBuffCondition {
    Setting<EnemyBuffType> Type{this, "Type"};

    bool holds(const EnemyBuffSet& buffs) const override { return buffs.HasBuffButExceptType(*Type); }
};

class HeroHasBuffType final : public HeroConditional {
    SharedHero Hero{this, "Hero"};
    Setting<HeroBuffType> Type{this, "Type"};

    TaskStatus tick() override {
        // An empty `Hero` input falls back to the tree's own hero. That one can be missing too,
        // hence the second test below, which turns it into Failure.
        const auto& hero = *Hero ? *Hero : _hero;
        return successIf(hero && hero->BuffSet().HasBuffType(*Type));
    }
};

class CheckEnemyHasBuffs final : public EnemyConditional {
    // `All` asks that all of them are absent.
    enum class CheckType { One, All };
    // When set, the tree's own enemy is asked and `Enemy` is ignored.
    SharedBool Self{this, "Self"};
    SharedEnemy Enemy{this, "Enemy"};
    SharedEnemyBuffTypeList BuffTypes{this, "BuffTypes"};
    Setting<CheckType> Type{this, "Type"};

    TaskStatus tick() override {
        const auto& enemy = *Self ? _enemy : *Enemy;
        if (!isAlive(enemy)) return Failure;
        const auto present = [&](EnemyBuffType type) { return enemy->BuffSet().HasBuffType(type, false); };
        // One comparison serves both modes. With `One`, a single listed type that is present gives
        // true == true, Success. With `All`, the same enemy gives true == false, Failure, and only
        // an enemy with none of the types gives false == false, Success. An empty list therefore
        // fails `One` and passes `All`.
        return successIf(std::ranges::any_of(**BuffTypes, present) == (*Type == CheckType::One));
    }
};

// Keeps the enemies that have the type, or those that don't.
class EnemiesOperationByBuffType final : public TreeAction {
    enum class Operation { Inclusive, Exclusive };
    SharedEnemyList Enemies{this, "Enemies"};
    Setting<EnemyBuffType> BuffType{this, "BuffType"};
    SharedBool CompriseCooldown{this, "CompriseCooldown"};
    Setting<Operation> OperationType{this, "OperationType"};

    TaskStatus tick() override {
        const bool dropThoseWithIt = *OperationType == Operation::Exclusive;
        // Shortens the list that the variable holds, in place, so whatever reads that variable
        // later sees the filtered list. Copy it first if the full list is still needed.
        std::erase_if(**Enemies, [&](const Handle<Enemy>& enemy) {
            // An enemy goes when "has the type" equals `dropThoseWithIt`. For `Inclusive` that is
            // false, so those without the buff are erased; for `Exclusive` it is true, so those
            // with it are. Empty handles fail the first test and stay in the list.
            return enemy && enemy->BuffSet().HasBuffType(*BuffType, *CompriseCooldown) == dropThoseWithIt;
        });
        return Success;
    }
};

// Changes the unfinished buffs of a type on `Enemy`, or without one on `Enemies`.
class ChangeEnemyBuffs : public HeroAction {
    SharedEnemy Enemy{this, "Enemy"};
    SharedEnemyList Enemies{this, "Enemies"};
    Setting<EnemyBuffType> BuffType{this, "BuffType"};

    // Run once for each buff that `Foreach` visits; subclasses supply only this step and leave the
    // choice of enemies to `tick`.
    virtual void change(EnemyBuffBase& buff) = 0;
    TaskStatus tick() override {
        // A set `Enemy` wins and the list is not looked at. Both branches yield a vector by value,
        // so the loop walks a copy, and `Enemies` may change during the walk without upsetting it.
        for (const auto& enemy : *Enemy ? std::vector{*Enemy} : **Enemies) {
            // Binding the base's method still reaches the subclass's `change`, since a call
            // through a pointer to a virtual member is dispatched as usual.
            if (enemy) enemy->BuffSet().Foreach(*BuffType, std::bind_front(&ChangeEnemyBuffs::change, this), false);
        }
        return Success;
    }
};

class ModifyBuffDuration final : public ChangeEnemyBuffs {
    SharedFloat Duration{this, "Duration"};

    void change(EnemyBuffBase& buff) override {
        // Below 0 a timed buff would become a permanent one.
        const float changed = buff.Duration() + *Duration;
        // A timed buff stops at 0: with 2 left and a change of -5, the sum is -3 and 0 is stored.
        // The test reads the old duration, not the sum, because only that tells which kind of buff
        // it was.
        buff.setDuration(buff.Duration() >= 0 ? std::max(changed, 0.0f) : changed);
    }
};

class RefreshBuffDuration final : public ChangeEnemyBuffs {
    void change(EnemyBuffBase& buff) override { buff.RefreshTimer(); }
};

class RemoveHeroBuff final : public HeroAction {
    SharedHero Hero{this, "Hero"};
    SharedHeroList Heros{this, "Heros"};  // not read
    Setting<HeroBuffType> BuffType{this, "BuffType"};

    TaskStatus tick() override {
        const auto& hero = *Hero ? *Hero : _hero;
        if (!hero) return Failure;
        // The outcome is not looked at: the task succeeds even if the hero had no such buff.
        hero->BuffSet().RemoveBuff(*BuffType);
        return Success;
    }
};

class OnEnemyDeadWithBuff final : public EventConditional<HeroConditional> {
    static constexpr std::string_view EventName = EnemyBuffSet::kDeadEventName;
    Setting<EnemyBuffType> BuffType{this, "BuffType"};
    // Narrows the match to buffs that the tree's own hero has cast.
    Setting<bool> SelfCast{this, "SelfCast"};
    SharedVector2 OutputPosition2{this, "OutputPosition2"};
    SharedVector3 OutputPosition3{this, "OutputPosition3"};

    std::string eventToHear() const override { return std::string(EventName); }
    // The event carries the dead enemy's buff list first and a position second. `std::any_cast`
    // throws if the sender packs other types, so both sides must agree on them. The list is read
    // by reference, without a copy.
    bool accept(const TreeEvent& event) override {
        const auto wanted = [this](const EnemyBuffBase* buff) {
            // `_hero` is tested before the comparison, as otherwise a buff with no caster would
            // match a tree with no hero.
            return buff->BuffType == *BuffType && (!*SelfCast || (_hero && buff->CastHero == _hero));
        };
        // Rejected events return here, before the outputs are written, so these keep the position
        // of the last accepted death.
        if (std::ranges::none_of(std::any_cast<const EnemyBuffSet::BuffList&>(event[0]), wanted)) return false;
        OutputPosition3 = std::any_cast<Vec3>(event[1]);
        OutputPosition2 = *OutputPosition3;
        return true;
    }
};

}  // namespace

// The task classes sit in an unnamed namespace and can't be named from another source file, so a
// new one has to be added to this list. The bases EnemyBuffCondition and ChangeEnemyBuffs are left
// out because they are abstract.
void registerBuffQueries() {
    registerTasks<HasBuffType, HasBuffDistinctByID, HasBuffButExpectType, HeroHasBuffType, CheckEnemyHasBuffs,
                  EnemiesOperationByBuffType, ModifyBuffDuration, RefreshBuffDuration, RemoveHeroBuff,
                  OnEnemyDeadWithBuff>();
}

}  // namespace game::behaviors
