/*
 * Builds a few small tables from inline CSV text and checks the answers of the look-ups that
 * ConfigManager derives from them. The fixture parses each table, registers it with the
 * ConfigManager singleton and then calls BuildRefs, so a test starts with the finished Ref
 * objects. That order matters, because BuildRefs throws when a table it needs is absent. The rows
 * are chosen for their edges: shuffled levels, a hero without a quality row, and a skill that no
 * hero names.
 */
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/hero_tables.h"
#include "config/skill_tables.h"
#include "support/engine_test.h"

namespace game {
namespace {
using namespace testing;

template <class Table>
void install(std::string_view text) {
    const auto table = std::make_shared<Table>();
    table->ParseConfigure(text);
    ConfigManager::Instance().setConfig(typeid(Table), table);
}

std::vector<int> idsOf(const SkillRef::Values& values) {
    std::vector<int> ids;
    for (const auto& value : values) ids.push_back(value->Id);
    return ids;
}

class Lookups : public EngineTest {
protected:
    Lookups() {
        // Hero 101 opens skill 5 at level 1 and skill 7 at level 3, and names skill 9 in another
        // column. Hero 103 has quality 8, which has no row below.
        install<HeroConfigTable>("101,,1,,,1:5|3:7,9,,,,,,,,,,,\n102,,2,,,,,,,,,,,,,,,\n103,,8,,,,,,,,,,,,,,,");
        install<HeroQualityConfigTable>("1,,,,2\n2,,,,10");
        install<HeroLevelConfigTable>("3,101,3,,,,,,,\n1,101,1,,,,,,,\n4,102,1,,,,,,,\n2,101,2,,,,,,,");
        install<HeroGradeConfigTable>("2,101,2,,,,\n1,101,1,,,,\n3,101,3,,,,\n4,102,1,,,,");
        install<PayConfigTable>("201,0.99,,,first,");
        install<SkillConfigTable>(
            "1,,,,,2,,,,,,,,,,,\n4,,,,,0,,,,,,,,,,,\n5,,,,,0,,,,,,,,,,,\n7,,,,,0,,,,,,,,,,,\n9,,,,,0,,,,,,,,,,,");
        // Id, skill, grade, tags, unlock chapter ... sequence.
        install<SkillValueConfigTable>(
            "11,1,2,1,0,,,,,,,,,,1\n12,1,1,1|2,3,,,,,,,,,,9\n51,5,1,1,2,,,,,,,,,,3\n"
            "71,7,1,,0,,,,,,,,,,0\n91,9,1,,3,,,,,,,,,,0");
        config.BuildRefs();
    }

    ConfigManager& config = ConfigManager::Instance();
};

TEST_F(Lookups, LevelsCountFromZeroAndGradesFromOne) {
    EXPECT_EQ(config.HeroLevelRef->Item(101, 0)->Level, 1);
    EXPECT_EQ(config.HeroLevelRef->find(101, 2)->Level, 3);
    EXPECT_FALSE(config.HeroLevelRef->find(101, 3));
    EXPECT_FALSE(config.HeroLevelRef->find(0, 0));
    EXPECT_EQ(config.HeroLevelRef->GetHeroMaxLevel(101), 3);
    EXPECT_EQ(config.HeroGradeRef->Item(101, 1)->Grade, 1);
    // Hero 101 has three grade rows, but its quality row says 2, so 2 wins. Hero 102 may reach 10
    // but has a single row, so the answer is 1.
    EXPECT_EQ(config.HeroGradeRef->GetMaxGrade(101), 2);
    EXPECT_EQ(config.HeroGradeRef->GetMaxGrade(102), 1);
    EXPECT_FALSE(config.HeroQualityRef->Item(103));
    EXPECT_EQ(config.PayRef->payId(201), "first");
}

TEST_F(Lookups, UnknownIdsAndPositionsThrowNamingThem) {
    const auto names = [](const char* text) { return ThrowsMessage<Error>(HasSubstr(text)); };
    EXPECT_THAT([&] { config.HeroLevelRef->Item(101, -1); }, names("position -1"));
    EXPECT_THAT([&] { config.HeroLevelRef->GetHeroMaxLevel(777); }, names("777"));
    EXPECT_THAT([&] { config.HeroGradeRef->Item(101, 4); }, names("grade 4"));
    EXPECT_THAT([&] { config.PayRef->payId(777); }, names("777"));
    EXPECT_THAT([&] { config.OriginalSkillRef->GetSkillGroup(777); }, names("777"));

    config.UnLoadTableCSV<PayConfigTable>();
    EXPECT_THAT([&] { config.BuildRefs(); }, names("PayConfig"));
}

TEST_F(Lookups, SkillsKnowTheirOwner) {
    const SkillRef& skills = *config.OriginalSkillRef;
    for (const auto& [skill, hero] : {std::pair{1, 0}, {4, -1}, {5, 101}, {9, 101}})
        EXPECT_EQ(skills.GetSkillGroup(skill)->HeroID, hero) << skill;
    // The hero's own order is kept, and skill 9, which has no level, comes last under key 0.
    EXPECT_THAT(*skills.GetHeroSkills(101), ElementsAre(Pair(1, skills.GetSkillGroup(5)), Key(3), Key(0)));
    EXPECT_EQ(skills.GetHeroSkills(777), nullptr);
}

TEST_F(Lookups, TagListsAreSortedSharedAndRebuiltAfresh) {
    const SkillRef& skills = *config.OriginalSkillRef;
    // Sorted by grade, then by sequence: 51 (1, 3), 12 (1, 9), 11 (2, 1).
    EXPECT_THAT(idsOf(*skills.getSkillValeConfigByTags(1)), ElementsAre(51, 12, 11));
    EXPECT_EQ(skills.getSkillValeConfigByTags(3), nullptr);

    skills.getSkillValeConfigByTags(1)->pop_back();
    EXPECT_THAT(idsOf(*skills.getSkillValeConfigByTags(1)), ElementsAre(51, 12));

    // Building another SkillRef replaces the tag lists that the first one returns too, while its
    // global skills stay.
    const SkillRef narrower(SkillRef::Values{GetConfig<SkillValueConfigTable>()->GetRowData(11)});
    EXPECT_THAT(idsOf(*skills.getSkillValeConfigByTags(1)), ElementsAre(11));
    EXPECT_THAT(skills.GetGlobalSkills(), SizeIs(1));
}

// Hero 777 is unknown and adds nothing. With level 2 and chapter 3, skill 7 lacks its level, and
// values 12 and 91 wait for a chapter after 3.
TEST_F(Lookups, ValidSkillsNeedTheHeroLevelAndAnEarlierChapter) {
    const auto validValues = [&](int level, int maxChapter) {
        std::vector<std::vector<int>> groups;
        for (const auto& group : config.OriginalSkillRef->GetValidSkillGroups({{777, 9}, {101, level}}, maxChapter))
            groups.push_back(group.SkillValueConfigs.keys());
        return groups;
    };
    using Groups = std::vector<std::vector<int>>;
    EXPECT_EQ(validValues(2, 3), (Groups{{51}, {11}}));
    EXPECT_EQ(validValues(3, 4), (Groups{{51}, {71}, {91}, {11, 12}}));
}

}  // namespace
}  // namespace game
