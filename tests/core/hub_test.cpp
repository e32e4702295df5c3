/*
 * Starts, restarts and suspends a whole game for the hub tests, on a save that outlasts each
 * launch. A launch opens the save and sets the clock first, then brings up the scene and the
 * tables, and initialises the materials last, once the test's own tables are in place. A relaunch
 * quits the engine and goes through the same steps on the same save.
 */
#include "hub_test.h"

#include "boot/scene_manager.h"
#include "config/economy_tables.h"
#include "data/center/data_manager.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/assets/template.h"
#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/platform/settings.h"
#include "game_components.h"

namespace game {
namespace {

constexpr std::string_view kCooldowns = R"(#Id,OneIndex,ShowTime,HideTime,Cd,Count,CanRe,UnLockCondition,ThinkEvent
1,daily,0,0,0,2,True,,
2,video,0,0,300,0,True,,
3,offer,600,1200,0,1,False,,
4,restock,0,900,0,1,False,,
5,later,0,0,60,1,True,LevelOpen|>=|2,
)";

// The shipped materials, with energy and its numbers pinned.
void pinEnergy(int cap, int step) {
    const auto table = std::make_shared<MaterialConfigTable>(*GetConfig<MaterialConfigTable>());
    const auto energy = std::make_shared<MaterialConfig>(*table->GetRowData(3));
    energy->MaxNum = cap;
    energy->AutoAdd._data = {step, 1};
    // With a cap of 30 this reads "mat+30_matlimit+0_matcd+0".
    energy->InitNum = fmt::format("mat+{}_matlimit+0_matcd+0", cap);
    table->Rows.set(3, Row<MaterialConfig>(energy));
    ConfigManager::Instance().setConfig(typeid(MaterialConfigTable), table);
}

}  // namespace

void HubTest::launch(std::int64_t time) {
    settings().open(save_.path());
    injectRandomSeed(7);
    wallClock().simulate(DateTime::fromUnixSeconds(time - 1));
    SceneManager::Instance().useScene(*world().addScene("testScene"));

    registerGameComponents();
    instantiate("Scenes/hub");
    clock().starTime();

    DB::Init();
    DataManager::I().LoadLocalData();
    ConfigManager::Instance().LoadAllConfigs();
    ConfigManager::Instance().BuildRefs();
    useTable<CommonCDConfigTable>(kCooldowns);
    pinEnergy(kEnergyCap, kEnergyStep);
    DB::initMatData();
}

void HubTest::relaunchAt(std::int64_t time) {
    engine().quit();
    restart();
    launch(time);
}

void HubTest::awayUntil(std::int64_t time) {
    frames(1, 0);
    engine().suspend();
    // The last second is left to the tick below: from 100 to 160, the app is away for 59 seconds
    // and the tick adds one.
    engine().resume(static_cast<double>(time - 1 - now()));
    ticks();
}

Decimal HubTest::amountOf(int material) {
    return DB::Mat().getMat(material)->count;
}

void HubTest::settle(std::string_view list) {
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_TRUE(CommonTools::reduce(CommonTools::splitReduce(list), true).isEnough);
}

}  // namespace game
