// Winning, losing, reviving, and what the player takes home.
#include <algorithm>

#include "battle/battle_rules.h"
#include "battle/bg.h"
#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "boot/scene_manager.h"
#include "boot/ui_manager.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "config/whole_chapter.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "engine/base/strings.h"
#include "ui/meta/offline/offline_rewards.h"
#include "util/commonfun/conversions.h"
#include "util/commonfun/list_text.h"

namespace game {
namespace {

constexpr const char* kSettlementScreen = "UI/UiSettlement/UISettlement";
constexpr std::string_view kPlayerExpKey = "mat=5";
// Spelt just so, it is the power that a round paid during the battle.
constexpr std::string_view kRoundPowerKey = "Mat=11";
constexpr int kPicksForRoulette = 8;

// Begins the count of idle rewards once. A begin time other than 0 means that they have started,
// so later wins leave it as it is.
void startIdleRewardsIfDue(UserDB& user) {
    if (user.OfflineBeginTime() != 0) return;
    if (user.getModeMaxLv(GamePlayMethod::Round) < GetConfig<GamePlayConst>()->OfflineUnlock) return;
    user.setOfflineBeginTime(TimeThread::Instance().crr_Time);
}

void addRewards(OrderedMap<std::string, int>& totals, const NChapterWave& wave) {
    // An ItemCount of "a_3|b_2" adds 3 to a and 2 to b. An entry with another key than the round's
    // power needs an amount, since at(1) throws without one.
    for (const std::string& entry : Commonfun::SplitFromStringList(wave.ItemCount, "|")) {
        const std::vector<std::string> parts = Commonfun::SplitFromStringList(entry, "_");
        if (parts.empty() || parts[0] == kRoundPowerKey) continue;
        totals[parts[0]] += Commonfun::ConvertInt(parts.at(1));
    }
    // Goes to the same key that an entry of ItemCount may use, so both end up in one total.
    totals[kPlayerExpKey] += wave.TotalExp;
}

}  // namespace

// While over_ is set, neither the revive screen nor a choice of skills can open.
void GameController::pauseForEnd() {
    over_ = true;
    GEM().OnEvent(GameEventEnum::GameStatePause, true);
}

void GameController::showGameState(bool flg) {
    // exchange returns the old value, so the first call gets through and later ones end here. A
    // battle is settled once, as a win or as a loss, whichever comes first.
    if (std::exchange(settled_, true)) return;
    pauseForEnd();
    if (flg) return settleWin();
    // Handed to the wall as a callback. settled_ and the pause are in place before it can run, so
    // a win that is reported meanwhile changes nothing.
    const auto settleLoss = [this] {
        DB::User().addLv(0, false);
        UIManager::Instance().ShowUI(kSettlementScreen, false);
        updateMaxSmallLv();
    };
    _bg->playWallDie({this, settleLoss});
}

void GameController::settleWin() {
    UserDB& user = DB::User();
    // Compared before addLv books the win, so that it concerns the chapter just played.
    const bool wasLastChapter = user.UseLv() == user.LevelMaxId();
    user.addLv(1, true);
    startIdleRewardsIfDue(user);
    if (!isEndless()) OfflineRewards::createOfflineReward();
    // Any other win has opened a new best chapter, which the mark would show as cleared.
    if (wasLastChapter) user.setMaxSmallLv(kClearedMark);
    UIManager::Instance().ShowUI(kSettlementScreen, true);
}

void GameController::winForGM() {
    winLastRound();
}

// Leaves settled_ alone, unlike showGameState. That is why relife can open the battle again, and
// why a later win or loss can still be settled.
void GameController::showRelife() {
    if (over_) return;
    _bg->playWallDie({this, [] { UIManager::Instance().ShowUI("UI/UiFail/UIFail"); }});
    pauseForEnd();
}

void GameController::relife(bool full) {
    // Goes back to running, unless the battle has been settled in the meantime.
    over_ = settled_;
    GEM().OnEvent(GameEventEnum::UiGameHpPercent, full ? 1.0f : 0.5f);
    GEM().OnEvent(GameEventEnum::GameStatePause, false);
    // Notes the id, health, attack and column of the bosses while they are still in bossList.
    // removeEnemyObj takes them off it, and createBossRelife later builds new ones from these
    // notes.
    addBossListView();
    // Walks over a copy, since removing an enemy changes enemyList and would upset a loop over the
    // list itself.
    for (const Handle<EnemyManager>& enemy : EnemyList(enemyList)) {
        if (enemy) enemy->die(!enemy->isBoss());
    }
    createBossRelife();
    _bg->resetWall();
}

// Adds up the waves that were passed and turns the totals into rewards. After a win the call
// itself moves the wave counters on, so it belongs once at the end of a battle; a second call
// would count one wave more.
ReduceList GameController::getSettlementReward() {
    // The test by WaveOrder below is strict, so the last wave needs this step. With
    // currentWaveOder at 10, the step to 11 lets the wave of order 10 pass.
    if (isWin) {
        ++currentWaveOder;
        ++currentEnemyWave;
    }
    OrderedMap<std::string, int> totals;
    // Gives experience an entry of 0 even when no wave was passed.
    totals.set(kPlayerExpKey, 0);
    for (const Row<NChapterWave>& wave : waveRows()) {
        // Endless waves go by Day and include the current one. The others go by WaveOrder and
        // leave the current one out.
        const bool passed = isEndless() ? wave->Day <= currentEnemyWave : wave->WaveOrder < currentWaveOder;
        if (passed) addRewards(totals, *wave);
    }

    ReduceList rewards;
    for (const auto& [key, total] : totals) {
        // splitReduce wants the text form again: a total of 30 becomes "mat=5_30". What it returns
        // may hold several entries, so the whole range is added.
        const ReduceList entries = CommonTools::splitReduce(fmt::format("{}_{}", key, total), true);
        rewards.insert(rewards.end(), entries.begin(), entries.end());
    }
    StaticData::Instance().newtaskCompleteNum = rewards;
    return rewards;
}

void GameController::needShowSkill() {
    // reverSkillNum counts the picks that showRougeTip has kept. With 8 the skill screen opens;
    // with 7, or in endless mode, the main scene is loaded.
    if (!isEndless() && reverSkillNum >= kPicksForRoulette) return UIManager::Instance().ShowUI("UI/UiSkill/UISkill");
    SceneManager::Instance().SceneLoad(kMainScene, {}, true);
}

// ---- Counters for analytics

void GameController::clearPoint() {
    MergeHero_SumLevel = 0;
    MergeHero_Level.clear();
}

void GameController::getPoint() {
    clearPoint();
    MaxHeroNum = 0;
    OrderedMap<int, int> piecesByGrade;
    // Boxes count here as well as heroes, by their own grade.
    for (const Handle<HeroObj>& piece : hero) {
        if (!piece) continue;
        ++piecesByGrade[piece->mergeLv];
        MergeHero_SumLevel += piece->mergeLv;
        MaxHeroNum = std::max(MaxHeroNum, piece->mergeLv);
    }
    std::vector<std::string> entries;
    // Pieces of grades 1, 1 and 3, met in that order, give "1:2|3:1", a sum of 5 and a highest
    // grade of 3.
    for (const auto& [grade, count] : piecesByGrade) entries.push_back(fmt::format("{}:{}", grade, count));
    MergeHero_Level = join(entries, "|");
    AddingRows = StaticData::Instance().row - GetConfig<GamePlayConst>()->GridSizeRow;
}

void GameController::countHeroDamage(int heroId, int damage) {
    // Damage under an id outside the lineup is left out of the record.
    if (DB::Hero().FightHero.Contains(heroId)) damageByHero[heroId] += damage;
}

}  // namespace game
