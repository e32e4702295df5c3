/*
 * Loads the game's tables from a private copy, damages files in it and checks what the config
 * manager keeps and reports. A fault has to surface as a logged error that names its file, while
 * the other tables still load. Tables and rows already handed out must stay readable through a
 * reload or an unload. Errors pile up until takeErrors collects them, so each call covers the
 * loads since the one before.
 */
#include "config/config_manager.h"

#include <filesystem>
#include <fstream>

#include "boot/asset_manager.h"
#include "boot/scene_manager.h"
#include "config/battle_tables.h"
#include "config/constants.h"
#include "config/economy_tables.h"
#include "config/guide_tables.h"
#include "config/skill_tables.h"
#include "engine/assets/assets.h"
#include "engine/base/crypto.h"
#include "engine/base/random.h"
#include "support/engine_test.h"

namespace game {
namespace {
using namespace testing;
namespace fs = std::filesystem;

// Runs on a copy of the shipped tables, which the tests damage.
class TableLoading : public EngineTest {
protected:
    TableLoading() {
        // The copy must be finished before the store is opened on the folder, because it reads
        // through the store that is open until then.
        for (const std::string& address : assets().list("Csv/")) write(address, assets().read(address));
        write("AssetLookupTable/assetLookupTable.json", "{}");
        assets().open(folder);
    }
    ~TableLoading() override { fs::remove_all(folder); }

    void write(const std::string& address, std::string_view text) {
        fs::create_directories((folder / address).parent_path());
        // Binary mode keeps the bytes as given, and the temporary stream closes at once, so the
        // next load sees the whole text.
        std::ofstream(folder / address, std::ios::binary) << text;
    }

    // The unique name keeps test processes that run side by side out of each other's files.
    const fs::path folder = fs::path(TempDir()) / ("tables-" + newGuid());
    ConfigManager& config = ConfigManager::Instance();
};

TEST_F(TableLoading, StartUpSurvivesDamagedTablesAndNamesTheirFiles) {
    // The third line lacks a field. The count of 1 checked below shows that the good row after it
    // is not read either.
    write("Csv/TipsConfig.csv", "\xEF\xBB\xBF#Id,LinkStr,Des\n1,a,b\n2,a\n3,a,b\n");
    // The key 1 appears twice, and unlike a short row this costs the whole table.
    write("Csv/PlayHeroCost.csv", "1,5\n1,6\n");
    fs::remove(folder / "Csv/AdConfig.csv");
    AssetManager::Instance().isAsync = true;
    // The start-up waits for the count of loads to come back to 0, also after a load that failed.
    SceneManager::Instance().sceneAssetLoad({}, {});
    config.LoadAllConfigs();
    // Loading is asynchronous here, so no table is present until frames have run.
    EXPECT_FALSE(GetConfig<GamePlayConst>());
    EXPECT_EQ(SceneManager::Instance().outstandingLoads(), 39);

    frames(60);
    EXPECT_EQ(SceneManager::Instance().outstandingLoads(), 0);
    config.BuildRefs();
    EXPECT_THAT(takeErrors(), UnorderedElementsAre(
                                  HasSubstr("Load name = Csv/AdConfig.csv"), HasSubstr("Csv/AdConfig.csv is missing"),
                                  HasSubstr("Csv/PlayHeroCost.csv:2"), HasSubstr("Csv/TipsConfig.csv:3")));
    EXPECT_FALSE(GetConfig<AdConfigTable>());
    EXPECT_FALSE(GetConfig<PlayHeroCostTable>());
    EXPECT_EQ(GetConfig<TipsConfigTable>()->GetRowCount(), 1);
    EXPECT_TRUE(GetConfig<FundConfigTable>());
    // Absent without an error of its own, so LoadAllConfigs does not load this table.
    EXPECT_FALSE(GetConfig<SkillBoxConfigTable>());
    // An ordinary miss is no error.
    EXPECT_FALSE(GetConfig<TipsConfigTable>()->GetRowData(2));
}

TEST_F(TableLoading, AReloadReplacesTheTableUnlessItFails) {
    write("Csv/PlayHeroCost.csv", "1,5");
    config.LoadTableCSV<PlayHeroCostTable>();
    const auto heldRow = GetConfig<PlayHeroCostTable>()->GetRowData(1);

    write("Csv/PlayHeroCost.csv", "1,9");
    config.LoadTableCSV<PlayHeroCostTable>();
    // The held row still reads 5 although its table has been replaced by one that says 9.
    EXPECT_EQ(heldRow->Experience, 5);

    write("Csv/PlayHeroCost.csv", "1,x");
    config.LoadTableCSV<PlayHeroCostTable>();
    fs::remove(folder / "Csv/PlayHeroCost.csv");
    config.LoadTableCSV<PlayHeroCostTable>();
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(Ge(2u)), Each(HasSubstr("Csv/PlayHeroCost.csv"))));
    // Neither the unreadable number nor the missing file displaced the last good table.
    EXPECT_EQ(GetConfig<PlayHeroCostTable>()->GetRowData(1)->Experience, 9);
}

TEST_F(TableLoading, AWaveFileOutlivesItsUnloadAndAMissingOneFailsItsCaller) {
    const auto waves = spawn(config.LoadTableCSV<NChapterWaveTable>("Csv/Waves/round_01.csv")).get();
    EXPECT_TRUE(waves == GetConfig<NChapterWaveTable>());
    config.UnLoadTableCSV<NChapterWaveTable>();
    // The manager has let go of the table, but the handle held here keeps its rows alive.
    EXPECT_EQ(waves->GetRowData(1)->WaveOrder, 1);

    // The failure is kept in the spawned task and thrown only when get is called.
    const auto missing = spawn(config.LoadTableCSV<NChapterWaveTable>("Csv/Waves/none.csv"));
    EXPECT_THROW(missing.get(), Error);
    EXPECT_FALSE(GetConfig<NChapterWaveTable>());
    EXPECT_THAT(takeErrors(), Each(HasSubstr("Csv/Waves/none.csv")));
}

TEST_F(TableLoading, RandomDamageOnlyEverGivesErrorsThatNameAFile) {
    constexpr std::string_view kNoise = ",|:_=#-.e9\n \xFF";
    std::map<std::string, std::string> originals;
    for (const std::string& address : assets().list("Csv/")) originals[address] = assets().read(address);

    // The fixed seed makes the damage the same on each run, so a failure can be repeated.
    Random random(1);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Binds a copy of each original, so every attempt damages one byte per file and the damage
        // does not add up. The files must not be empty, since the position is taken modulo their
        // size.
        for (auto [address, text] : originals) {
            text[random.next() % text.size()] = kNoise[random.next() % kNoise.size()];
            write(address, text);
        }
        config.LoadAllConfigs();
        // Errors give file and line, except those about colours, which are logged by the cell
        // parser without either. At least one error is expected per attempt, as a byte changes in
        // every table.
        EXPECT_THAT(
            takeErrors(),
            AllOf(Not(IsEmpty()), Each(AnyOf(ContainsRegex("Csv/[A-Za-z]+\\.csv:[0-9]+"), HasSubstr("color config")))));
    }
}

}  // namespace
}  // namespace game
