// The chapter's waves, the clock that releases them, and the change from round to round.
#include <algorithm>
#include <set>

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "battle/visuals/skeleton_controll.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "core/config_other.h"
#include "core/delay_function.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/base/strings.h"
#include "services/think_send.h"
#include "util/list_extend.h"

namespace game {
namespace {

constexpr int kBossColumn = 2;
// The same Waring value reads differently by mode: 2 announces an elite in rounds but the boss in
// endless play, so compare it with the constant of the current mode.
constexpr int kRoundEliteWarning = 2;
constexpr int kRoundBossWarning = 3;
constexpr int kEndlessBossWarning = 2;

// Calls `visit` with each group and the second at which it comes.
void forEachGroup(const NChapterWave& wave, auto visit) {
    float delay = 0;
    for (const EnemyGroupInfo& group : wave.EnemyGroup) {
        // A group's Delay counts from the group before it, not from the wave's start. With Time 10
        // and delays 0, 3 and 2 the groups come at 10, 13 and 15.
        delay += group.Delay;
        visit(group, static_cast<float>(wave.Time) + delay);
    }
}

bool hasGroupFrom(const NChapterWave& wave, int clock) {
    bool found = false;
    forEachGroup(wave, [&](const EnemyGroupInfo&, float second) { found |= second >= static_cast<float>(clock); });
    return found;
}

std::string roundIcon(int warning) {
    if (warning == kRoundEliteWarning) return "UI/NewUi/fight/img/fight_xgicon.png";
    if (warning == kRoundBossWarning) return "UI/NewUi/fight/img/fight_bossicon.png";
    return "UI/NewUi/fight/img/fight_xgicon1.png";
}

std::string endlessMarker(int warning) {
    return warning == kEndlessBossWarning ? "Assets/GameObj/Hero/waringObj_Bos" : "Assets/GameObj/Hero/waringObj";
}

float share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Counts a tick while `active`; true on every `period`th.
bool countTick(bool active, int& ticks, int period) {
    // Inactivity drops the count, so a full period passes after each restart. With period 5 it
    // runs 1, 2, 3, 4, 0 and reports true at the 0.
    ticks = active ? (ticks + 1) % period : 0;
    return active && ticks == 0;
}

bool isHeroCard(const reduceArg& entry) {
    return contains(GetConfig<MaterialConfigTable>()->GetRowData(entry.id)->Find, "heroCard");
}

}  // namespace

// ---- The table

Task<> GameController::readLevelData() {
    ThinkSend::Level_Start();
    const std::string address = fmt::format("Csv/{0}.csv", _levelInfo->ChapterWave);
    logInfo("当前关卡文件  {}", address);  // "The current level's file"
    ConfigManager::Instance().UnLoadTableCSV<NChapterWaveTable>();
    // The markers and the clock both read this table, so they may start only after the wait.
    _NChapterWaveTable = co_await ConfigManager::Instance().LoadTableCSV<NChapterWaveTable>(address);
    addTopWaringObj();
    invokeRepeating({this, &GameController::addGameBeginTime}, 1, 1);
}

std::vector<Row<NChapterWave>> GameController::waveRows() const {
    std::vector<Row<NChapterWave>> rows;
    for (int key = 1; key <= _NChapterWaveTable->GetRowCount(); ++key) {
        // A missing key is skipped here, while lastWave relies on the key equal to the row count.
        if (const Row<NChapterWave>* row = _NChapterWaveTable->Rows.find(key)) rows.push_back(*row);
    }
    return rows;
}

Row<NChapterWave> GameController::lastWave() const {
    return _NChapterWaveTable->GetRowData(_NChapterWaveTable->GetRowCount());
}

// In endless play a warning wave is marked at its share of the last wave's Time. Otherwise a new
// round is marked at its number, and a warning wave is marked even if its round already is:
// WaveOrder 1, 1, 2, 2 with Waring 0, 0, 0, 3 sends 1, 2, and then 2 again with the boss icon.
void GameController::addTopWaringObj() {
    std::set<int> marked;
    int previous = 0;
    for (const Row<NChapterWave>& wave : waveRows()) {
        const bool warns = wave->Waring >= 1;
        if (isEndless()) {
            if (!warns) continue;
            GEM().OnEvent(GameEventEnum::UiTopGameProgressObj, share(wave->Time, lastWave()->Time),
                          endlessMarker(wave->Waring));
        } else if (warns || (!marked.contains(wave->WaveOrder) && wave->WaveOrder >= previous)) {
            previous = wave->WaveOrder;
            marked.insert(previous);
            GEM().OnEvent(GameEventEnum::UiTopGameProgressObj, static_cast<float>(previous), roundIcon(wave->Waring));
            // toNextRound and addGameTime know the last round by this value. A warning wave may
            // carry a lower number than the one before it, hence the maximum.
            maxCurrentWaveOder = std::max(maxCurrentWaveOder, previous);
        }
    }
}

// ---- The clock

void GameController::addGameBeginTime() {
    if (isBattlePaused() || isGuideIng) return;
    // The list holds the requests of one tick; left over, they would spawn again a second later.
    _createEnemyList.clear();
    if (isEndless()) {
        tickEndless();
    } else {
        tickRound();
    }
    if (!_createEnemyList.empty()) spawnRequested();
}

void GameController::tickEndless() {
    checkPoweradd();
    checkCastleHp();
    // A boss on the list stops the clock and with it all new waves, but the two counters above go
    // on.
    if (!bossList.empty()) return;

    ++gameTimeBeginTime;
    GEM().OnEvent(GameEventEnum::GameTopTimeRefresh, gameTimeBeginTime);
    GEM().OnEvent(GameEventEnum::UiTopGameProgress, share(gameTimeBeginTime, lastWave()->Time));
    // Only the last row is asked, so the table must keep its latest group there.
    isEnemyCreateFinish = !hasGroupFrom(*lastWave(), gameTimeBeginTime);
    if (isEnemyCreateFinish) {
        currentEnemyWave = _NChapterWaveTable->GetRowCount() - 1;
        return;
    }

    // Stays at 1 until some wave has begun, which gives index 0 below. Of the waves already begun,
    // the last in key order decides.
    int latestStarted = 1;
    for (const Row<NChapterWave>& wave : waveRows()) {
        requestDueGroups(*wave);
        if (gameTimeBeginTime >= wave->Time) latestStarted = wave->Day;
        if (gameTimeBeginTime == wave->Time && wave->Waring > 0) showWaring(wave->Waring);
    }
    currentEnemyWave = latestStarted - 1;
}

void GameController::checkPoweradd() {
    if (countTick(addPower10, gamePowerReciveTime, 10)) changePower(power10Num, true);
}

void GameController::checkCastleHp() {
    if (countTick(CastleHp, gameCastleReciveTime, 5)) GEM().OnEvent(GameEventEnum::UiGameTotalHp, castleReciveHp);
}

void GameController::tickRound() {
    if (currentWaveOderComplete || !isGameFight) return;
    std::vector<Row<NChapterWave>> waves = waveRows();
    std::erase_if(waves, [this](const auto& wave) { return wave->WaveOrder != currentWaveOder; });
    // This looks at the clock before it advances. With the last group at 15, the tick starting
    // from 14 releases it, the one from 15 still runs, and the one from 16 completes the round. A
    // round without groups completes at its first tick.
    currentWaveOderComplete =
        std::ranges::none_of(waves, [this](const auto& wave) { return hasGroupFrom(*wave, gameTimeBeginTime); });
    if (currentWaveOderComplete) return;

    ++gameTimeBeginTime;
    for (const Row<NChapterWave>& wave : waves) requestDueGroups(*wave);
}

void GameController::requestDueGroups(const NChapterWave& wave) {
    forEachGroup(wave, [&](const EnemyGroupInfo& group, float second) {
        // Exact equality releases a group on a single tick, and only if its summed delays give a
        // whole second.
        if (second != static_cast<float>(gameTimeBeginTime)) return;
        for (int i = 0; i < group.Count; ++i) _createEnemyList.push_back({group.ID, 0, wave.HpRatio, wave.AttackRatio});
    });
}

// A tick's enemies use every allowed column once before any comes twice. Early on they come only where a piece stands.
void GameController::spawnRequested() {
    std::vector<int> canCreateEnelCol, hadCreateEnemCol;
    if (gameTimeBeginTime > ConfigOther::i().enemyCreateTime) {
        for (int column = 0; column < StaticData::Instance().column; ++column) canCreateEnelCol.push_back(column);
    } else {
        canCreateEnelCol = occupiedColumns();
    }

    for (const createEnemyView& request : _createEnemyList) {
        // Drawn columns leave the list, and once it is empty the taken ones refill it. With
        // columns 0, 1 and 2 and four enemies, the first three get one each and the fourth draws
        // from all three again.
        if (canCreateEnelCol.empty()) canCreateEnelCol = hadCreateEnemCol;
        // With no column allowed at all, the first is used without counting as taken.
        int column = 0;
        if (!canCreateEnelCol.empty()) {
            column = takeRandom(canCreateEnelCol);
            ListExtend::AddUnique(hadCreateEnemCol, column);
        }
        const Row<EnemyConfig> enemy = GetConfig<EnemyConfigTable>()->GetRowData(request.EnemyId);
        // A boss ignores the column drawn for it, which still counts as taken for this tick.
        realCreateEnemy(enemy, request.hpPercent, request.attackPercent,
                        enemy->Type == kBossEnemyType ? kBossColumn : column);
    }
}

std::vector<int> GameController::occupiedColumns() const {
    std::vector<int> columns;
    for (const Handle<HeroObj>& piece : hero) ListExtend::AddUnique(columns, piece->column);
    return columns;
}

int GameController::getHadHeroCol() const {
    return hero.empty() ? 0 : pickRandom(occupiedColumns());
}

// ---- Rounds

void GameController::toNextRound() {
    startFight(false);
    DB::Task().addTaskSign(taskType::crossGameWave, 1);
    if (currentWaveOder == maxCurrentWaveOder) return winLastRound();

    // The round must change first, because the banner and the saved level below read
    // currentWaveOder.
    openRound(currentWaveOder + 1);
    addRougeRouondReward();
    DelayFunction::Static_RunFunctionForSeconds({this, &GameController::showRoundWaring}, gameObject(), 0.3f);
    updateMaxSmallLv();
}

void GameController::openRound(int round) {
    // resetGameBeginTime looks up the waves of currentWaveOder, so the number is set before it;
    // clearing the flag lets tickRound run again.
    currentWaveOder = round;
    currentWaveOderComplete = false;
    GEM().OnEvent(GameEventEnum::GameRefreshFastBtn);
    GEM().OnEvent(GameEventEnum::GameRefreshRoundWaringObj, true);
    resetGameBeginTime();
}

void GameController::winLastRound() {
    currentWaveOder = maxCurrentWaveOder;
    currentEnemyWave = _NChapterWaveTable->GetRowCount() - 1;
    isWin = true;
    showGameState(true);
}

// timeV is a second of the clock in endless play and a round number otherwise. A jump to an
// earlier round than the last opens it without the reward and banner of toNextRound; a jump to the
// last round wins at once.
void GameController::addGameTime(int timeV) {
    if (isEndless()) {
        gameTimeBeginTime = timeV;
        return;
    }
    startFight(false);
    if (timeV == maxCurrentWaveOder) winLastRound();
    if (timeV < maxCurrentWaveOder) openRound(timeV);
}

void GameController::resetGameBeginTime() {
    for (const Row<NChapterWave>& wave : waveRows()) {
        if (wave->WaveOrder != currentWaveOder) continue;
        // One second early, because tickRound advances the clock before it compares: with Time 10
        // the clock starts at 9 and the first tick releases second 10. The round's first row in
        // key order decides.
        gameTimeBeginTime = wave->Time - 1;
        return;
    }
}

void GameController::updateMaxSmallLv() {
    UserDB& user = DB::User();
    if (user.MaxSmallLv() < currentWaveOder) user.setMaxSmallLv(currentWaveOder);
    user.setUseSmallLv(currentWaveOder);
}

// ---- The banner and the reward between rounds

void GameController::showRoundWaring() {
    // The player may have left in the meantime.
    if (!activeAndEnabled()) return;
    for (const Row<NChapterWave>& wave : waveRows()) {
        // With a banner the reward tip waits for its end, when showWaring sends it; without one it
        // is sent directly below.
        if (wave->Waring > 0 && wave->WaveOrder == currentWaveOder) return showWaring(wave->Waring);
    }
    sendWaveOrderAward();
}

void GameController::showWaring(int waringType) {
    playSound("Sound/warming.mp3");
    const bool boss = waringType == (isEndless() ? kEndlessBossWarning : kRoundBossWarning);
    launch<skeletonControll>("Assets/GameObj/Hero/waring", Vec3(0), this, [this, boss](skeletonControll& banner) {
        const auto ended = [this, object = Handle(&banner.gameObject())] {
            sendWaveOrderAward();
            returnToPool(object);
        };
        banner.SetAnimationNameForWaring(boss ? "BossWaring" : "RedWaring", false, {this, ended});
    });
}

void GameController::sendWaveOrderAward() {
    if (!isEndless()) GEM().OnEvent(GameEventEnum::GameRoundAwardTip, getRoundReward());
}

ReduceList GameController::getRoundReward() const {
    ReduceList rewards;
    for (const Row<NChapterWave>& wave : waveRows()) {
        // The tip is sent after openRound has moved on, so the reward is that of the round before:
        // in round 4 the rows with WaveOrder 3 count.
        if (wave->WaveOrder + 1 != currentWaveOder) continue;
        for (const reduceArg& entry : CommonTools::splitReduce(wave->ItemCount, true)) {
            if (!isHeroCard(entry)) rewards.push_back(entry);
        }
    }
    return rewards;
}

}  // namespace game
