// One enemy. It leaves the portal, walks down its column and hits the town at the wall, unless it is killed first. A
// killing blow may instead knock it away through the others.
#pragma once

#include <vector>

#include "battle/battle_objects.h"
#include "battle/damage_numbers/damage_show_type.h"
#include "battle/damage_packet.h"
#include "battle/enemy/create_enemy_view.h"
#include "battle/enemy/enemy_status.h"
#include "config/ids.h"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EnemyHp;
class skeletonControll;
struct EnemyConfig;

class EnemyManager : public Component {
public:
    // ---- Its life (enemy/life.cpp) ----

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Call it where the enemy is to appear.
    void initEmeny(const EnemyConfig& enemyConfig, int col, float hpRatio, float attackRation);
    void die(bool sendExp);
    // Takes it out of the battle; with `flg` also back to its pool.
    void removeObj(bool flg);
    void setColor(bool flg, float colorValue);

    // False once it has died, reached the town or been knocked away. Lists of targets may still hold it then.
    bool isInBattle() const { return inBattle_; }
    bool isBoss() const { return EType == kBossEnemyType; }
    // Whether attacks along that column find it.
    bool reaches(int col) const { return std::abs(colNUm - col) < Line; }
    Vec3 position() const { return gameObject().position(); }
    createEnemyView getEnemeyCreateView() const { return {Eid, colNUm, hpPercent, attackPercent}; }
    int getEnemHitCol() const { return Line; }
    int getEnemyType() const { return EType; }

    // "Blood" is hit points.
    int Blood() const { return _blood; }
    void resetBlood(int blood) { _blood = currentBlood = blood; }
    bool isHealth() const { return currentBlood > 0; }
    int InitialAttack() const { return _initialAttack; }
    void resetAttack(int attack) { _initialAttack = attack; }
    // Always 0: `speed` is drawn anew for each life.
    float InitialSpeed() const { return 0; }

    int Eid = 0;
    int EType = 0;
    int Line = 0;
    int colNUm = 0;
    int GamePoint = 0;      // power, in endless mode
    int ExpProportion = 0;  // battle experience
    float hpPercent = 0, attackPercent = 0;
    int currentBlood = 0;
    float speed = 10;

    // ---- Hits and ailments (enemy/damage.cpp) ----

    void receivedDamage(const receivedDamageView& denum, int attObjId = 0);
    void speedModerate(float fraction) { status.speedmoderatepercent += fraction; }
    bool isBurnState() const { return status.burn.running() || status.Bitiburn.running(); }
    // The bomber's burn and the hunter's trap don't count.
    bool isAbnormal() const;

    EnemyStatus status;
    DamageShowType dtype = DamageShowType::Normal;  // of its latest number
    bool isStateStrikeFly = false;

private:
    struct Hit {
        int damage;
        Color color;
    };

    void resetData();
    void showHpBar();
    void refreshHpBar();
    void playRun();
    void walk();
    void playAttackAni();
    void sendAttackMsg() const;
    void playDeathEffect() const;

    void applyEffect(const heroAttackType& effect, int attack, Hit& hit);
    void showOtherDamege(int hertDamage, Color tempColor);
    void onKilled();
    void runDamageOverTime();
    void runBurn(DamageOverTime& burn, LastingEffect& flames, std::string_view effectName);
    // Whether anything holds it still in this frame.
    bool runHolds();
    bool runHold(float& time, LastingEffect& look, std::string_view effectName, float scale = 1);
    void releaseAllBuff();
    void fly();

    // What the update of every frame reads comes first, just after `status`, so that a crowd costs few cache lines.
    bool inBattle_ = false;
    bool layerIsEnemy = false;
    float _arriveYPoint = 0;
    Vec3 selefPos{1};              // where it enters its column
    Vec3 tempnormalized{0, 1, 0};  // all the way from the portal to there, despite the name
    // Slow, freeze, trap, stun ("xuanyun") and the two burns ("zhuoshao").
    LastingEffect speedModerateObj, frostObj, TrapObj, xuanyunObj, zhuoshao, bitizhuoshao;

    Handle<skeletonControll> _animation;
    Handle<SpriteRenderer> yinyingSprite;  // the shadow
    Handle<CircleCollider2D> collider_;
    Handle<EnemyHp> _enemyHp;
    float emhpYPos = 1.2f;

    bool currentColor = false;  // faded
    int _blood = 0;
    int _initialAttack = 0;
    int attackHeroObjId = 0;
    int createPower = 0;

    bool strikeFly = false;  // the latest hit would knock it away
    int strikeFlyDamage = 0;
    Vec3 moveDirection{1};
    Vec2 _velocity{1};
    float MaxstrikeFlyDistance = 3.6f;
    float hadFlyDistan = 0;
    std::vector<Handle<EnemyManager>> attackList, hadDamageList;
};

// The enemy that a trigger has touched; empty for anything else, and for one that is not on the field.
Handle<EnemyManager> touchedEnemy(const Collider2D& other);
// Hands the packet to every enemy within the circle.
void damageEnemiesInCircle(Vec3 center, float radius, const receivedDamageView& packet);
// The explosion that `cause` sets off when it hits a burning enemy ("huoyanlong" is the flame dragon).
void createHuoyanLongBoom(Vec3 center, const receivedDamageView& cause);

}  // namespace game
