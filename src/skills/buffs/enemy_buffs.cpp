/*
 * Carries out the enemy buffs: ticking damage and its boost, fear, a shield and a mark for chosen
 * heroes. OnAdded and OnRemoved do and undo what a buff does to its enemy, OnUpdate drives what
 * happens over time, and MergeData settles what a repeated cast changes. The boost works through
 * other buffs on the same enemy: it raises their total damage and remembers each extra so that it
 * can take it back.
 */
#include "skills/buffs/enemy_buffs.h"

#include "config/skill_tables.h"
#include "skills/motion/enemy_random_move.h"

namespace game {

// -- Damage over time

void EnemyDotBuff::OnEnable() {
    _damageTimer = 0;
    _superpositionCount = 0;
}

bool EnemyDotBuff::tickIsDue(float deltaTime) {
    _damageTimer += deltaTime;
    if (_damageTimer < _buffData.Interval) return false;
    // Keeps the remainder, so ticks do not drift: with an interval of 0.5 and frames of 0.3, the
    // second frame ticks at 0.6 and leaves 0.1.
    _damageTimer -= _buffData.Interval;
    return true;
}

void EnemyDotBuff::hurt(int damage) {
    Owner->Damage(damage, 1, Config->DamageColor, CastHero, DamageShowType::Normal);
}

void EnemyDotBuff::OnUpdate(float deltaTime) {
    // Without a length there is nothing to spread the damage over.
    if (!tickIsDue(deltaTime) || _buffData.Duration <= 0 || _buffData.Interval <= 0) return;
    // A total of 10 over 3 seconds with an interval of 1 gives 3.33, so each tick deals 4. The
    // total is read anew on every tick, so a stack or a boost counts from the next one.
    hurt(ceilToInt(_buffData.TotalDamage / (_buffData.Duration / _buffData.Interval)));
}

void EnemyDotBuff::MergeData(const DotData& other) {
    if (other.MaxSuperpositionCount <= 0) {
        if (_buffData.GetDPS() < other.GetDPS()) _buffData = other;
        return;
    }
    // The first cast is not counted: with a limit of 3, a total of 100 and 20 per stack, three
    // merges raise the total to 160 and later ones change no data.
    if (_superpositionCount >= other.MaxSuperpositionCount) return;
    ++_superpositionCount;
    const int total = _buffData.TotalDamage + other.SuperpositionDamage;
    _buffData = other;
    _buffData.TotalDamage = total;
}

void EnemyAlwaysDotBuff::OnUpdate(float deltaTime) {
    if (tickIsDue(deltaTime)) hurt(TotalDamage());
}

// -- Its boost

void EnemyBoostDotBuff::OnAdded() {
    const auto boost = [this](EnemyBuffBase& buff) {
        if (auto* dot = dynamic_cast<EnemyDotBuff*>(&buff)) ChangeAttribute(*dot);
    };
    Owner->BuffSet().Foreach(boost, false);
}

// Gives a buff its extra once, so the rescan in MergeData reaches only newcomers. Buffs by the
// same attacker are skipped, but if either caster is missing the boost applies. The extra is
// stored because it cannot be worked out again later: 0.2 of 150 is 30, but 0.2 of the raised 180
// is 36.
void EnemyBoostDotBuff::ChangeAttribute(EnemyDotBuff& buff) {
    const auto isIt = [&](const Boosted& boosted) { return boosted.stillThere() && boosted.buff.get() == &buff; };
    if (std::ranges::any_of(_cacheEnemyBuff, isIt)) return;
    if (CastHero && buff.CastHero && CastHero->AttackerID() == buff.CastHero->AttackerID()) return;
    const int extra = roundToInt(_buffData.Boost * buff.TotalDamage());
    buff.ChangeTotalDamage(extra);
    _cacheEnemyBuff.push_back({buff, buff.generation(), extra});
}

void EnemyBoostDotBuff::OnRemoved() {
    for (const Boosted& boosted : _cacheEnemyBuff) {
        if (boosted.stillThere()) boosted.buff->ChangeTotalDamage(-boosted.extra);
    }
    // A pool that throws the idle buff away calls this once more.
    _cacheEnemyBuff.clear();
}

void EnemyBoostDotBuff::MergeData(const BoostDotData& other) {
    _buffData = other;
    OnAdded();
}

// -- Fear

void EnemyDreadBuff::OnAdded() {
    GameObject& object = Owner->gameObject();
    Vec2 from{0};
    // Fear on top of fear takes over the first walker's starting point, so the enemy does not
    // return to some place it had merely wandered to.
    if (const auto earlier = object.get<EnemyRandomMove>()) {
        from = earlier->FromPosition;
        earlier->destroyNow();
    }
    _randomMove = object.add<EnemyRandomMove>();
    _randomMove->TurnIntervalMin = _buffData.TurnIntervalMin;
    _randomMove->TurnIntervalMax = _buffData.TurnIntervalMax;
    _randomMove->Speed = _buffData.Speed;
    _randomMove->FromPosition = nearlyEqual(from, Vec2(0)) ? Vec2(object.position()) : from;
}

void EnemyDreadBuff::OnRemoved() {
    if (const auto walker = std::exchange(_randomMove, nullptr)) walker->End();
}

// -- Shield

void EnemyShieldBuff::OnUpdate(float) {
    if (_value <= 0) setDuration(0);
}

void EnemyShieldBuff::MergeData(const ShieldData& other) {
    // Restarts the time whatever the row's RefreshTime says. The points are replaced, not added:
    // 80 left and a new 50 make 50.
    _timer = 0;
    _value = other.Value;
}

// -- Mark

bool AssignHeroAttributeBuff::favours(const Handle<IAttacker>& attacker) const {
    const std::vector<int>& heroes = _buffData.Heros;
    // An empty list favours even a missing attacker; a filled one never does.
    return heroes.empty() || (attacker && std::ranges::count(heroes, attacker->AttackerID()) > 0);
}

void AssignHeroAttributeBuff::MergeData(const AssignHeroData& other) {
    // Only a higher value wins, and it brings its own hero list and duration along.
    if (other.Value > _buffData.Value) _buffData = other;
}

}  // namespace game
