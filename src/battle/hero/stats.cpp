// A hero's numbers, from its level, its grade and the skills picked.
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "core/config_other.h"
#include "core/static_data.h"

namespace game {
namespace {

constexpr float kSwordArc = 120;

float skillTotal(int skillId) {
    return battle().getRougeValue(skillId).toFloat();
}

}  // namespace

void HeroObj::loadStats(const HeroConfig& info) {
    ExtraSkills = info.ExtraSkills;
    // Pieces are reused, so the list of the last stay must go before this one is built.
    Skills.clear();
    for (const auto& [level, skillId] : info.Skills) {
        // A skill listed at level 5 stays out for a hero of level 4, unless the debug setting lets
        // all of them in.
        if (heroLv >= level || ConfigOther::i().isDebugGame) Skills.push_back(skillId);
    }

    // Both tables need a row for this hero at its level and grade, as the results are used without
    // a test.
    const auto level = GetConfig<HeroLevelConfigTable>()->GetRowData(heroLevelRowId(herodId, heroLv));
    const auto grade = GetConfig<HeroGradeConfigTable>()->GetRowData(heroGradeRowId(herodId, mergeLv));
    cAttackDamage = static_cast<float>(level->AttackDamage);
    cAttackInterval = level->AttackInterval;
    cAttackDistance = level->AttackDistance;
    cAttackRatio = grade->AttackRatio;
    cAttackSpeedRatio = grade->AttackSpeedRatio;
    FightPrefab = grade->FightPrefab;
    initAggressivity();
}

void HeroObj::initAggressivity() {
    baseAggressivity = toInt(cAttackDamage * cAttackRatio);
    // A time in spite of its name, so a negative ratio makes the hero faster: an interval of 2
    // with a ratio of -0.25 gives 1.5 seconds.
    baseAttackSpeed = cAttackInterval * (1 + cAttackSpeedRatio);
    baseAttackDistance = cAttackDistance;
    baseAttackAngle = herodId == HeroId::kSwordsman ? kSwordArc : 0;
}

void HeroObj::getHeroRougeSkill() {
    // Boxes subscribe to the refresh event too, but have no stats or skills to work on.
    if (isBox()) return;
    // Several skills add up in these.
    bonus.iceBuff = 0;
    // Without this restart each refresh would add the same skills again, and a bonus of 0.1 would
    // grow to 0.2.
    bonus.tempAttackDistancePercent = bonus.burnPercent = 0;
    for (const int skillId : ExtraSkills) setGetRougesValue(skillId);
    for (const int skillId : Skills) setGetRougesValue(skillId);
    // Comes after the skills, since the attack distance it reads includes their bonus.
    setFindEnemyVec2();

    // The aura shows only if both factors are above 0, as otherwise the team's share in
    // getAggressivity comes to nothing.
    createLieShouAttackBuffObj(bonus.teamBuff > 0 && battle().getLieshowTeamAttack() > 0);
    // Worked out for the present slot, so it goes stale when this piece or a cat near it moves,
    // until this method runs again.
    catAddSpeedBuff = battle().catBuffAdd(row, column);
    createCatBuffObj(catAddSpeedBuff > 0);
}

void HeroObj::setGetRougesValue(int skillId) {
    const float value = skillTotal(skillId);
    switch (herodId) {
        case HeroId::kSwordsman: return setHeroAttribute_101(skillId, value);
        case HeroId::kArcher: return setHeroAttribute_102(skillId, value);
        case HeroId::kWitch: return setHeroAttribute_103(skillId, value);
        case HeroId::kBomber: return setHeroAttribute_104(skillId, value);
        case HeroId::kHunter: return setHeroAttribute_105(skillId, value);
        case HeroId::kFlameDragon: return setHeroAttribute_106(skillId, value);
        case HeroId::kGoldenDragon: return setHeroAttribute_107(skillId, value);
        case HeroId::kCat: return setHeroAttribute_108(skillId, value);
        case HeroId::kStriker: return setHeroAttribute_109(skillId, value);
    }
}

void HeroObj::setFindEnemyVec2() {
    // One slot wide, and twice the attack distance high: a distance of 3 gives a height of 6.
    findEnemyVec = {StaticData::Instance().gridSizeW * ConfigOther::i().gameScale, 2 * getAttackDistance()};
}

int HeroObj::getAggressivity() const {
    // The bonuses are summed before they multiply, and the result is rounded up: a base of 25 with
    // 0.25 from each source gives 1.5 * 25 = 37.5, so 38.
    const int attack = ceilToInt((1 + bonus.aggressivityPercent + skillTotal(SkillId::kAttack)) * baseAggressivity);
    if (herodId != HeroId::kHunter) return attack;
    // The team's share is taken from the bare base, not from the raised attack, and is rounded up
    // by itself.
    return attack + ceilToInt(bonus.teamBuff * (baseAggressivity * battle().getLieshowTeamAttack()));
}

float HeroObj::getattackSpeedTime() const {
    // The hunter's haste replaces the cats' aura.
    const float haste = killAddSpeed ? bonus.exciStateAddSpeed : catAddSpeedBuff;
    const float rate = 1 + skillTotal(SkillId::kAttackSpeed) + bonus.attackSpeedPercent + maxgongJianShowSpeed + haste;
    // Bonuses raise the number of attacks per second and do not cut the time directly: a base of 2
    // seconds at a rate of 2 gives 1 second. The base must not be 0, and the rate must stay above
    // 0.
    return 1 / (1 / baseAttackSpeed * rate);
}

}  // namespace game
