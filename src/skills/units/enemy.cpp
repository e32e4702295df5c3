/*
 * Carries an enemy through one pooled life. Init takes the config row, the setters give hit points
 * and attack, and a mover places it; then update ticks the buffs, watches for the town line and
 * reports a changed speed rate. Speed, attack and incoming damage are worked out from base values
 * and the buff set when asked for. Damage that uses up the hit points leads to Die, which hands
 * the object back to the AssetManager.
 */
#include "skills/units/enemy.h"

#include "boot/asset_manager.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "config/skill_tables.h"
#include "core/event_bus.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "skills/buffs/enemy_buffs.h"
#include "skills/motion/enemy_movers.h"
#include "skills/units/enemy_text_bubble.h"
#include "skills/units/progress_bars.h"

namespace game {
namespace {

constexpr float kAppearBubbleSeconds = 3;

}  // namespace

template <class... Args>
void Enemy::tellAI(void (IEnemyAI::*notice)(Args...), Args... args) {
    for (const Handle<IEnemyAI>& listener : gameObject().getAll<IEnemyAI>()) {
        if (listener) (listener.get()->*notice)(args...);
    }
}

// -- Spawning

void Enemy::awake() {
    const auto collider = gameObject().get<CircleCollider2D>();
    if (!collider) fail("An Enemy needs a CircleCollider2D");
    _colliderRadius = collider->radius();
}

// Call it before the formula setters and SetSpeedRate, which work on the row and the base speed
// set here. An enemy without hit points counts as dead, so its rate starts at 0 here; the first
// SpeedRate read after SetMaxHp is then a change that update reports.
void Enemy::Init(Row<EnemyConfig> config, int col) {
    _config = std::move(config);
    colNum = col;
    stopMove = _gamePause = false;
    _buffSet.forgetLastLife();
    _initialSpeed = randomRange(_config->Speed.Field1, _config->Speed.Field2);
    const auto constants = GetConfig<GamePlayConst>();
    _arriveYPoint = constants->GameEnemyArriveYPoint;
    _speedSlowDownCoefficient = constants->SpeedSlowDownCoefficient;
    gameObject().setLocalScale(randomRange(_config->Scale.Field1, _config->Scale.Field2));

    tellAI(&IEnemyAI::OnStartFight);
    _resistanceSet.Init(*_config);
    if (!_config->AppearBubble.empty()) EnemyTextBubble::Create(_config->AppearBubble, this, kAppearBubbleSeconds);
    // Both: a rate computed in the last life is not to be reported in this one.
    _preSpeedRate = _speedRate = SpeedRate();
}

// One mover places the enemy: the first that calls itself main, or else simply the first.
bool Enemy::InitMove(const Board& board, float column, float row) {
    const auto movers = gameObject().getAll<IEnemyMoveInitiator>();
    if (movers.empty()) return false;
    const auto main = std::ranges::find_if(movers, [](const auto& mover) { return mover->MainInitiator(); });
    (main == movers.end() ? movers.front() : *main)->InitMove(board, column, row);
    return true;
}

// Rounds up, so a small ratio still leaves a living enemy: 3 hit points at 0.1 give 1, not 0. It
// also refills the enemy to the new maximum.
void Enemy::SetMaxHpFormula(float maxHpRatio) {
    SetMaxHp(ceilToInt(_config->Hp * maxHpRatio));
}

void Enemy::SetAttackFormula(float attackRatio) {
    SetAttack(ceilToInt(_config->Attack * attackRatio));
}

// Calls add up: 0.5 given twice leaves a quarter of the speed.
void Enemy::SetSpeedRate(float scale) {
    if (scale >= 0) _initialSpeed *= scale;
}

void Enemy::SetAttributeResistanceRatio(const EnemyResistanceSet::Ratios& resistanceRatio,
                                        const EnemyResistanceSet::Ratios& weaknessRatio) {
    _resistanceSet.ApplyExtraAttributeRatio(resistanceRatio, weaknessRatio);
}

// -- State

bool Enemy::IsBoss() const {
    return _config->Type == BossType;
}

// Braking subtracts and can stop the enemy; slowing divides, so it alone never quite does. Braking
// 0.5 with slowing 2 and a coefficient of 0.5 gives 0.5 / (2 * 0.5 + 1) = 0.25.
float Enemy::SpeedRate() {
    if (Dead()) return 0;
    const float braked = std::max(1 - _buffSet.GetAttribute(EnemyAttributeField::SpeedDecelerate), 0.0f);
    _speedRate = braked / (_buffSet.GetAttribute(EnemyAttributeField::SpeedSlowDown) * _speedSlowDownCoefficient + 1);
    return _speedRate;
}

int Enemy::Attack() const {
    return roundToInt((1 + _buffSet.GetAttribute(EnemyAttributeField::AttackModify)) * _initialAttack);
}

int Enemy::GetEnemyBuffCasterID(const EnemyBuffConfig& config) const {
    return config.UseHashId ? UniqueID() : _config->Id;
}

int Enemy::GetHeroBuffCasterID() const {
    return _config->Id;
}

// -- Fighting

float Enemy::GetDamageCoefficient(float originCoefficient, const Handle<IAttacker>& attacker) const {
    // The cast gives null both for a missing buff and for one of another class. The mark's value
    // is added, not multiplied: 1.5 with a value of 0.25 becomes 1.75.
    const auto* mark =
        dynamic_cast<AssignHeroAttributeBuff*>(_buffSet.GetBuff(EnemyBuffType::AssignHeroVulnerable, false));
    return mark && mark->favours(attacker) ? originCoefficient + mark->BuffData().Value : originCoefficient;
}

// Coefficient, damage modifier and resistance apply in this order, with a whole number after each.
// Damage 10 at 1.25 rounds up to 13, a modifier of 1 makes it 26, and a resistance of 0.5 leaves
// 13. The modifier stops at -1, so that it can't turn damage into healing. Without an attacker
// there is no element to resist.
int Enemy::damageAfterModifiers(int damage, float coefficient, const Handle<IAttacker>& attacker) const {
    const int base = ceilToInt(GetDamageCoefficient(coefficient, attacker) * damage);
    int amount = toInt((1 + std::max(-1.0f, _buffSet.GetAttribute(EnemyAttributeField::DamageModify))) * base);
    if (attacker) _resistanceSet.AttackResistant(attacker->AttackAttributeType(), amount);
    return amount;
}

void Enemy::Damage(int damage, float coefficient, Color, Handle<IAttacker> attacker, DamageShowType type) {
    // Keeps a second hit from sending a dead enemy through Die again.
    if (Dead()) return;
    // Swallowing takes exactly the hit points that are left, past modifiers and resistances, but a
    // shield still catches it.
    const int amount = type == DamageShowType::Swallow ? _hp : damageAfterModifiers(damage, coefficient, attacker);
    if (auto* shield = dynamic_cast<EnemyShieldBuff*>(_buffSet.GetBuff(EnemyBuffType::Shield, false))) {
        shield->Damage(amount);
    } else {
        _hp -= amount;
    }
    showHp();
    if (attacker) attacker->OnCausedDamage(amount);
    if (Dead()) Die(false, attacker);
}

void Enemy::Heal(int health, Color) {
    if (Dead()) return;
    _hp += std::min(health, _maxHp - _hp);
    showHp();
}

void Enemy::showHp() {
    if (_enemyHpProgress) _enemyHpProgress->SetHpProgress(GetHpRatio());
}

void Enemy::Die(bool forced, Handle<IAttacker> killer) {
    // Comes first, so that whatever the notices below call back finds the enemy dead, and Damage
    // and Heal do nothing. The buffs send their death events before Clear empties the set.
    _hp = 0;
    tellAI(&IEnemyAI::OnDied, forced);
    _buffSet.SendDeadEvents(killer);
    _buffSet.Clear();
    AssetManager::Instance().FreeGameObject(gameObject());
}

void Enemy::update() {
    if (_gamePause) return;
    _buffSet.Update(Time::delta());
    // The buffs may have killed it just now, and a dead enemy must not hit the town.
    if (Dead()) return;
    if (gameObject().position().y < _arriveYPoint) return hitTown();
    if (_speedRate == _preSpeedRate) return;
    tellAI(&IEnemyAI::OnSpeedRateChanged, _speedRate);
    _preSpeedRate = _speedRate;
}

// Every frame, for as long as it lives.
void Enemy::hitTown() {
    GEM().OnEvent(GameEventEnum::UiGameTotalHp, -Attack());
    if (std::exchange(stopMove, true)) return;
    // Only disabled: its next life needs the walker again.
    if (const auto walker = gameObject().get<EnemyAutoMove>()) walker->setEnabled(false);
}

void Enemy::onDisable() {
    // Emptying the handle keeps the next life from updating this life's bar.
    if (const auto bar = std::exchange(_enemyHpProgress, nullptr)) bar->gameObject().destroy();
}

}  // namespace game
