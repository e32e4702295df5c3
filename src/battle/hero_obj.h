// A piece on the board: one of the nine heroes, or a box. A hero attacks by itself whenever its timer has run out and
// it finds a target; the timer starts again when the attack's clip has ended.
//
// What all pieces share is in hero/; each hero's skills and attack are in a file of attacks/.
#pragma once

#include <string>
#include <vector>

#include "battle/battle_objects.h"
#include "battle/damage_packet.h"
#include "battle/hero/hero_bonuses.h"
#include "config/ids.h"
#include "config/row.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class EnemyManager;
class GridObj;
class catRoundBullet;
class djbg;
class skeletonControll;
struct HeroConfig;

class HeroObj : public Component {
public:
    static constexpr int kTopGrade = 10;
    static constexpr int kTopBoxGrade = 5;

    // ---- The piece (hero/piece.cpp) ----

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // A box has no `info`.
    void Init(const GridObj& grid, const Row<HeroConfig>& info, int grade, int level, int heroId);
    bool isBox() const { return herodId == HeroId::kBox; }
    Vec2i slot() const { return {row, column}; }
    void StartFight(bool flg) { startFight = flg && !isBox(); }
    // On leaving the board: takes away its auras and orbs, and calls off a repeated attack.
    void releaseBuff();
    void openGridBox();

    // Shows or hides the merge marker, and fades the piece or not.
    void showUpTipEffect(bool flg, bool transparent);
    void setColor(bool flg);
    void playAniAlphaAni();
    void setLayer(const std::string& layer);
    // Back to where it was placed, and to its present slot ("chongzhi": reset).
    void resetPostion() { gameObject().setPosition(selefPos); }
    void chongzhiPosition();
    Vec3 getPosByRowAndCol() const;

    int herodId = 0;
    int mergeLv = 1;  // the grade
    int heroLv = 1;
    int row = 0;
    int column = 0;
    int gameobjId = 0;
    Vec3 selefPos{0};
    bool startFight = false;

    // ---- Stats and skills (hero/stats.cpp). "Aggressivity" is the attack value. ----

    void getHeroRougeSkill();
    int getAggressivity() const;
    // Seconds from the end of one attack to the next.
    float getattackSpeedTime() const;
    float getAttackDistance() const { return baseAttackDistance * (1 + bonus.tempAttackDistancePercent); }
    float getAggerssAngle() const { return baseAttackAngle + tempAttackAngle; }

    std::vector<int> Skills, ExtraSkills;
    std::string FightPrefab;                                            // the attack's template
    float cAttackDamage = 0, cAttackInterval = 0, cAttackDistance = 0;  // of its level
    float cAttackRatio = 0, cAttackSpeedRatio = 0;                      // of its grade
    int baseAggressivity = 0;
    float baseAttackSpeed = 0;
    float baseAttackDistance = 0;
    float baseAttackAngle = 0, tempAttackAngle = 0;
    HeroBonuses bonus;
    float catAddSpeedBuff = 0;       // from the cats around it
    float maxgongJianShowSpeed = 0;  // what the archer has gained on one target
    bool killAddSpeed = false;       // the hunter's haste after a kill

    // ---- Fighting (hero/fighting.cpp) ----

    void update() override;
    bool findEnemy();
    // Among the targets of the latest search that are still in the battle.
    Handle<EnemyManager> getNearEnemy() const;
    Handle<EnemyManager> getNearTownEnemy() const;
    // The turn that makes a picture drawn pointing up face the nearest target.
    float getNearEnemyAngle() const;
    void toLookAtNearEnemy();
    Vec3 setAngle(const GameObject& moveObj);
    void resetAttackTime();
    // An orb has hit.
    void removeRoundObj(const Handle<catRoundBullet>& catRound);

    std::vector<Handle<EnemyManager>> attackList;
    std::vector<Handle<catRoundBullet>> catRoundList;
    Vec3 towardVec{0};

private:
    void resetData();
    void showBoxPicture(bool open, Action<> then);
    void showBadge();
    void showAura(LastingEffect& aura, std::string_view name, bool flg);
    void createLieShouAttackBuffObj(bool flg);
    void createCatBuffObj(bool flg);

    void loadStats(const HeroConfig& info);
    void initAggressivity();
    void setGetRougesValue(int skillId);
    void setFindEnemyVec2();

    void lauchAttack();
    void ShootBullet(Action<> onEnd = {});
    void sendAttackView();
    // Runs an attack again after a moment, if the piece is still on the board.
    void repeatLater(void (HeroObj::*attack)(bool));
    receivedDamageView packet() const { return {.attackAggressivity = getAggressivity(), .heroId = herodId}; }
    Vec3 position() const { return gameObject().position(); }
    Vec3 muzzle() const { return shootPosTranm->position(); }
    bool isAbove(const EnemyManager& enemy) const;

    // Each hero takes the totals of its own skills, and has its own attack.
    void setHeroAttribute_101(int skillId, float value);
    void heroAttack_101();
    void throwCrescent(receivedDamageView swing, Vec3 target);

    void setHeroAttribute_102(int skillId, float value);
    void heroAttack_102(bool tryAgain);
    bool trackNearestEnemy();
    void addGongjianShowAttSpedd(float fValue, bool isSameTarger);

    void setHeroAttribute_103(int skillId, float value);
    void heroAttack_103();
    void callSnowstorm(Vec3 target);

    void setHeroAttribute_104(int skillId, float value);
    void heroAttack_104();

    void setHeroAttribute_105(int skillId, float value);
    void heroAttack_105();
    receivedDamageView aimedShot() const;
    void reciveKillEnemy(int objeId);
    void runKillSpeed();

    void setHeroAttribute_106(int skillId, float value);
    void heroAttack_106();

    void setHeroAttribute_107(int skillId, float value);
    void heroAttack_107(bool flg);

    void setHeroAttribute_108(int skillId, float value);
    void heroAttack_108(bool tryAgain);
    void runOrbs();
    void createRoundObjCat();
    void resetCatRoundPos();
    void removeAllCatRoundObj();

    void setHeroAttribute_109(int skillId, float value);
    void heroAttack_109();
    void findEnemy109();

    Handle<SpriteRenderer> _sprite;    // a box's picture
    Handle<GameObject> shootPosTranm;  // the muzzle
    Handle<skeletonControll> skeleton_;
    Handle<djbg> _djbg;
    LastingEffect effObj;  // the merge marker
    LastingEffect gongjiBuffObj, catBuffObj, exciStateobj;

    float attackSpeedTime = 0;
    bool attackComplete = false;  // an attack is playing
    Vec2 findEnemyVec{0};         // the striker's box
    Handle<EnemyManager> lastEnemyManager;
    float exciStateTime = 0;
    float createRoundTime = 0;
    int catRoundNums = 0;  // also counts orbs that are still loading
    // Tells one stay on the board from the next, as pieces are pooled.
    int timesRemoved_ = 0;
};

}  // namespace game
