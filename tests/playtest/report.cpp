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

std::string describeBattle(const GameController& game) {
    const Handle<GameObject> wall = find("TownHp/Amount");
    return fmt::format(" won={:d} round={} wall={}", game.isWin,
                       isEndless() ? game.currentEnemyWave : game.getCurrentWaveOder(),
                       wall ? textOf(*wall).value_or("") : "");
}

}  // namespace

std::string describeProgress() {
    return describePlayer() + (StaticData::Instance().GameControl ? describeBattle(battle()) : "");
}

}  // namespace playtest
