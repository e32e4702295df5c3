// An enemy from the portal to the wall, or to its death.
#include "battle/battle_rules.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/visuals/markers.h"
#include "battle/visuals/skeleton_controll.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "core/tweens/color_tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

// What stands lower is nearer the camera.
Vec3 onField(Vec2 point) {
    return {point.x, point.y, point.y / 10};
}

}  // namespace

void EnemyManager::fields(Fields& f) {
    f("_animation", _animation);
    f("emhpYPos", emhpYPos);
}

void EnemyManager::awake() {
    yinyingSprite = gameObject().find<SpriteRenderer>("yy");
    collider_ = gameObject().get<CircleCollider2D>();
}

void EnemyManager::onEnable() {
    GEM().AddEvent(GameEventEnum::GameTransparent, this, &EnemyManager::setColor);
}

void EnemyManager::onDisable() {
    inBattle_ = false;
    GEM().RemoveEvent(GameEventEnum::GameTransparent, this, &EnemyManager::setColor);
}

// Starts a life, also for an enemy that has come back from the pool. It must already stand at its
// spawn point, because the path to the column is measured from its present position.
void EnemyManager::initEmeny(const EnemyConfig& enemyConfig, int col, float hpRatio, float attackRation) {
    Eid = enemyConfig.Id;
    EType = enemyConfig.Type;
    Line = enemyConfig.Line;
    GamePoint = enemyConfig.GamePoint;
    ExpProportion = enemyConfig.ExpProportion;
    colNUm = col;
    hpPercent = hpRatio;
    attackPercent = attackRation;
    // Rounding up keeps a small positive ratio from leaving no hit points: 25 at a ratio of 0.5
    // gives 13, and 3 at 0.1 gives 1.
    resetBlood(ceilToInt(enemyConfig.Hp * hpRatio));
    resetAttack(ceilToInt(enemyConfig.Attack * attackRation));

    _arriveYPoint = GetConfig<GamePlayConst>()->GameEnemyArriveYPoint;
    selefPos = onField({battle().getPosByRowAndCol(0, col).x, ConfigOther::i().enemyComeY});
    // Kept at full length, so on this leg speed is a share of the path per second: at 0.5 the
    // enemy needs two seconds, however long the path is.
    tempnormalized = selefPos - position();
    speed = randomRange(enemyConfig.Speed.Field1, enemyConfig.Speed.Field2);
    gameObject().setLocalScale(randomRange(enemyConfig.Scale.Field1, enemyConfig.Scale.Field2));

    resetData();
    playRun();
    showHpBar();
}

void EnemyManager::resetData() {
    inBattle_ = true;
    status = {};
    releaseAllBuff();
    layerIsEnemy = strikeFly = isStateStrikeFly = false;
    attackHeroObjId = createPower = strikeFlyDamage = 0;
    hadFlyDistan = 0;
    attackList.clear();
    hadDamageList.clear();
    // A disabled enemy does not hear GameTransparent, so it catches up with the current fade here.
    setColor(StaticData::Instance().gameTransparent, ConfigOther::i().transparentColor);
}

void EnemyManager::playRun() {
    _animation->SetAnimationName("run", true);
}

// Only a boss has a bar. A pooled enemy may still hold one from a life as a boss, and hands it
// back when it returns as something else.
void EnemyManager::showHpBar() {
    if (!isBoss()) {
        if (_enemyHp) returnToPool(std::exchange(_enemyHp, nullptr)->gameObject());
        return;
    }
    if (_enemyHp) return refreshHpBar();
    loadUnder(gameObject(), "Assets/GameObj/Enemy/EnemyHp", this, [this](GameObject& bar) {
        bar.setLocalPosition({0, emhpYPos, 0});
        _enemyHp = bar.get<EnemyHp>();
        refreshHpBar();
    });
}

void EnemyManager::refreshHpBar() {
    // Without the cast, integer division would give 0 for a wounded enemy; 30 of 40 has to give
    // 0.75.
    if (_enemyHp) _enemyHp->updateHpNum(static_cast<float>(currentBlood) / _blood);
}

void EnemyManager::setColor(bool flg, float colorValue) {
    if (std::exchange(currentColor, flg) == flg) return;
    _animation->setColor(flg, colorValue, true);
    AniBase::Shop<AniAlphaSprite>(yinyingSprite->gameObject());
    if (flg) {
        AniAlphaSprite::Create(yinyingSprite, 1, colorValue, {.dur = ConfigOther::i().transparentColorTime});
    } else {
        yinyingSprite->color.a = 1;
    }
}

// Flight comes before the inBattle_ test because a knocked-away enemy is already out of the
// battle. That test follows the damage ticks, since an enemy they kill must not walk on or hit the
// town.
void EnemyManager::update() {
    if (isBattlePaused()) return;
    if (isStateStrikeFly) return fly();
    runDamageOverTime();
    if (!inBattle_ || runHolds()) return;
    if (position().y < _arriveYPoint) return playAttackAni();
    walk();
}

void EnemyManager::walk() {
    // The slows add up, and the floor of zero keeps the enemy from walking backwards: speed 2 with
    // slows of 0.3 and 0.2 gives 1.
    const float pace = std::max(speed * (1 - battle().enemySpeedReduce - status.speedmoderatepercent), 0.0f);
    const float step = pace * Time::delta();
    const Vec3 from = position();
    if (from.y > selefPos.y) return gameObject().setPosition(onField(from + tempnormalized * step));

    // Only in its column can it be hit.
    if (!std::exchange(layerIsEnemy, true)) gameObject().setLayer(StaticData::Instance().enemyLayer);
    // From here on speed counts in units per second. Setting x to the column's removes any
    // overshoot of the slanting leg.
    gameObject().setPosition(onField({selefPos.x, from.y - step}));
}

void EnemyManager::playAttackAni() {
    gameObject().setLayer(StaticData::Instance().defaultLayer);
    if (!StaticData::Instance().tempTownHp) sendAttackMsg();
    if (isBoss()) battle().addBossListView(*this);
    die(false);
}

void EnemyManager::sendAttackMsg() const {
    GEM().OnEvent(GameEventEnum::UiGameTotalHp, -_initialAttack);
}

// The exchange lets only the first call of a life through, so two killing blows pay once.
// removeObj comes last, as the lines above still read this life's values.
void EnemyManager::die(bool sendExp) {
    if (!std::exchange(inBattle_, false)) return;
    if (sendExp) GEM().OnEvent(GameEventEnum::LevelExperience, ExpProportion);
    GEM().OnEvent(GameEventEnum::EnemyDie, attackHeroObjId);
    if (isEndless()) battle().changePower(GamePoint, true);
    if (createPower > 0) battle().powerFly(1, position());
    playDeathEffect();
    removeObj(true);
}

void EnemyManager::playDeathEffect() const {
    playSound("Sound/enemyDie.mp3");
    battle().playParticleEffect("vfx_common_death", position(), 1.5f, 1);
}

// Pays nothing by itself. Clearing inBattle_ here turns a later die into a no-op.
void EnemyManager::removeObj(bool flg) {
    inBattle_ = false;
    releaseAllBuff();
    battle().removeEnemyObj(this, flg);
}

}  // namespace game
