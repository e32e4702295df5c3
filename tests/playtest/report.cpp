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
    std::string line =
        fmt::format("seconds={:.1f} chapter={} level={} coins={} gems={} energy={}", Time::unscaledNow(),
                    DB::User().getModeMaxLv(GamePlayMethod::Round), DB::User().PlayerLv(), held(1), held(4), held(3));
    for (const int id : GetConfig<HeroConfigTable>()->Rows.keys())
        line += fmt::format(" hero{}={}", id, DB::Hero().GetHeroLevel(id));
    return line + fmt::format(" lineup={}", fmt::join(DB::Hero().FightHero.Get(), ","));
}

struct BattleTimes {
    double startedAt = 0, startedAtGameTime = 0;
    double seconds = 0, gameSeconds = 0;
    bool won = false;
};

BattleTimes& lastBattle() {
    static BattleTimes times;
    return times;
}

std::string describeBattle(const GameController& game) {
    const Handle<GameObject> wall = find("TownHp/Amount");
    return fmt::format(" won={:d} round={} wall={}", game.isWin,
                       isEndless() ? game.currentEnemyWave : game.getCurrentWaveOder(),
                       wall ? textOf(*wall).value_or("") : "");
}

}  // namespace

std::string describeProgress() {
    const BattleTimes& last = lastBattle();
    return describePlayer() +
           fmt::format(" lastBattle={:.1f} lastBattleGameTime={:.1f} lastWon={:d}", last.seconds, last.gameSeconds,
                       last.won) +
           (StaticData::Instance().GameControl ? describeBattle(battle()) : "");
}

void noteBattleStart() {
    BattleTimes& last = lastBattle();
    last.startedAt = Time::unscaledNow();
    last.startedAtGameTime = Time::now();
}

// Called while the battle's controller is still there, at its end.
void noteBattleEnd() {
    BattleTimes& last = lastBattle();
    last.seconds = Time::unscaledNow() - last.startedAt;
    last.gameSeconds = Time::now() - last.startedAtGameTime;
    last.won = StaticData::Instance().GameControl && battle().isWin;
}

}  // namespace playtest
