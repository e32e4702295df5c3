// The skills that act on the battle as a whole, and the bonuses that heroes give one another.
#include <algorithm>

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "battle/saver.h"
#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/static_data.h"

namespace game {
namespace {

// A copy, since replacing a piece changes the list.
std::vector<Handle<HeroObj>> heroesWhere(std::vector<Handle<HeroObj>> pieces, auto wanted) {
    // Boxes drop out before the test, so wanted sees heroes only.
    std::erase_if(pieces, [&](const Handle<HeroObj>& piece) { return piece->isBox() || !wanted(*piece); });
    return pieces;
}

float ofTownHp(float share) {
    return share * static_cast<float>(StaticData::Instance().currentTownHpMax);
}

}  // namespace

// Undoes what takeEffectRouge builds up. Most effects add to their field, so anything left over
// would carry into the next battle. The traps are merely forgotten here, not sent back to the
// pool.
void GameController::clearSkillEffects() {
    addPower10 = CastleHp = leishouTeam = catBuffRange = catBuffDazhao = false;
    power10Num = roundPowerPercent = arroundPower = castleReciveHp = 0;
    ememyExpPercent = enemySpeedReduce = castleReciveHpRound = dichiPercent = catBuff = 0;
    heroRandomList.clear();
    initHeroMergeAdd.clear();
    listBoomTrap.clear();
}

void GameController::takeEffectRouge(const skillRouge& pick) {
    using namespace SkillId;
    constexpr int kPromotedUpTo = 3;
    const int id = pick.skillId;
    // Ids that belong to a hero carry hero and slot in one number, so these two kinds are caught
    // before the switch, which compares whole ids.
    if (belongsToHero(id) && slotOf(id) == kPromoteSlot) return updateHeroMergeLv(heroOf(id), kPromotedUpTo);
    if (belongsToHero(id) && slotOf(id) == kStartGradeSlot) return addInitHeroMergeLvAdd(heroOf(id));

    // The same amount in two forms: counts, grades and power use the whole number, shares use the
    // fraction.
    const int whole = pick.nums.toInt();
    const float value = pick.nums.toFloat();
    switch (id) {
        case kPowerNow: changePower(whole, true); break;
        case kPowerIncome:
            power10Num += whole;
            addPower10 = true;
            break;
        case kPowerInterest: roundPowerPercent += whole; break;
        case kExtraRow: addGridRow(whole); break;
        case kPromoteRandom: updateHerpMergeLvRandom(whole); break;
        case kHealTown: GEM().OnEvent(GameEventEnum::UiGameTotalHp, whole); break;
        case kTownMaxHp: GEM().OnEvent(GameEventEnum::UiGameMaxHp, whole); break;
        case kSlowEnemies: enemySpeedReduce += value; break;
        case kExperience: ememyExpPercent += value; break;
        case kHealOverTime:
            CastleHp = true;
            // Fixed at the moment of the pick and rounded up: 0.0125 of 1000 gives 13. A town that
            // grows later doesn't change it, whereas the healing per round keeps the share and
            // works it out anew.
            castleReciveHp += ceilToInt(ofTownHp(value));
            break;
        case kHealEachRound: castleReciveHpRound += value; break;
        case kRerollSlot: addRandomGridHeroChange(); break;
        case kBoxToHero: boxToChangeHero(whole); break;
        case kBoxesOfGrade1: getBox(whole, 1); break;
        case kBoxesOfGrade2: getBox(whole, 2); break;
        case kBoxesOfGrade3: getBox(whole, 3); break;
        case kBoxesOfGrade4: getBox(whole, 4); break;
        case kBoxesOfGrade5: getBox(whole, 5); break;
        case kCatAuraCorners: catBuffRange = true; break;
        case kCatSweep: catBuffDazhao = true; break;
        case kStrikerSkipGrade: dichiPercent += value; break;
        default: break;  // The heroes read all other skills themselves.
    }
}

void GameController::addRougeRouondReward() {
    arroundPower = 0;
    if (roundPowerPercent > 0) {
        // Paid for each full 10 power held. With 57 power and a rate of 3 that is 3 times 5, so
        // 15; below 10 there is nothing.
        arroundPower = roundPowerPercent * (m_power / 10);
        changePower(arroundPower, true);
    }
    if (castleReciveHpRound > 0) GEM().OnEvent(GameEventEnum::UiGameTotalHp, toInt(ofTownHp(castleReciveHpRound)));
    roundRandomHeroId();
}

// ---- Rerolls

void GameController::addRandomGridHeroChange() {
    // Slots that are marked already are left out, so each pick marks a new one until the board has
    // none left.
    std::vector<Vec2i> unmarked = Saver::allSlots();
    for (const Vec2i& marked : heroRandomList) std::erase(unmarked, marked);
    if (unmarked.empty()) return;
    const Vec2i slot = heroRandomList.emplace_back(pickRandom(unmarked));
    loadUnder(GridTrans, "Assets/GameObj/Effect/FX_random/FX_randomCreate", this, [this, slot](GameObject& marker) {
        marker.setLocalScale(1);
        marker.setPosition(getPosByRowAndCol(slot.x, slot.y));
    });
}

// The marks stay, so whatever hero stands there at the next call is exchanged again. Empty slots
// and boxes are passed over.
void GameController::roundRandomHeroId() {
    for (const Vec2i& slot : heroRandomList) {
        const auto standing = heroesWhere(hero, [slot](const HeroObj& piece) { return piece.slot() == slot; });
        for (const Handle<HeroObj>& piece : standing) createOtherRandomHero(piece);
    }
}

void GameController::createOtherRandomHero(Handle<HeroObj> piece) {
    // Has to precede placeHero, which saves the new hero under the same slot. Deleted afterwards,
    // the new record would be lost.
    Saver::deleteHeroData(piece->row, piece->column);
    // Keeps the grade. The draw doesn't exclude the old id, so the same hero may return.
    placeHero(piece->slot(), getGuideHeroId(), piece->mergeLv);
    removeHeroObj(piece, true);
}

// ---- Promotions

void GameController::promote(Handle<HeroObj> piece) {
    // The old piece is released last. As long as it is out of the pool it can't be handed out as
    // the new one, and its slot, grade and position can still be read.
    createHero(piece->row, piece->column, piece->herodId, piece->mergeLv + 1, false);
    Saver::upGradleHeroData(piece->row, piece->column);
    playParticleEffect("FX_upgrade", piece->gameObject().position(), 1, 1);
    removeHeroObj(piece, true);
}

void GameController::updateHerpMergeLvRandom(int count) {
    const int top = StaticData::Instance().mergeMaxLv;
    auto candidates = heroesWhere(hero, [top](const HeroObj& piece) { return piece.mergeLv < top; });
    // Draws from a list made beforehand, which holds none of the new pieces. It ends early if
    // there are fewer candidates than promotions.
    for (int i = 0; i < count && !candidates.empty(); ++i) promote(takeRandom(candidates));
}

// Raises pieces below the limit by one grade, not up to it: with a limit of 3, grade 1 becomes 2
// and grade 3 stays.
void GameController::updateHeroMergeLv(int heroId, int limit) {
    const auto isLow = [=](const HeroObj& piece) { return piece.herodId == heroId && piece.mergeLv < limit; };
    for (const Handle<HeroObj>& piece : heroesWhere(hero, isLow)) promote(piece);
}

void GameController::addInitHeroMergeLvAdd(int heroId) {
    // Lifts heroes on the board along with the starting grade. The first pick makes the bonus 1
    // and the limit 2, so grade 1 becomes 2, the grade at which new ones now start.
    updateHeroMergeLv(heroId, ++initHeroMergeAdd[heroId] + 1);
}

// ---- Boxes

void GameController::boxToChangeHero(int grade) {
    if (openBoxVec == kNoSlot) return;
    const int id = getGuideHeroId();
    // The better of the two grades counts: a skill for grade 2 and a bonus of 2 give a hero of
    // grade 3.
    placeHero(openBoxVec, id, std::max(grade, initHeroMergeAdd.valueOr(id) + 1));
}

void GameController::getBox(int count, int grade) {
    // The position is ignored for boxes that don't come from a merge. With room for 3 out of 5,
    // the other 2 are noted as owed.
    for (int i = 0; i < count; ++i) createBox(false, {0, 0}, grade, true);
}

// ---- Hunters and cats

int GameController::getLieshowTeamAttack() const {
    if (!leishouTeam) return 0;
    const auto hunters = std::ranges::count(hero, HeroId::kHunter, &HeroObj::herodId);
    // A hunter gains from the others and not from itself: three give 2, one gives 0.
    return std::max(static_cast<int>(hunters) - 1, 0);
}

float GameController::catBuffAdd(int row, int col) const {
    if (catBuff <= 0) return 0;
    float sum = 0;
    for (const Handle<HeroObj>& piece : hero) {
        if (piece->herodId != HeroId::kCat) continue;
        const Vec2i apart = glm::abs(piece->slot() - Vec2i(row, col));
        // Cats beside, above or below the slot count, and those at its corners only with
        // catBuffRange. For slot (2, 2) that is a cat at (2, 3), and with the skill also one at
        // (3, 3). A cat on the slot itself adds nothing; several neighbours add up.
        if (apart.x + apart.y == 1 || (catBuffRange && apart == Vec2i(1, 1))) sum += catBuff;
    }
    logInfo("当前坐标 row {} col {}  额外添加攻击速度为{}", row, col, sum);  // "This slot's extra attack speed"
    return sum;
}

// The limit is checked here alone. addBoomTrapNum takes what it is given, so ask before making a
// trap.
bool GameController::checkBoomTrapCanCreate() const {
    return std::ssize(listBoomTrap) < ConfigOther::i().lieshowBoomTrap;
}

void GameController::addBoomTrapNum(const Handle<boomTrap>& trap) {
    // A trap that reports twice takes up one place.
    if (std::ranges::count(listBoomTrap, trap) == 0) listBoomTrap.push_back(trap);
}

void GameController::removeBoomTrapNum(const Handle<boomTrap>& trap) {
    std::erase(listBoomTrap, trap);
}

}  // namespace game
