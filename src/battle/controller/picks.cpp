// Which skills are offered, and the record of those taken.
#include <algorithm>
#include <optional>

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "config/skill_tables.h"
#include "core/delay_function.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"
#include "services/think_send.h"
#include "util/commonfun/list_text.h"
#include "util/list_extend.h"

namespace game {
namespace {

// A MaxValue of -1 stands for a skill without a limit.
constexpr float kNoCap = -1;
// Totals are compared as floats, where sums of fractions can miss the limit by a hair.
constexpr float kCapTolerance = 0.001f;
constexpr int kBoxOfferSize = 3;
constexpr int kSecondsPerGrowth = 5;

Row<SkillConfig> skillRow(int skillId) {
    return GetConfig<SkillConfigTable>()->GetRowData(skillId);
}

bool has(const std::vector<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

// The same Tags column holds play methods and box tags, so this serves both the battle's offer and
// the boxes. It filters a list of its own.
SkillOffer rowsTagged(int tag) {
    SkillOffer rows = GetConfig<SkillValueConfigTable>()->Rows.values();
    std::erase_if(rows, [tag](const auto& row) { return !has(row->Tags, tag); });
    return rows;
}

// From skill, amount and value row, joined by "_". None for anything that this version can't take.
std::optional<skillRouge> parseKeptPick(const std::vector<std::string>& parts) {
    // Reads three parts without looking at their number. addSkillReserve has turned away shorter
    // lists before.
    const std::optional<int> skillId = tryParseInt(parts[0]);
    const std::optional<Decimal> amount = Decimal::tryParse(parts[1]);
    const std::optional<int> rowId = tryParseInt(parts[2]);
    if (!skillId || !amount || !rowId) return std::nullopt;
    if (!GetConfig<SkillConfigTable>()->Rows.contains(*skillId)) return std::nullopt;
    if (!GetConfig<SkillValueConfigTable>()->Rows.contains(*rowId)) return std::nullopt;
    // The text has the amount before the row, the struct after it: "12", "0.5" and "340" become
    // {12, 340, 0.5}.
    return skillRouge{*skillId, *rowId, *amount};
}

}  // namespace

// ---- What this battle can offer

void GameController::initRougeList() {
    // Starts the record of picks afresh. A skill's key in one of the two maps is what lets it be
    // offered; its value is the total taken so far, 0 at first.
    hadAddGoalRougeDic.clear();
    hadAddRougeDic.clear();
    hadAddList.clear();
    skillRougeList.clear();
    for (const int heroId : DB::Hero().FightHero) {
        // A 0 marks an empty place in the lineup.
        if (heroId == 0) continue;
        const Row<HeroConfig> info = GetConfig<HeroConfigTable>()->GetRowData(heroId);
        for (const auto& [level, skillId] : info->Skills) {
            // Skills of a hero wait for the level that they are listed under. ExtraSkills below
            // need only the hero.
            if (DB::Hero().GetHeroLevel(heroId) >= level) hadAddRougeDic.tryAdd(skillId, 0);
        }
        for (const int skillId : info->ExtraSkills) hadAddRougeDic.tryAdd(skillId, 0);
    }
    const auto skills = GetConfig<SkillConfigTable>();
    for (const auto& [skillId, skill] : skills->Rows) {
        if (skill->IsGlobalSkill == 1) hadAddGoalRougeDic.tryAdd(skillId, 0);
    }
    // Needs both maps filled, since it filters by their keys.
    initRougeSkillList();
    // The skill kept for this battle comes a second later, through the same path as an ordinary
    // pick.
    DelayFunction::Static_RunFunctionForSeconds({this, &GameController::addSkillReserve}, gameObject(), 1);
}

void GameController::initRougeSkillList() {
    skillValueList = rowsTagged(static_cast<int>(StaticData::Instance().currenPlayMethod));
    std::erase_if(skillValueList, [this](const auto& row) {
        return !hadAddRougeDic.contains(row->SkillId) && !hadAddGoalRougeDic.contains(row->SkillId);
    });
    refreshRougeList();
}

// Drops skills that have reached their limit. At a limit of 0.3, a total of 0.3 goes and one of
// 0.2 stays. addRouge calls this after raising the totals; dropped rows don't come back before the
// list is built again.
void GameController::refreshRougeList() {
    std::erase_if(skillValueList, [this](const auto& row) {
        const float cap = skillRow(row->SkillId)->MaxValue;
        return cap != kNoCap && cap - getRougeValue(row->SkillId).toFloat() <= kCapTolerance;
    });
}

Decimal GameController::getRougeValue(int skillId) const {
    // addRouge raises both maps alike, so the first one that knows the skill will do.
    const Decimal* total = hadAddRougeDic.find(skillId);
    return total ? *total : hadAddGoalRougeDic.valueOr(skillId);
}

// Looks at the owner of the skill's group and not at tags: true if that hero is in the lineup. A
// HeroID of 0 or less belongs to no hero.
bool GameController::skillTagsContains(int skillId) const {
    const int heroId = ConfigManager::Instance().OriginalSkillRef->GetSkillGroup(skillId)->HeroID;
    return heroId > 0 && DB::Hero().FightHero.Contains(heroId);
}

bool GameController::checkSkillPre(int rowId) const {
    // hadAddList holds ids of value rows, not of skills. SkillConfig ids don't belong here.
    return has(hadAddList, rowId);
}

// ---- Drawing an offer

void GameController::removeSkillListByfactor() {
    weigh(skillValueList);
}

// Rows that are not due yet stay without a weight. Those whose repeat factor outweighs them are dropped.
void GameController::weigh(SkillOffer& rows) {
    // The weights are shared by all draws and made anew each time, so drawOffer must follow weigh
    // directly and with the same rows.
    skillValueDic.clear();
    std::erase_if(rows, [this](const auto& row) {
        if (gameTimeBeginTime < row->VisibleDay) return false;
        // Whole steps only: a row visible from 60 has grown twice at 73. With a base of 100 and 10
        // per step it weighs 120.
        const int growths = (gameTimeBeginTime - row->VisibleDay) / kSecondsPerGrowth;
        const int weight = row->BasicRandomFactor + row->DailyFactorModify * growths;
        const int repeat = checkSkillPre(row->Id) ? row->RepeatFactorModify : 0;
        // A repeat factor of -30 leaves 90 of those 120, while -120 drops the row. A row whose
        // weight is 0 or less goes too, even without a repeat. With a negative factor, what stays
        // is above 0.
        if (std::abs(repeat) >= weight) return true;
        // MaxFactor caps the result: 90 becomes 80 if that is the maximum.
        skillValueDic.set(row->Id, std::min(row->MaxFactor, weight + repeat));
        return false;
    });
}

// Takes the drawn rows out of `rows`.
SkillOffer GameController::drawOffer(SkillOffer& rows, int count) const {
    // Rows without a weight aren't due yet. A positive SkillRequired names a row that must have
    // been taken before; a negative one keeps the row out altogether.
    const auto isEligible = [this](const Row<SkillValueConfig>& row) {
        if (!skillValueDic.contains(row->Id)) return false;
        return row->SkillRequired == 0 || (row->SkillRequired > 0 && checkSkillPre(row->SkillRequired));
    };
    SkillOffer offer;
    for (int draw = 0; draw < count; ++draw) {
        int total = 0;
        // Summed again for each draw, because the row drawn last is gone.
        for (const auto& row : rows) total += isEligible(row) ? skillValueDic.at(row->Id) : 0;
        // Walks along the weights until the number is used up. With weights 50, 30 and 20, a 65
        // leaves 15 after the first and falls below 0 at the second, which is drawn. Rows that
        // aren't eligible take nothing off.
        int left = randomRange(0, total);
        const auto drawn = std::ranges::find_if(
            rows, [&](const auto& row) { return isEligible(row) && (left -= skillValueDic.at(row->Id)) <= 0; });
        // With no eligible row left the offer stays shorter than count, so callers must cope with
        // fewer rows or none.
        if (drawn == rows.end()) continue;
        offer.push_back(*drawn);
        rows.erase(drawn);
    }
    return offer;
}

SkillOffer GameController::getRandomSKillList(int nums) {
    removeSkillListByfactor();
    SkillOffer offer = drawOffer(skillValueList, nums);
    // Drawing took the rows out so that one offer can't show a row twice. They go back here to be
    // offered again later.
    skillValueList.insert(skillValueList.end(), offer.begin(), offer.end());
    // Follows the return of the rows, so the swap touches this offer and not skillValueList.
    if (isFirstPlayGame) keepFirstBattlePromise(offer);
    return offer;
}

// Sees to it that the promised rows turn up one by one. With 5 and 8 promised, an offer of 2, 8
// and 9 strikes 8 off and stays as drawn; a next offer of 2, 3 and 4 gets 5 in a random place.
void GameController::keepFirstBattlePromise(SkillOffer& offer) {
    if (skillFirst.empty() || offer.empty()) return;
    std::size_t kept = 0;
    for (const auto& row : offer) kept += std::erase(skillFirst, row->Id);
    if (kept > 0) return;
    const int place = randomRange(0, static_cast<int>(offer.size()));
    offer[place] = GetConfig<SkillValueConfigTable>()->GetRowData(skillFirst.front());
    skillFirst.erase(skillFirst.begin());
}

SkillOffer GameController::getRandomBoxList(int boxId) {
    // Starts from the whole table, not from skillValueList, so what is dropped or drawn here
    // doesn't affect the battle's own offers.
    SkillOffer candidates = rowsTagged(boxId);
    std::erase_if(candidates, [this](const auto& row) {
        const Row<SkillConfig> skill = skillRow(row->SkillId);
        // A skill without a limit passes, since a total of 0 or more is at least 1 away from -1.
        if (std::abs(getRougeValue(skill->Id).toFloat() - skill->MaxValue) <= kCapTolerance) return true;
        // The hero must be in the lineup, but unlike in initRougeList the level isn't asked for.
        return skill->IsGlobalSkill != 1 && !skillTagsContains(skill->Id);
    });
    weigh(candidates);
    const SkillOffer offer = drawOffer(candidates, kBoxOfferSize);
    if (offer.empty()) showTip("tipsconfig");
    return offer;
}

// ---- Picking

void GameController::showRougeChoice() {
    // hadShowRougeSkillUi stays set from the opening of the screen until addRouge, so a second
    // choice can't open on top of the first.
    if (!hideRouge && !hadShowRougeSkillUi && !over_) openPickScreen(0);
}

void GameController::addBoxRouge(int grade, Vec2i slot) {
    ++openBoxNums;
    // Remembered for boxToChangeHero, which puts a hero where the box stood.
    openBoxVec = slot;
    openPickScreen(kBoxTagBase + grade);
}

void GameController::openPickScreen(int boxId) {
    hadShowRougeSkillUi = true;
    GEM().OnEvent(GameEventEnum::GameStatePause, true);
    UIManager::Instance().ShowUI("UI/UiRouge/UIRouge", boxId);
}

// Books a pick and applies it. The totals must rise before refreshRougeList, or a skill that has
// just reached its limit would stay on offer.
void GameController::addRouge(const skillRouge& pick, bool /*isGM*/) {
    ++skillNum;
    ThinkSend::Choose_Skill(pick.skillconfigid);
    // Each row is noted once, so taking it again doesn't deepen its repeat factor.
    ListExtend::AddUnique(hadAddList, pick.skillconfigid);
    hadShowRougeSkillUi = false;
    playSound("Sound/getSkill.mp3");
    hadAddRougeDic[pick.skillId] += pick.nums;
    hadAddGoalRougeDic[pick.skillId] += pick.nums;
    showRougeTip(pick);
    refreshRougeList();
    takeEffectRouge(pick);
    GEM().OnEvent(GameEventEnum::GameRougeRefresh);
}

void GameController::showRougeTip(const skillRouge& pick) {
    // Skills with another value than 0 take effect like the rest, but don't count towards the 8
    // that needShowSkill asks for.
    if (skillRow(pick.skillId)->SkillRetainExclude == 0) {
        ++reverSkillNum;
        skillRougeList.push_back(pick);
    }
    GEM().OnEvent(GameEventEnum::GameRougeTip, pick);
}

void GameController::addSkillReserve() {
    // A second has passed since this was set up, and the controller may be inactive by now.
    if (isEndless() || !activeAndEnabled()) return;
    const std::vector<std::string> parts = Commonfun::SplitFromStringList(DB::User().ReserveSkill(), "_");
    if (parts.size() < 3) return;
    // Cleared first, so that a pick which fails can't fail in every battle.
    DB::User().setReserveSkill("");
    const std::optional<skillRouge> pick = parseKeptPick(parts);
    if (!pick) return logWarning("The kept skill \"{}\" is unknown, and was dropped", join(parts, "_"));
    // No box was opened for this one, so it gets a free slot. On a full board that is kNoSlot, and
    // boxToChangeHero then does nothing.
    if (pick->skillId == SkillId::kBoxToHero) openBoxVec = getCancreatePos();
    addRouge(*pick, false);
}

}  // namespace game
