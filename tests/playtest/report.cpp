/*
 * Describes the player, the last battle and any battle under way as one line of name=value pairs.
 * noteBattleStart stamps two clocks and the mode, and noteBattleEnd turns the stamps into
 * durations and takes down the outcome, so they must be called in that order. Both write to a
 * single static record, which describeProgress only reads. A new start replaces just the stamps
 * and the mode: until that battle's end is noted, the times, the win and the rounds are still
 * those of the battle before.
 */
#include "playtest/report.h"

#include <fmt/ranges.h>

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/scene/time.h"
#include "playtest/sight.h"

namespace playtest {

using namespace game;

namespace {

std::string describePlayer() {
    const auto held = [](int material) { return DB::Mat().Contents.valueOr(material)->count.toInt(); };
    std::string line = fmt::format(
        "seconds={:.1f} chapter={} endless={} mode={} level={} coins={} gems={} energy={}", Time::unscaledNow(),
        DB::User().getModeMaxLv(GamePlayMethod::Round), DB::User().getModeMaxLv(GamePlayMethod::EndLessDungen),
        static_cast<int>(StaticData::Instance().currenPlayMethod), DB::User().PlayerLv(), held(1), held(4), held(3));
    // The heroes come from the config table and not from what the player owns, so the line has the
    // same hero pairs at every stage of the game.
    for (const int id : GetConfig<HeroConfigTable>()->Rows.keys())
        line += fmt::format(" hero{}={}", id, DB::Hero().GetHeroLevel(id));
    return line + fmt::format(" lineup={}", fmt::join(DB::Hero().FightHero.Get(), ","));
}

struct BattleTimes {
    double startedAt = 0, startedAtGameTime = 0;
    double seconds = 0, gameSeconds = 0;
    bool won = false;
    GamePlayMethod mode = GamePlayMethod::Round;
    // Rounds, or endless waves, that were over by the end.
    int rounds = 0;
};

// The record is made at the first call and lives as long as the program, so it outlasts a relaunch
// of the game.
BattleTimes& lastBattle() {
    static BattleTimes times;
    return times;
}

// What the last settlement paid, as a reward list: mat=1_120|mat=102_3.
std::string describePay() {
    std::vector<std::string> entries;
    for (const reduceArg& entry : StaticData::Instance().newtaskCompleteNum)
        entries.push_back(fmt::format("{}={}_{}", entry.kind, entry.id, entry.count.toString()));
    // The dash gives lastPaid a value even when nothing was paid.
    return entries.empty() ? "-" : fmt::format("{}", fmt::join(entries, "|"));
}

std::string describeBattle(const GameController& game) {
    // The wall's amount is read off the screen. While that object can't be found, the pair is
    // still written, with nothing after the equals sign.
    const Handle<GameObject> wall = find("TownHp/Amount");
    return fmt::format(" won={:d} round={} wall={}", game.isWin,
                       isEndless() ? game.currentEnemyWave : game.getCurrentWaveOder(),
                       wall ? textOf(*wall).value_or("") : "");
}

}  // namespace

std::string describeProgress() {
    const BattleTimes& last = lastBattle();
    // The battle's own pairs need its controller, so they are left out when there is none.
    return describePlayer() +
           fmt::format(
               " lastBattle={:.1f} lastBattleGameTime={:.1f} lastWon={:d} lastMode={} lastRounds={} lastPaid={}",
               last.seconds, last.gameSeconds, last.won, static_cast<int>(last.mode), last.rounds, describePay()) +
           (StaticData::Instance().GameControl ? describeBattle(battle()) : "");
}

void noteBattleStart() {
    BattleTimes& last = lastBattle();
    last.startedAt = Time::unscaledNow();
    last.startedAtGameTime = Time::now();
    last.mode = StaticData::Instance().currenPlayMethod;
}

// Called while the battle's controller is still there, at its end.
void noteBattleEnd() {
    BattleTimes& last = lastBattle();
    // The unscaled clock ignores the game's speed and the other follows it: 30 seconds fought at
    // double speed give 30 here and 60 in gameSeconds.
    last.seconds = Time::unscaledNow() - last.startedAt;
    last.gameSeconds = Time::now() - last.startedAtGameTime;
    const StaticData& hub = StaticData::Instance();
    // Without a controller the battle counts as not won, with no rounds.
    last.won = hub.GameControl && battle().isWin;
    last.rounds = 0;
    if (!hub.GameControl) return;
    const GameController& game = battle();
    // A win counts every round or wave there was. After a loss, Round mode leaves out the round
    // that was lost, so falling in round 7 gives 6, while endless mode takes the wave number as it
    // stands.
    if (isEndless())
        last.rounds = last.won ? game._NChapterWaveTable->GetRowCount() : game.currentEnemyWave;
    else
        last.rounds = last.won ? game.maxCurrentWaveOder : game.getCurrentWaveOder() - 1;
}

}  // namespace playtest
