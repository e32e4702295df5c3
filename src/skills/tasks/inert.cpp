// Tasks that tree files may name, with all their fields, but that have nothing to work on: the framework has no board,
// town, spawner or skill values of its own. Each gives a fixed answer, and writes at most a zero.

#include "skills/tasks/task_bases.h"

namespace game::behaviors {
namespace {

// Keeps what its base does on waking, but answers the same on each tick. With HeroAction as Base
// the hero is still looked up, yet a missing one doesn't lead to failure, because the answer is
// fixed at compile time.
template <class Base = TreeAction, TaskStatus Answer = TaskStatus::Success>
class Inert : public Base {
    // Touches no field, so a variable bound to an output keeps its earlier value even after
    // Success.
    TaskStatus tick() override { return Answer; }
};

template <class Base>
using Failing = Inert<Base, TaskStatus::Failure>;

// -- Finders

template <class Base>
class FindHerosInArea : public Inert<Base> {
    SharedHeroList Heros{this, "Heros"};
    SharedVector2Int RectangleSize{this, "RectangleSize"};
    Setting<bool> IsContainCenter{this, "IsContainCenter"};
    Setting<ListRef<int>> ExcludeHeroIds{this, "ExcludeHeroIds"};
};

// The three rectangle finders share these fields and differ in the unit their base looks up on
// waking: an enemy, none, or a hero.
class EnemyFindHeroInRectangle final : public FindHerosInArea<EnemyAction> {};
class FireOutFindHeroInRectangle final : public FindHerosInArea<TreeAction> {};
class FindHeroInRectangle final : public FindHerosInArea<HeroAction> {};
class FindHeroInCross final : public FindHerosInArea<HeroAction> {};
class FindTargetHeroInSquare final : public Inert<HeroAction> {};

// Holds the fields common to the two finders below, which add just their own output. It is not
// registered itself.
class FindHerosById : public Inert<HeroAction> {
    Setting<ListRef<int>> IncludeHeroIds{this, "IncludeHeroIds"};
    Setting<ListRef<int>> ExcludeHeroIds{this, "ExcludeHeroIds"};
    SharedInt ListCount{this, "ListCount"};
};

class FindHeroInGlobal final : public FindHerosById {
    SharedHeroList Heros{this, "Heros"};
};

class FindHeroPositionsInGlobal final : public FindHerosById {
    SharedVector2List HeroVector2List{this, "HeroVector2List"};
};

class FindHeroAll final : public Inert<EnemyAction> {
    SharedHeroList OutputHeros{this, "OutputHeros"};
    SharedInt MinGrade{this, "MinGrade"};
};

class FindHeroRandom final : public Inert<EnemyAction> {
    SharedHeroList Heros{this, "Heros"};
    SharedInt Count{this, "Count"};
    SharedInt MinGrade{this, "MinGrade"};
    SharedHero FirstHero{this, "FirstHero"};
};

// Until has no effect: the first tick already answers Success and never Running.
class FindRandomTileSlot final : public Inert<EnemyAction> {
    SharedBool SelfCenter{this, "SelfCenter"};
    SharedBool Until{this, "Until"};
    SharedVector2 Center{this, "Center"};
    SharedVector2 Range{this, "Range"};
    SharedVector2Int Result{this, "Result"};
};

// Fails even when NullReturnSelf is set, so OutputEnemy doesn't receive the enemy that
// ElementAction found on waking.
class FindAnotherEnemy final : public Failing<ElementAction> {
    SharedBool IsBoss{this, "IsBoss"};
    SharedBool NullReturnSelf{this, "NullReturnSelf"};
    SharedEnemy OutputEnemy{this, "OutputEnemy"};
};

// -- Getters

template <class Base>
class SkillFieldGetter : public Base {
    SharedSkillField FieldID{this, "FieldID"};
    SharedFloat FloatValue{this, "FloatValue"};
    Setting<bool> IsIntValue{this, "IsIntValue"};
    SharedInt IntValue{this, "IntValue"};

    // Writes to one output only: with IsIntValue true, IntValue becomes 0 and FloatValue keeps its
    // value, and with false the reverse. The zero replaces any result of an earlier run. FieldID
    // isn't read, and a missing hero doesn't matter.
    TaskStatus tick() override {
        if (*IsIntValue) {
            IntValue = 0;
        } else {
            FloatValue = 0;
        }
        return TaskStatus::Success;
    }
};

class GetSkillField final : public SkillFieldGetter<HeroAction> {};

// Takes TreeAction as base, so no hero is looked up on waking, and HeroID has no influence on the
// zero that is written.
class GetTargetHeroSkillField final : public SkillFieldGetter<TreeAction> {
    SharedInt HeroID{this, "HeroID"};
};

class GetTargetHeroAttackDamage final : public Inert<> {
    enum class AttackDamageType { MinDamage, MaxDamage };
    SharedInt TargetHeroId{this, "TargetHeroId"};
    Setting<AttackDamageType> DamageType{this, "DamageType"};
    SharedFloat InputDamageCoefficient{this, "InputDamageCoefficient"};
    SharedFloat StoreHeroDamage{this, "StoreHeroDamage"};
    SharedHero StoreHero{this, "StoreHero"};
};

// Unlike the skill field getters this writes no zero: Left, Right, Up and Down keep what they held
// although the task succeeds.
class GetBoardBorder final : public Inert<> {
    SharedFloat Left{this, "Left"};
    SharedFloat Right{this, "Right"};
    SharedFloat Up{this, "Up"};
    SharedFloat Down{this, "Down"};
};

class GetTileSlotPosition final : public Inert<> {
    SharedVector2Int Index{this, "Index"};
    SharedVector2 OutputVector2{this, "OutputVector2"};
    SharedVector3 OutputVector3{this, "OutputVector3"};
};

class GetAroundTileSlots final : public Inert<> {
    SharedVector2Int CenterIndex{this, "CenterIndex"};
    SharedVector2Int Range{this, "Range"};
    SharedVector2IntList Result{this, "Result"};
};

class GetTime final : public Inert<> {
    SharedFloat Time{this, "Time"};
};

// -- Actions

class EnemySummonAction final : public Inert<EnemyAction> {
    SharedInt SummonId{this, "SummonId"};
    SharedInt SummonCount{this, "SummonCount"};
    SharedFloat SummonXPosition{this, "SummonXPosition"};
    SharedFloat SummonYPosition{this, "SummonYPosition"};
    SharedBool UseIndex{this, "UseIndex"};
    SharedVector2IntList SummonListIndex{this, "SummonListIndex"};
};

class RemoveHero final : public Inert<> {
    SharedHero TargetHero{this, "TargetHero"};
    SharedVector2Int TargetIndex{this, "TargetIndex"};
};

// Succeeds without creating anything, so OutputBulletGameObject and StoreFireOut get no new
// object, and a tree that uses them next finds their earlier content.
class ShootBullet final : public Inert<ElementAction> {
    SharedGameObject FireOutPrefab{this, "FireOutPrefab"};
    SharedAf FireOutPrefabAf{this, "FireOutPrefabAf"};
    SharedVector2 Velocity{this, "Velocity"};
    SharedGameObject OutputBulletGameObject{this, "OutputBulletGameObject"};
    SharedBool EnableRotation{this, "EnableRotation", true};
    SharedBool OverrideInitialRotation{this, "OverrideInitialRotation"};
    SharedFloat InitialRotation{this, "InitialRotation"};
    SharedVector2 OffsetVector{this, "OffsetVector"};
    SharedBool UseOriginalPosition{this, "UseOriginalPosition"};
    SharedVector2 OriginalPosition{this, "OriginalPosition"};
    SharedFloat ScaleX{this, "ScaleX", 1};
    SharedFloat ScaleY{this, "ScaleY", 1};
    SharedFireOut StoreFireOut{this, "StoreFireOut"};
    SharedAf fireAf{this, "fireAf"};
};

// Fails where ShootBullet succeeds, so a sequence that holds it stops at this step.
class ShootMoveAroundBullet final : public Failing<HeroAction> {
    SharedGameObject FireOutPrefab{this, "FireOutPrefab"};
    SharedGameObject OutputBulletGameObject{this, "OutputBulletGameObject"};
    SharedFloat AngularSpeed{this, "AngularSpeed"};
    SharedFloat Radius{this, "Radius"};
    SharedFloat RadiusVarietySpeed{this, "RadiusVarietySpeed"};
    SharedFloat StartAngle{this, "StartAngle"};
    SharedFloat Duration{this, "Duration"};
};

class TowerHeal final : public Inert<> {
    SharedInt Hp{this, "Hp"};
};

class PlaySkeletonAnimation final : public Inert<EnemyAction> {
    SharedString AnimationName{this, "AnimationName"};
    SharedBool Loop{this, "Loop"};
};

class RemoveScriptEnemySummon final : public Failing<ElementAction> {};
class HeroStartFight final : public Inert<HeroAction> {};
class HeroStopFight final : public Inert<HeroAction> {};

// -- Conditions

class CheckHeroInBorder final : public TreeConditional {
    enum class CheckType { XAxis, YAxis };
    SharedGameObject targetGameObject{this, "targetGameObject"};
    Setting<CheckType> type{this, "type"};
    // The string is the name that tree files use, so its spelling can't be changed here alone.
    SharedFloat reslut{this, "reslut"};

    // Clears the output before failing, so that no value from an earlier write survives. Neither
    // the object nor the axis is looked at.
    TaskStatus tick() override {
        reslut = 0;
        return Failure;
    }
    // Resets the two inputs only. reslut needs no reset for the next tick, which overwrites it
    // anyway.
    void onReset() override { resetFields(targetGameObject, type); }
};

// These two wait for the kill count to rise and for the town's hit points to fall. Neither ever changes here.
class OnKilledAnEnemy final : public Failing<TreeConditional> {};

// Has its own tick rather than using Failing, since that would leave OutPutDeltaHp unwritten.
class OnTowerBeAttacked final : public TreeConditional {
    SharedInt OutPutDeltaHp{this, "OutPutDeltaHp"};

    // A change of 0 fits the Failure: the condition isn't met, and a tree that reads the variable
    // all the same gets no stale number.
    TaskStatus tick() override {
        OutPutDeltaHp = 0;
        return Failure;
    }
};

}  // namespace

// The classes above sit in an unnamed namespace, so other files can't name them and a new task
// must be added to this list. FindHerosInArea, FindHerosById and SkillFieldGetter are left out,
// being bases only.
void registerInertTasks() {
    registerTasks<EnemyFindHeroInRectangle, FireOutFindHeroInRectangle, FindHeroInRectangle, FindHeroInCross,
                  FindTargetHeroInSquare, FindHeroInGlobal, FindHeroPositionsInGlobal, FindHeroAll, FindHeroRandom,
                  FindRandomTileSlot, FindAnotherEnemy, GetSkillField, GetTargetHeroSkillField,
                  GetTargetHeroAttackDamage, GetBoardBorder, GetTileSlotPosition, GetAroundTileSlots, GetTime,
                  EnemySummonAction, RemoveHero, ShootBullet, ShootMoveAroundBullet, TowerHeal, PlaySkeletonAnimation,
                  RemoveScriptEnemySummon, HeroStartFight, HeroStopFight, CheckHeroInBorder, OnKilledAnEnemy,
                  OnTowerBeAttacked>();
}

}  // namespace game::behaviors
