// A wrong id or tag in the design data fails silently in play, so the references are checked here.

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "config/economy_tables.h"
#include "config/guide_tables.h"
#include "config/hero_tables.h"
#include "config/ids.h"
#include "config/reward_tables.h"
#include "config/skill_tables.h"
#include "config/task_tables.h"
#include "core/config_other.h"
#include "data/reduce_arg.h"
#include "data/user/task_db.h"
#include "engine/assets/assets.h"
#include "engine/base/date_time.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/text/localization.h"
#include "support/engine_test.h"
#include "util/engine_extend.h"

namespace game {
namespace {
using namespace testing;
using CommonTools::splitReduce;

template <class Table>
auto rowsOf() {
    return GetConfig<Table>()->Rows.values();
}

// Also handed to Truly by name, as a predicate over whole lists of ids.
template <class Table>
bool has(int id) {
    return GetConfig<Table>()->Rows.contains(id);
}

// Loads a file by its name instead of by its table type. Wave and pass reward files need this,
// since several files share one type there and rows of other tables name them.
template <class Table>
std::shared_ptr<const Table> loadFile(const std::string& name) {
    return spawn(ConfigManager::LoadConfig<Table>("Csv/" + name + ".csv")).get();
}

// Expects the keys to rise by one from first, in the order in which the table keeps them. With
// first at 1, the keys 1, 2, 4 fail at the 4, which is compared with 3.
template <class Table>
void expectKeysFrom(int first, const Table& table) {
    EXPECT_GT(table.GetRowCount(), 0) << Table::ConfigName;
    for (const int key : table.Rows.keys()) EXPECT_EQ(key, first++) << Table::ConfigName;
}

// Finds the record type behind a table. The general template has no body, so a type that is not
// itself a RowTable fails to compile.
template <class>
struct RecordOf;
template <class Record, class Key>
struct RecordOf<RowTable<Record, Key>> {
    using type = Record;
};

// A visitor for a record's fields(), which hands it the members one after another. It notes the
// positions of the bool members. Since column advances for members of other types as well, the
// positions fit the CSV cells as long as fields() goes through the members in column order.
struct BooleanColumns {
    std::vector<std::size_t> columns;
    std::size_t column = 0;

    void operator()(const char*, const auto& member) {
        // The member arrives as a const reference, so its type has to be decayed before it can
        // equal bool.
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>) columns.push_back(column);
        ++column;
    }
};

// Checks one CSV file against the record that reads it. The first line must be # and the declared
// column names, in order and with nothing after them, so a column that is added, renamed or moved
// on one side alone fails here. At least one row must follow.
template <class Table>
void expectHeader(const std::string& name = std::string(Table::ConfigName)) {
    const std::string text = assets().read("Csv/" + name + ".csv");
    EXPECT_THAT(text, StartsWith("#" + join(Table::columnNames(), ",") + "\n"));
    EXPECT_GT(loadFile<Table>(name)->GetRowCount(), 0) << name;

    // Only "True" is true: a 1 or a yes would read as false without a word.
    BooleanColumns booleans;
    // A default record will do, as the visitor looks at the types of the members and not at their
    // values.
    typename RecordOf<Table>::type().fields(booleans);
    // Without the replacement, a boolean in the last column of a file with \r\n endings would read
    // "True\r" and fail.
    for (const std::string& line : split(replaceAll(text, "\r", ""), '\n')) {
        // Lines that open with #, % or $ are not data rows, so their cells are left alone.
        if (line.empty() || std::string_view("#%$").find(line[0]) != std::string_view::npos) continue;
        const auto cells = split(line, ',');
        // An empty cell is accepted as well. A line too short to have the column makes at() throw,
        // which fails the test.
        for (const std::size_t column : booleans.columns)
            EXPECT_THAT(cells.at(column), AnyOf("True", "False", "")) << name << ": " << line;
    }
}

template <class... Tables>
void expectHeaders() {
    (expectHeader<Tables>(), ...);
}

// Only some readers draw cards and chests; for the others, one such entry voids the whole list.
enum class Draws { No, Yes };

// Accepts a list that has entries, all of them with a positive count and a known id. A material is
// looked up among the materials, a card among the hero bags and a chest among the card draws. A
// chest must also have a count of exactly 1, so two chests need two entries.
void expectRewards(const ReduceList& list, Draws draws = Draws::Yes) {
    EXPECT_THAT(list, Not(IsEmpty()));
    for (const reduceArg& entry : list) {
        const bool drawable = (entry.kind == "card" && has<HeroBagConfigTable>(entry.id)) ||
                              (entry.kind == "box" && has<DrawCardsConfigTable>(entry.id) && entry.count == 1);
        const bool material = entry.kind == "mat" && has<MaterialConfigTable>(entry.id);
        EXPECT_TRUE(material || (drawable && draws == Draws::Yes)) << entry.kind << "=" << entry.id;
        EXPECT_TRUE(entry.count > 0) << entry.kind << "=" << entry.id;
    }
}

// The counterpart of expectRewards, where material counts are zero or negative: "mat=10000_-1000"
// takes 1000 of material 10000. An advert or a real payment has to stand alone, so a list of an
// advert and a material fails on the advert.
void expectCost(const ReduceList& list) {
    EXPECT_THAT(list, Not(IsEmpty()));
    for (const reduceArg& entry : list) {
        const bool material = entry.kind == "mat" && has<MaterialConfigTable>(entry.id) && entry.count <= 0;
        // A payment must name a row of the pay table. For an advert the kind alone decides.
        const bool outside = entry.kind == "ad" || (entry.kind == "pay" && has<PayConfigTable>(entry.id));
        EXPECT_TRUE(material || (outside && list.size() == 1)) << entry.kind << "=" << entry.id;
    }
}

// The table is keyed by number, so a text key takes a walk over the rows, and the first match
// wins. A miss gives a row that tests false and carries the key that was sought.
Row<CommonCDConfig> cooldownOf(const std::string& key) {
    for (const auto& row : rowsOf<CommonCDConfigTable>()) {
        if (row->OneIndex == key) return row;
    }
    return Row<CommonCDConfig>::missing("cooldown " + key);
}

// The variables of a text, such as {0} and {n}.
std::set<std::string> variablesOf(const std::string& text) {
    // A set, so neither order nor repetition counts: a translation may move {n} or write it twice.
    std::set<std::string> variables;
    // The class [^}] ends a match at the first closing brace. A plain .* would take "{0} of {n}"
    // as one variable.
    const std::regex variable("\\{[^}]*\\}");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), variable); match != std::sregex_iterator();
         ++match)
        variables.insert(match->str());
    return variables;
}

// Loads the real tables for every test and collects whatever the configuration code reports
// meanwhile. A test therefore fails on a reported message even when all its own expectations hold.
class ShippedTables : public EngineTest {
protected:
    ShippedTables() {
        // Set before the tables are loaded, so that complaints about the files themselves are
        // collected too.
        ConfigBase::ErrorLogger() = [this](auto, const std::string& message) { messages.push_back(message); };
        config.LoadAllConfigs();
        config.BuildRefs();
    }

    // Not even a miss: every look-up that the shipped data makes finds its row.
    void TearDown() override { EXPECT_THAT(messages, IsEmpty()); }

    ConfigManager& config = ConfigManager::Instance();
    std::vector<std::string> messages;
};

TEST_F(ShippedTables, EveryFileLoadsAndNamesItsColumns) {
    // The wave and pass reward tables are not in this list, because their file names come from
    // chapter and season rows. The tests for chapters and seasons check their headers.
    expectHeaders<AdConfigTable, AttackAttributeConfigTable, CommonCDConfigTable, DamageColorConfigTable,
                  DrawCardsConfigTable, EnemyBuffConfigTable, EnemyConfigTable, firstPayTable, FundConfigTable,
                  GiftConfigTable, GuideConfigTable, GuideIdConfigTable, HeroBagConfigTable, HeroConfigTable,
                  HeroGradeConfigTable, HeroLevelConfigTable, HeroPoolConfigTable, HeroQualityConfigTable,
                  MainBoxConfigTable, MaterialConfigTable, NChapterConfigTable, offlineRewardTable, PassConfigTable,
                  PayConfigTable, PlayerExpConfigTable, PlayHeroCostTable, PlayLevelConfigTable, ShopConfigTable,
                  SkillBoxConfigTable, SkillConfigTable, SkillValueConfigTable, StoreDrawCardLvConfigTable,
                  StoreDrawCardsConfigTable, TaskConfigTable, TaskDesConfigTable, TaskTypeConfigTable, TipsConfigTable,
                  UnLockConfigTable>();
    // The keys of these tables are running numbers, and a gap would break code that counts through
    // them, as the tutorial test does with rows 1 to 7 of PlayHeroCostTable.
    expectKeysFrom(1, *GetConfig<PlayLevelConfigTable>());
    expectKeysFrom(1, *GetConfig<PlayHeroCostTable>());
    expectKeysFrom(1, *GetConfig<PlayerExpConfigTable>());
    expectKeysFrom(1, *GetConfig<StoreDrawCardLvConfigTable>());
    expectKeysFrom(1, *GetConfig<offlineRewardTable>());
    expectKeysFrom(1, *GetConfig<NChapterConfigTable>());
    expectKeysFrom(1, *GetConfig<firstPayTable>());

    // A misspelt key would leave these at 0, and the damage numbers invisible.
    GameViewConst view = *GetConfig<GameViewConst>();
    auto expectDamageKey = [](std::string_view key, const auto& value) {
        // decltype of the parameter includes its const and its reference, so the comparison is
        // with const float&. Members of other types are skipped.
        if constexpr (std::is_same_v<decltype(value), const float&>) {
            // Reads as an implication: a key that starts with Damage needs a value above 0, and
            // other keys may hold anything.
            EXPECT_TRUE(value > 0 || !key.starts_with("Damage")) << key;
        }
    };
    view.fields(expectDamageKey);
}

TEST_F(ShippedTables, MaterialsCarryTheTagsThatTheCodeLooksFor) {
    std::map<std::string, int> idByTag;
    for (const auto& material : rowsOf<MaterialConfigTable>()) {
        // emplace keeps the first id it sees for a tag. Where several materials share a tag, as
        // hero cards do, later ones do not replace it.
        idByTag.emplace(material->Find, material->Id);
        EXPECT_EQ(material->LinkId, material->Id);
        // Either empty, or one starting amount followed by any number of zeroed limit and cd
        // parts. "mat+30_matlimit+0_matcd+0" passes, while "mat+30_matlimit+5" does not.
        EXPECT_THAT(material->InitNum, AnyOf("", MatchesRegex("mat\\+[0-9]+(_mat(limit|cd)\\+0)*")));
        // Chest screens take every id in this range for a hero.
        EXPECT_EQ(material->Id > 100 && material->Id < 1000, material->Find == "heroCard") << material->Id;
    }
    // Here the tag and the constant must lead to the same row, as a material can be reached by
    // either. The table may hold further tags, hence the superset.
    EXPECT_THAT(idByTag,
                IsSupersetOf({Pair("coin", MaterialId::Gold), Pair("hp", MaterialId::Energy),
                              Pair("gem", MaterialId::Diamond), Pair("playerLvExp", MaterialId::PlayerExp),
                              Pair("cardBoxLvExp", MaterialId::CardBoxExp), Pair("potion", kPowerMaterialId)}));
    // For these the tag has to exist, whatever its id.
    for (const char* tag : {"ad", "removeAd", "key1", "key2", "key3"}) EXPECT_THAT(idByTag, Contains(Key(tag)));
    // The tag is put together from the hero's quality: a hero of quality 2 needs a material tagged
    // QualityCard2.
    for (const auto& hero : rowsOf<HeroConfigTable>())
        EXPECT_THAT(idByTag, Contains(Key(fmt::format("QualityCard{}", hero->Quality))));
    EXPECT_TRUE(has<MaterialConfigTable>(MaterialId::PassPoints));

    const auto energy = GetConfig<MaterialConfigTable>()->GetRowData(MaterialId::Energy);
    // Exactly two numbers, both above 0; a missing or third number fails as well.
    EXPECT_THAT(energy->AutoAdd.data(), ElementsAre(Gt(0), Gt(0)));
    EXPECT_GT(energy->MaxNum, 0);
}

// Walks the whole range of hero ids, both ends included, so a hero id that the constants promise
// but a table lacks fails under its own trace.
TEST_F(ShippedTables, EveryHeroHasItsLevelsGradesAndEightSkills) {
    for (int id = HeroId::kFirst; id <= HeroId::kLast; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(config.HeroQualityRef->Item(id));
        // Open from the start, or once a chapter is passed.
        const int chapter = GetConfig<HeroConfigTable>()->GetRowData(id)->UnlockConditions.valueOr(1, -1);
        // The fallback of -1 is neither 0 nor the key of a chapter, since chapters count from 1. A
        // hero without a usable condition therefore fails.
        EXPECT_TRUE(chapter == 0 || has<NChapterConfigTable>(chapter)) << chapter;
        EXPECT_EQ(config.HeroLevelRef->GetHeroMaxLevel(id), 15);
        for (int level = 1; level <= 15; ++level) {
            // Levels are looked up by position from 0, so level 1 is at position 0. The row id
            // below is built from the level itself.
            const auto row = config.HeroLevelRef->Item(id, level - 1);
            // The computed row id and the look-up are two ways to the same row and must agree.
            EXPECT_EQ(row->Id, heroLevelRowId(id, level));
            expectCost(row->Costs);
            // The order counts: first the material that has the hero's own id, then gold. Both are
            // known to be materials, because expectCost rejects an advert or a payment in a list
            // of two.
            EXPECT_THAT(row->Costs.data(),
                        ElementsAre(Field(&reduceArg::id, id), Field(&reduceArg::id, MaterialId::Gold)));
        }
        // Unlike levels, grades are looked up by their own number, from 1.
        for (int grade = 1; grade <= 10; ++grade) {
            const auto row = config.HeroGradeRef->Item(id, grade);
            EXPECT_EQ(row->Id, heroGradeRowId(id, grade));
            // Without them the board piece, or its attack, is never seen.
            EXPECT_FALSE(row->Sprite.empty() || row->FightPrefab.empty()) << row->Id;
        }
        // The id worked out from hero and slot must be one that the hero's row names, since HeroID
        // is derived from the hero table.
        for (int slot = 1; slot <= SkillId::kSlotsPerHero; ++slot)
            EXPECT_EQ(config.OriginalSkillRef->GetSkillGroup(SkillId::ofHero(id, slot))->HeroID, id);

        for (const auto& [level, skill] : *config.OriginalSkillRef->GetHeroSkills(id)) {
            // An assertion and not an expectation, because the next line reads the first value and
            // there would be none in an empty group.
            ASSERT_EQ(skill->SkillValueConfigs.count(), 1) << skill->SkillConfig->Id;
            const auto value = skill->SkillValueConfigs.values()[0];
            // Boxes ignore the hero's level.
            if (level > 1) {
                // Tags from kBoxTagBase up belong to boxes. With such a tag, a skill that opens at
                // level 3 could come out of a box for a hero of level 1.
                EXPECT_THAT(value->Tags, Each(Lt(kBoxTagBase))) << value->Id;
            }
        }
    }
}

TEST_F(ShippedTables, SkillsCanBeOfferedAndOffersNeverRunDry) {
    using namespace SkillId;
    // These skills work with fractions, so the whole-number flag must be off. The skills in the
    // next list deal in counts and amounts and need it on.
    for (const int id : {kAttack, kAttackSpeed, kSlowEnemies, kExperience, kHealOverTime, kHealEachRound})
        EXPECT_EQ(GetConfig<SkillConfigTable>()->GetRowData(id)->IsIntValue, 0) << id;
    for (const int id :
         {kPowerNow, kPowerIncome, kPowerInterest, kExtraRow, kPromoteRandom, kHealTown, kTownMaxHp, kRerollSlot,
          kBoxToHero, kBoxesOfGrade1, kBoxesOfGrade2, kBoxesOfGrade3, kBoxesOfGrade4, kBoxesOfGrade5})
        EXPECT_EQ(GetConfig<SkillConfigTable>()->GetRowData(id)->IsIntValue, 1) << id;
    // At 1 a flame would never end, and enemies would never arrive.
    for (const int id : {kFlameRate, kSlowEnemies})
        EXPECT_THAT(GetConfig<SkillConfigTable>()->GetRowData(id)->MaxValue, AllOf(Gt(0), Lt(1)));
    // Some readers take any value but 0 for global, others only 1. A hero that names a global skill binds it to
    // itself.
    for (const auto& skill : rowsOf<SkillConfigTable>()) {
        EXPECT_THAT(skill->IsGlobalSkill, AnyOf(0, 1)) << skill->Id;
        const int owner = config.OriginalSkillRef->GetSkillGroup(skill->Id)->HeroID;
        EXPECT_EQ(owner == SkillRef::SkillGroup::kGlobal, skill->IsGlobalSkill == 1) << skill->Id;
        // A skill that is neither global nor named by a hero has nobody to be offered to.
        EXPECT_NE(owner, SkillRef::SkillGroup::kNoHero) << skill->Id;
    }

    // For each tag, how many values can still be offered however often they have been taken.
    std::map<int, int> uncappedByTag;
    for (const auto& value : rowsOf<SkillValueConfigTable>()) {
        SCOPED_TRACE(value->Id);
        const auto skill = GetConfig<SkillConfigTable>()->GetRowData(value->SkillId);
        // A MaxValue of -1 means no cap. A real cap must leave room for at least the smallest
        // step: a step of 0.1 under a cap of 0.05 could not be taken even once.
        EXPECT_THAT(skill->MaxValue, AnyOf(Eq(-1), Ge(value->ValueMin)));
        EXPECT_THAT(value->ValueMin, AllOf(Gt(0), Le(value->ValueMax)));
        EXPECT_THAT(value->Grade, AllOf(Ge(1), Le(5)));
        // Both factors must exceed the size of the modifier, so that applying it once, in either
        // direction, leaves a factor above 0. With factors of 10 and 8, a modifier of -7 passes
        // and one of -8 fails.
        EXPECT_GT(std::min(value->BasicRandomFactor, value->MaxFactor), std::abs(value->RepeatFactorModify));
        // 0 stands for no requirement; any other number must be the id of a value.
        EXPECT_TRUE(value->SkillRequired == 0 || has<SkillValueConfigTable>(value->SkillRequired));
        // Adds 1 for an uncapped global value without a VisibleDay and 0 for the rest. Adding 0
        // still creates the entry, so a tag that has no such value is seen by the check below and
        // fails there.
        for (const int tag : value->Tags)
            uncappedByTag[tag] += skill->IsGlobalSkill && skill->MaxValue == -1 && !value->VisibleDay;
    }
    // The tags in use must be exactly these seven, so a mistyped tag shows up as an extra key.
    // Three uncapped values per tag leave something to offer when all capped skills are full.
    EXPECT_THAT(uncappedByTag, AllOf(ElementsAre(Key(1), Key(2), Key(101), Key(102), Key(103), Key(104), Key(105)),
                                     Each(Pair(_, Ge(3)))));
}

TEST_F(ShippedTables, TheTutorialCanBeFinished) {
    const auto rules = GetConfig<GamePlayConst>();
    EXPECT_EQ(rules->GridSizeCol, 5);
    EXPECT_GE(rules->GridSizeRow, 2);
    // Four heroes, of which three are fixed; the fourth may be any.
    EXPECT_THAT(rules->DefaultHeroIds,
                AllOf(SizeIs(4), IsSupersetOf({HeroId::kSwordsman, HeroId::kArcher, HeroId::kWitch})));
    for (const int id : rules->newPlayerHeroSkillList) EXPECT_TRUE(has<SkillValueConfigTable>(id)) << id;

    // Adds up the cost of the first seven heroes, which the starting power has to cover. If they
    // cost 10, 20 and so on up to 70, the start must grant at least 280.
    int sevenHeroes = 0;
    for (int n = 1; n <= 7; ++n) sevenHeroes += GetConfig<PlayHeroCostTable>()->GetRowData(n)->Experience;
    EXPECT_LE(sevenHeroes,
              assets().load<ConfigOther>("Assets/GameObj/ScriptableObject/ConfigOther.asset")->initGamePower);
}

// Goes through one chapter's wave file in row order. The round, the moment of the last spawn and
// the last round with a boss are carried from row to row, and the checks after the loop compare
// them with the chapter.
void expectWaves(const NChapterConfig& chapter, bool endless) {
    SCOPED_TRACE(chapter.ChapterWave);
    expectHeader<NChapterWaveTable>(chapter.ChapterWave);
    const auto waves = loadFile<NChapterWaveTable>(chapter.ChapterWave);
    expectKeysFrom(1, *waves);
    int round = 0, lastSpawn = 0, lastBossRound = 0;
    for (const auto& [day, wave] : waves->Rows) {
        SCOPED_TRACE(day);
        // A row may begin only after the row before has spawned its last enemy. A row at time 10
        // with delays 0, 2 and 3 ends at 15, so the next one starts at 16 or later. The first row
        // has to start after 0.
        EXPECT_GT(wave->Time, lastSpawn);
        // A row either opens the next round or continues the current one without a warning. The
        // orders 1, 1, 2 pass if the second row has Waring 0, while 1, 3 skips a round and fails.
        EXPECT_TRUE(wave->WaveOrder == round + 1 || (wave->WaveOrder == round && wave->Waring == 0));
        EXPECT_GT(wave->HpRatio, 0);
        round = wave->WaveOrder;
        lastSpawn = wave->Time;
        bool boss = false;
        for (const EnemyGroupInfo& group : wave->EnemyGroup) {
            // The sum below counts whole numbers, so a delay of 1.5 would lose its half and make
            // the row seem shorter than it is.
            EXPECT_EQ(group.Delay, toInt(group.Delay));
            lastSpawn += toInt(group.Delay);
            boss |= GetConfig<EnemyConfigTable>()->GetRowData(group.ID)->Type == kBossEnemyType;
        }
        // Holds in both directions: a boss without the mark fails, and so does the mark without a
        // boss. The mark is 2 in endless chapters and 3 in the others.
        EXPECT_EQ(wave->Waring == (endless ? 2 : 3), boss);
        if (boss) lastBossRound = round;

        ReduceList rewards = splitReduce(wave->ItemCount);
        // Power income is written with the kind "Mat", with a capital, which expectRewards would
        // refuse. It is taken out first, and erase_if returns how many entries that were.
        const auto incomes =
            std::erase_if(rewards, [](auto& entry) { return entry.kind == "Mat" && entry.id == kPowerMaterialId; });
        // In a normal chapter each row before the final round carries exactly one income. The
        // final round and endless chapters carry none.
        EXPECT_EQ(incomes, !endless && round < chapter.PassDay ? 1u : 0u);
        // Further rewards are optional, so an empty rest is fine here although expectRewards would
        // reject it.
        if (!rewards.empty()) expectRewards(rewards);
    }
    // Rounds rise by at most one per row, so the last round's number is also their count.
    EXPECT_EQ(round, chapter.PassDay);
    EXPECT_EQ(lastBossRound, round);
}

TEST_F(ShippedTables, EveryChapterHasWavesThatSpawnAndEndInABoss) {
    std::vector<std::string> markers;
    for (const auto& chapter : rowsOf<NChapterConfigTable>()) {
        if (!chapter->IsMaxChap.empty()) markers.push_back(chapter->IsMaxChap);
        // Chapters are taken in row order, and the third marker starts the endless ones. Its
        // chapter has already been added to markers at this point, so size() is 3 and the chapter
        // itself counts as endless.
        expectWaves(*chapter, markers.size() > 2);
        EXPECT_GT(chapter->Hp, 0);
    }
    EXPECT_THAT(markers, ElementsAre("RoundStart", "RoundEnd", "EndLessDungenStart", "EndLessDungenEnd"));
    for (const auto& enemy : rowsOf<EnemyConfigTable>())
        EXPECT_TRUE(enemy->Line >= 1 && enemy->Speed.Field1 > 0 && enemy->Scale.Field1 > 0) << enemy->Id;
    for (const auto& chest : rowsOf<MainBoxConfigTable>()) {
        // A chest's day must come before the chapter ends, or nobody could reach it: with a
        // PassDay of 20, day 25 fails. Days above 9999 are exempt.
        EXPECT_THAT(chest->Day,
                    AnyOf(Gt(9999), Le(GetConfig<NChapterConfigTable>()->GetRowData(chest->ChapterId)->PassDay)));
        // No cards or chests are allowed in these lists, as their reader takes materials alone.
        expectRewards(chest->Items, Draws::No);
    }
}

// The weighted picks favour the first entry by one, which a weight of 10 or more makes small.
constexpr int kLeastWeight = 10;

// Follows the chain of draws from its end: pools name heroes, bags name pools with a weight for
// each, and chests name pools in their own text format. An empty pool or bag would leave a draw
// without a result.
TEST_F(ShippedTables, ChestsAndBagsDrawFromPoolsOfHeroes) {
    for (const auto& pool : rowsOf<HeroPoolConfigTable>())
        EXPECT_THAT(pool->ItemId.keys(), AllOf(Not(IsEmpty()), Each(Truly(has<HeroConfigTable>))));
    for (const auto& bag : rowsOf<HeroBagConfigTable>()) {
        EXPECT_THAT(bag->PoolId.keys(), AllOf(Not(IsEmpty()), Each(Truly(has<HeroPoolConfigTable>))));
        EXPECT_THAT(bag->PoolId.values(), Each(Ge(kLeastWeight))) << bag->Id;
    }
    for (const auto& chest : rowsOf<DrawCardsConfigTable>()) {
        expectRewards(chest->ShowReward);
        // Each draw is four numbers, as in "12:3:0:1", and the first is the id of a hero pool. The
        // pattern is checked first because the line after it parses that number.
        for (const auto& draw : split(chest->DrawPool, '|')) {
            EXPECT_THAT(draw, MatchesRegex("[0-9]+(:[0-9]+){3}"));
            EXPECT_TRUE(has<HeroPoolConfigTable>(parseInt(split(draw, ':')[0]))) << draw;
        }
    }
    // The chest screen offers this one for a video.
    EXPECT_TRUE(has<DrawCardsConfigTable>(40002));
    for (const auto& store : rowsOf<StoreDrawCardsConfigTable>()) {
        for (const auto& cost : {store->PreCost, store->Cost}) expectCost(splitReduce(cost));
        expectRewards(store->Exp, Draws::No);
        // Compares both lists of keys in order, so each level of the store has a chest and no
        // chest belongs to an unknown level.
        EXPECT_EQ(store->LvBox.keys(), GetConfig<StoreDrawCardLvConfigTable>()->Rows.keys());
        EXPECT_THAT(store->LvBox.values(), Each(Truly(has<DrawCardsConfigTable>)));
    }
    for (const auto& idle : rowsOf<offlineRewardTable>()) {
        expectRewards(splitReduce(idle->FastPool));
        // A piece starts with a material id and its weight, split by a colon. A piece without a
        // weight makes at(1) throw.
        for (const auto& piece : split(idle->Pool, '|')) {
            const int id = parseInt(split(piece, ':')[0]);
            const bool card = contains(toLower(GetConfig<MaterialConfigTable>()->GetRowData(id)->Find), "card");
            // Must agree both ways. A material whose tag contains "card" in any case is drawn
            // through the bag with the same id, and another material must not have one.
            EXPECT_EQ(card, has<HeroBagConfigTable>(id)) << id;
            EXPECT_GE(parseInt(split(piece, ':').at(1)), kLeastWeight) << idle->Id;
        }
    }
}

TEST_F(ShippedTables, OffersNameRealPricesLimitsAndRewards) {
    for (const auto& entry : rowsOf<ShopConfigTable>()) {
        expectCost(splitReduce(entry->Pay));
        for (const auto& award : entry->Award.data()) expectRewards(splitReduce(award));
        // An entry without a key has no limit. One with a key must name a cooldown that allows at
        // least one purchase.
        EXPECT_TRUE(entry->OneIndex.empty() || cooldownOf(entry->OneIndex)->Count > 0) << entry->Id;
    }
    for (const auto& gift : rowsOf<GiftConfigTable>()) {
        expectCost(splitReduce(gift->Pay));
        expectRewards(splitReduce(gift->Award));
        // A group starts at the pack whose id is the group's; 0 leads back there, and -1 ends the group.
        EXPECT_TRUE(has<GiftConfigTable>(gift->GroupId) &&
                    GetConfig<GiftConfigTable>()->GetRowData(gift->GroupId)->GroupId == gift->GroupId)
            << gift->Id;
        // A pack leads on to another existing pack, back to the first one, or nowhere.
        EXPECT_TRUE(gift->NextId == -1 || gift->NextId == 0 || has<GiftConfigTable>(gift->NextId)) << gift->Id;
    }
    for (int tab = 1; tab <= 3; ++tab) {
        const auto offer = GetConfig<firstPayTable>()->GetRowData(tab);
        expectCost(splitReduce(offer->Buyid));
        // The payment follows from the tab: tab 1 is bought with 201, tab 2 with 202 and tab 3
        // with 203.
        EXPECT_EQ(splitReduce(offer->Buyid).at(0).id, 200 + tab);
        for (const auto& day : {offer->FirstDay, offer->SercondDay, offer->ThreeDay}) expectRewards(splitReduce(day));
    }
    for (const auto& step : rowsOf<FundConfigTable>()) {
        // Steps of the fund share their ids with player levels, so a step without such a level
        // could not be reached.
        EXPECT_TRUE(has<PlayerExpConfigTable>(step->Id));
        for (const auto& award : {step->Award1, step->Award2, step->Award3}) expectRewards(award);
    }
    for (const auto& level : rowsOf<PlayerExpConfigTable>()) expectRewards(level->AwardKey);

    std::set<std::string> products;
    // insert reports false for a value that is already there, so two products with the same
    // AndroidId fail.
    for (const auto& product : rowsOf<PayConfigTable>()) EXPECT_TRUE(products.insert(product->AndroidId).second);

    const auto& quickCosts = GetConfig<GamePlayConst>()->OfflineFastItemCost;
    for (const auto& cost : quickCosts) {
        expectCost(splitReduce(cost));
        // The quick claim's button shows one price.
        EXPECT_THAT(splitReduce(cost), SizeIs(1)) << cost;
    }
    // The number of quick claims allowed must equal the number of prices, so that each claim finds
    // its own. ssize gives a signed number to compare with Count.
    EXPECT_EQ(cooldownOf("offlineQueicMat")->Count, std::ssize(quickCosts));
    for (const char* key : {"offlineAd", "clickAdInterstitial", "EndLessDungen"}) EXPECT_TRUE(cooldownOf(key)) << key;
    EXPECT_EQ(cooldownOf("banner")->Id, 4);
    // An empty key means no limit in the shop table, so no cooldown may be stored under it.
    EXPECT_FALSE(cooldownOf(""));
}

// Seasons must join without a gap or an overlap. next holds the day on which the following season
// has to open, and so after the loop the day on which the last one ends.
TEST_F(ShippedTables, SeasonsFollowOneAnotherForElevenYears) {
    DateTime next(2026, 1, 1);
    std::set<int> rewardSets;
    for (const auto& season : rowsOf<PassConfigTable>()) {
        EXPECT_TRUE(DateTime::parse(season->OpenTime) == next) << season->OpenTime;
        // A season that opens on 1 January and lasts 30 days puts the next opening on 31 January.
        next = next.addDays(season->DurationTime);
        // Seasons can share a reward file, and the set has each file checked once.
        rewardSets.insert(season->UsePassConfig);
    }
    EXPECT_TRUE(next >= DateTime(2037, 1, 1));

    for (const int set : rewardSets) {
        const std::string name = fmt::format("PassRewardConfig{}", set);
        expectHeader<PassRewardConfigTable>(name);
        const auto levels = loadFile<PassRewardConfigTable>(name);
        // Unlike the tables keyed from 1, reward levels start at 0.
        expectKeysFrom(0, *levels);
        for (const auto& [id, level] : levels->Rows) {
            // The pass cell has a layout for a spacer, a level and the end chest, which closes the list.
            enum Layout { Spacer, Level, EndChest };
            EXPECT_THAT(level->ObjIndex, AnyOf(Spacer, Level, EndChest)) << id;
            // The end chest must be the last row, and the last row must be the end chest.
            EXPECT_EQ(level->ObjIndex == EndChest, id == levels->Rows.keys().back()) << id;
            expectCost(level->UnLockRes);
            for (const auto& award : {level->Award, level->AwardVip}) expectRewards(award);
        }
        // The end chest always takes 1000 points.
        EXPECT_EQ(levels->Rows.values().back()->UnLockRes.data(), splitReduce("mat=10000_-1000"));
    }
}

TEST_F(ShippedTables, TasksGuidesAndUnlocksAreComplete) {
    for (const auto& kind : rowsOf<TaskTypeConfigTable>()) EXPECT_TRUE(enumByName<taskType>(kind->Type)) << kind->Type;
    // For each group, how many of its tasks are still free to be handed to a slot.
    std::map<int, int> undrawnByGroup;
    for (const auto& task : rowsOf<TaskDesConfigTable>()) {
        ++undrawnByGroup[task->Group];
        EXPECT_GE(task->Wish, kLeastWeight) << task->Id;
        EXPECT_GT(task->Count, 0);
        expectRewards(task->Award);
    }
    for (const auto& slot : rowsOf<TaskConfigTable>()) {
        // A slot draws from its groups. If it has none, it needs a fixed task in DesId.
        EXPECT_TRUE(!slot->GroupId.empty() || has<TaskDesConfigTable>(slot->DesId)) << slot->Id;
        // Each slot takes one task from every group it lists. If a group has three tasks and four
        // slots name it, the fourth brings the count to -1 and fails.
        for (const int group : slot->GroupId) EXPECT_GE(--undrawnByGroup[group], 0) << slot->Id;
    }
    expectRewards(GetConfig<TaskConstConfig>()->TaskAdBoxAward);
    expectRewards(GetConfig<TaskConstConfig>()->TaskCompleteBoxAward);

    for (const auto& guide : rowsOf<GuideIdConfigTable>()) {
        EXPECT_THAT(guide->Appear.data().value().type, ElementsAre("mat101"));
        // An award is optional for a guide, so the list is checked when there is one.
        if (!guide->Award.data().empty()) expectRewards(guide->Award, Draws::No);
    }
    for (const auto& step : rowsOf<GuideConfigTable>()) {
        EXPECT_TRUE(GetConfig<GuideIdConfigTable>()->GetRowData(step->GuideName)) << step->Id;
        // Both positions are read as four numbers, so a shorter or longer list fails.
        EXPECT_TRUE(step->MaskPos.size() == 4 && step->ClickPos.size() == 4) << step->Id;
        EXPECT_TRUE(step->AnchorPreset.empty() || enumByName<EngineExtend::AnchorPresets>(step->AnchorPreset))
            << step->Id;
        // A speaker is a template named without its ending, on the left stand or the right one.
        if (!step->AnimalPath.empty()) {
            EXPECT_TRUE(assets().exists(step->AnimalPath + ".prefab")) << step->Id;
            EXPECT_THAT(step->WitchSide, AnyOf(0, 1)) << step->Id;
        }
    }
    for (const auto& feature : rowsOf<UnLockConfigTable>())
        EXPECT_THAT(feature->UnLockCondition.unLock.value(),
                    FieldsAre("LevelOpen", 0, ">=", Truly(has<NChapterConfigTable>)));
    EXPECT_TRUE(has<UnLockConfigTable>(8));
}

// Pictures are drawn from their vector originals.
bool exists(std::string_view address) {
    // A picture is looked for where Sprite::locate says its source is, since the .png in the table
    // need not exist itself. Other addresses are taken as written.
    return assets().exists(address.ends_with(".png") ? Sprite::locate(address) : std::string(address));
}

// A missing picture or template shows nothing, and a missing background leaves the battle without its lanes.
TEST_F(ShippedTables, EveryPictureAndTemplateThatATableNamesExists) {
    // regex_match wants the whole piece to be an address, from a known top folder to a lower-case
    // ending, so ordinary text that merely mentions a path is passed over.
    const std::regex address("(Assets|Art|UI|Sound)/.+\\.[a-z]+");
    // Goes over the raw files and not the loaded tables, so that wave and reward files, and
    // columns of any type, are covered without being listed.
    for (const std::string& file : assets().list("Csv/")) {
        for (const std::string& line : split(assets().read(file), '\n')) {
            for (const std::string& cell : split(line, ',')) {
                // One cell may hold several addresses, separated by a bar.
                for (const std::string& piece : split(cell, '|')) {
                    if (std::regex_match(piece, address)) {
                        EXPECT_TRUE(exists(piece)) << file << ": " << piece;
                    }
                }
            }
        }
    }
    // These addresses are put together from a name in the table, so the scan above cannot
    // recognise them.
    for (const auto& chapter : rowsOf<NChapterConfigTable>())
        EXPECT_TRUE(assets().exists(fmt::format("Assets/GameObj/Bg/{}.prefab", chapter->Scenes))) << chapter->Scenes;
    for (const auto& chest : rowsOf<DrawCardsConfigTable>())
        EXPECT_TRUE(exists(fmt::format("UI/UIBoxBuy/img/{}.png", chest->Icon))) << chest->Id;
}

TEST_F(ShippedTables, EveryTextKeyIsWrittenInBothLanguages) {
    const auto chests = GetConfig<TaskConstConfig>();
    // The code asks for these by name.
    std::set<std::string> keys{"days",
                               "hours",
                               "minutes",
                               "seconds",
                               "levelLength",
                               "payUtil",
                               "Three_day_gift_yuan3",
                               "chapterbox_text_pass",
                               "关卡",
                               "撑过",
                               "game_play_skilltips",
                               "BattlePass_levelreward_text",
                               "Hang_Up_Num_Per_Hour",
                               "Hang_Up_Limit_Time",
                               "Hang_Up_Time",
                               "Hang_Up_Limit_Tip",
                               "Hang_Up_Quick_Benefit_Des",
                               chests->TaskAdText.value(),
                               chests->TaskCompleteBoxText.value()};
    // A hero's description has no column of its own; its key is the hero's name with "Description"
    // added.
    for (const auto& row : rowsOf<HeroConfigTable>()) keys.insert({row->Name, row->Name + "Description"});
    for (const auto& row : rowsOf<SkillConfigTable>()) keys.insert(row->Name);
    for (const auto& row : rowsOf<NChapterConfigTable>()) keys.insert({row->Name, row->Des});
    for (const auto& row : rowsOf<MaterialConfigTable>()) keys.insert(row->MatShowName);
    for (const auto& row : rowsOf<DrawCardsConfigTable>()) keys.insert(row->Name);
    for (const auto& row : rowsOf<GiftConfigTable>()) keys.insert({row->TopTitle, row->GoodsTitle});
    for (const auto& row : rowsOf<GuideConfigTable>()) keys.insert(row->Dialog);
    for (const auto& row : rowsOf<UnLockConfigTable>()) keys.insert(row->Des);
    // A task's key is the text of its type with the task's Param in place of %d: "kill%d" with a
    // Param of 5 asks for "kill5".
    for (const auto& row : rowsOf<TaskDesConfigTable>())
        keys.insert(replaceAll(GetConfig<TaskTypeConfigTable>()->GetRowData(row->Type)->Des, "%d", row->Param));
    // Rows without a title or dialogue have added an empty key, which stands for no text.
    keys.erase("");

    // Must be fetched before the language is switched, because table() answers for the current
    // one. Otherwise both variables would hold the Chinese texts and the comparison would mean
    // nothing.
    const auto english = localization().table(kMainTextTable);
    localization().setLocale("zh-CN");
    const auto chinese = localization().table(kMainTextTable);
    for (const std::string& key : keys) {
        const std::string* text = english->find(key);
        // Ends the test at a missing key, because the text is dereferenced right below.
        ASSERT_TRUE(text) << key;
        // A text without a translation falls back to the English one; a price alone reads the same in both.
        const std::string outsidePlaceholders = std::regex_replace(*text, std::regex("\\{[^}]*\\}"), "");
        // Takes unsigned char because isalpha is undefined for negative values, which the bytes of
        // non-ASCII text can be. A text such as "{0} / {n}" has no letters left once its variables
        // are removed and may stay the same in both languages.
        const bool words = std::ranges::any_of(outsidePlaceholders, [](unsigned char c) { return std::isalpha(c); });
        EXPECT_TRUE(*chinese->find(key) != *text || !words) << key;
        // A variable that a translation renames or leaves out is shown as it is written.
        EXPECT_EQ(variablesOf(*chinese->find(key)), variablesOf(*text)) << key;
    }

    // The variables that the screens bind for these texts.
    const auto expectVariables = [&](const std::string& key, std::set<std::string> bound) {
        // A text may leave out a variable that the screen offers, but one that is not bound would
        // remain visible in braces. The English text is enough, as the loop above compares its
        // variables with the Chinese ones.
        EXPECT_THAT(variablesOf(*english->find(key)), IsSubsetOf(bound)) << key;
    };
    for (const auto& row : rowsOf<SkillConfigTable>()) expectVariables(row->Name, {"{n}", "{0}"});
    for (const auto& row : rowsOf<NChapterConfigTable>()) expectVariables(row->Name, {"{n}"});
    // Nothing is bound for hero names, so any variable in them fails.
    for (const auto& row : rowsOf<HeroConfigTable>()) expectVariables(row->Name, {});
    expectVariables("levelLength", {"{n}"});
    for (const char* key : {"payUtil", "Three_day_gift_yuan3", "chapterbox_text_pass"}) expectVariables(key, {"{0}"});
    expectVariables("关卡", {"{lv}"});
    expectVariables("撑过", {"{time}"});
}

}  // namespace
}  // namespace game
