/*
 * Checks which skills a set offers, how it is saved, and in what order picking a skill and the
 * work that follows take place. The offers come from small hand-made groups and box tables, so the
 * expected ids can be worked out by hand. The asynchronous tests queue jobs that write their names
 * into one string, which shows what ran and in which order. They hold the pick open through
 * presentPick and let time pass to see what waits for it.
 */
#include "skills/skill_set.h"

#include "skills/async_operator.h"
#include "skills/fight_ground.h"
#include "skills/skills_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkillSetTest : public SkillsTest {
protected:
    // The 101 is the key under which the group's field values are saved, as the loaded text in the
    // test on field values shows.
    static SkillRef::SkillGroup group(const SkillConfig& skill, const std::vector<SkillValueConfig>& values) {
        SkillRef::SkillGroup made{rowOf(skill), {}, 101};
        for (const SkillValueConfig& value : values) made.SkillValueConfigs.add(value.Id, rowOf(value));
        return made;
    }

    // Puts in a box table whose one row is this box, under id 1, and asks for that box. The table
    // stays in place afterwards, so the shipped boxes are out of reach for the rest of the test.
    std::vector<int> offerOf(const SkillBoxConfig& box) {
        const auto table = std::make_shared<SkillBoxConfigTable>();
        table->Rows.add(1, rowOf(box));
        ConfigManager::Instance().setConfig(typeid(SkillBoxConfigTable), table);
        std::vector<int> ids;
        for (const auto& [skill, value] : skills.GetRandomSkillsToLearn(1)) ids.push_back(skill->Id);
        return ids;
    }

    // Waits a frame before it does anything, so a job is never finished at the moment it is
    // started. The name is taken by value, because the coroutine outlives the call that made it.
    Task<> job(std::string name) {
        co_await nextFrame();
        if (name == "bad") fail("a bad job");
        done += name;
    }
    void queue(const std::string& name) {
        skills.addJob([this, name](CancellationToken) { return job(name); });
    }

    SkillSet skills;
    std::string done;
};

TEST_F(SkillSetTest, BoxesOfferFromTheirGradeOrBelow) {
    skills.Init({group({}, {{.Id = 11, .Grade = 1},
                            {.Id = 21, .Grade = 2},
                            {.Id = 22, .Grade = 2},
                            {.Id = 31, .Grade = 3, .VisibleDay = 2},
                            {.Id = 41, .Grade = 4}})});
    // This has to come before offerOf(), which replaces the shipped table.
    EXPECT_EQ(skills.GetRandomSkillsToLearn(1).at(0).first->Id, 11) << "from the shipped table, loaded on first use";
    EXPECT_TRUE(skills.GetRandomSkillsToLearn(999).empty());
    EXPECT_THAT(offerOf({.Grades = {4}}), ElementsAre(21));
    // Every slot asks for grade 2. The two of that grade go first, the third slot falls to grade
    // 1, and the fourth finds nothing, so the offer is shorter than the box.
    EXPECT_THAT(offerOf({.Grades = {2, 2, 2, 2}}), ElementsAre(21, 22, 11));
    // Grade 0 adds nothing, the first 1 takes 11, and the second 1 has nothing left. The 3 goes
    // one grade down and takes 21, since 31 isn't on offer.
    EXPECT_THAT(offerOf({.Grades = {0, 1, 1, 3}, .IncludeDownGrade = 1}), ElementsAre(11, 21));
}

TEST_F(SkillSetTest, FieldValuesRequireBlockAndCapSkills) {
    skills.Init({group({.RequiredField = 7}, {{.Id = 1, .Grade = 1}}),
                 group({.BlockField = 7}, {{.Id = 2, .Grade = 2}}),
                 group({.FieldId = 7, .MaxValue = 5},
                       {{.Id = 3, .Grade = 3, .ValueMax = 2}, {.Id = 4, .Grade = 3, .ValueMax = 1}})});
    const SkillBoxConfig everything{.Grades = {3, 3, 3, 3}};
    // Field 7 is still unset, so skill 1 lacks what it requires, and skill 2 isn't blocked.
    EXPECT_THAT(offerOf(everything), ElementsAre(3, 4, 2));
    // The result isn't needed. The call comes before the load so that a selection remembered from
    // here would show up as a wrong offer after it.
    skills.GetSelectableSkills(0);
    skills.fromJson(Json::parse(R"({"_fieldValues":{"101":{"7":4}}})"));
    // With field 7 at 4, skill 3 would raise it to 6, over the maximum of 5, while skill 4 reaches
    // just 5 and stays. Skill 1 now has its field and skill 2 is blocked by it.
    EXPECT_THAT(offerOf(everything), ElementsAre(4, 1));
}

TEST_F(SkillSetTest, TheSavedFormKeepsValuesAndKnownSkills) {
    const auto table = std::make_shared<SkillValueConfigTable>();
    // The learned ids are looked up in this table while loading, so it must be in place first.
    // 999999 has no row and is dropped, whereas 1001 was learned twice and both entries are kept.
    table->Rows.add(1001, rowOf(SkillValueConfig{.Id = 1001}));
    ConfigManager::Instance().setConfig(typeid(SkillValueConfigTable), table);
    skills = fromJsonText<SkillSet>(R"({"_fieldValues":{"0":{"10":1.0}},"_learnedSkills":[1001,999999,1001]})");
    EXPECT_EQ(skills.GetGlobalFieldValue(SkillField::ExtraRow), 1);
    EXPECT_EQ(skills.GetSkillLearnedCount(1001), 2);
    EXPECT_EQ(toJsonText(skills), R"({"_fieldValues":{"0":{"10":1.0}},"_learnedSkills":[1001,1001]})");
}

TEST_F(SkillSetTest, JobsWaitForThePickAndStopAtAFailure) {
    Action<> finishPick;
    // Keeps the finishing action instead of calling it, so the test decides when the pick ends.
    skills.presentPick = [&](const SkillSet::Offer&, Action<> finish) { finishPick = finish; };
    for (const char* name : {"a", "bad", "c"}) queue(name);
    const Future<> adding = spawn(skills.AddSkill(1, {}), &skills);
    pass(2);
    EXPECT_EQ(done, "");
    finishPick();
    pass(2);
    // The failure reaches whoever waits for the skill, and is reported as an error as well.
    EXPECT_THROW(adding.get(), Error);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("a bad job")));
    // Nothing is left in the queue: a remaining "c" would need a frame and couldn't be done at
    // once. So a failure drops the jobs behind it.
    EXPECT_TRUE(spawn(skills.ExecuteAsyncJobs({})).done());
    EXPECT_EQ(done, "a");
}

TEST_F(SkillSetTest, RetainedSkillsAreKeptUntilTheirPickIsFinished) {
    skills.RetainSkills = {{rowOf(SkillValueConfig{}), 1.0f}};
    queue("a");
    CancellationSource cancellation;
    const Future<> cancelled = spawn(skills.ObtainRetainedSkills(cancellation.token()), &skills);
    pass(0.25f);
    EXPECT_EQ(done, "");
    // The queued job runs while the pick is still open, after a wait longer than the first quarter
    // of a second.
    pass(1);
    EXPECT_EQ(done, "a");
    cancellation.cancel();
    pass(0.25f);
    EXPECT_THROW(cancelled.get(), Cancelled);
    // Cancelling ends the wait but doesn't use up the skill, so the second attempt below can still
    // obtain it.
    EXPECT_EQ(skills.RetainSkills.size(), 1u);

    skills.presentPick = [](const SkillSet::Offer&, Action<> finish) { finish(); };
    spawn(skills.ObtainRetainedSkills({}), &skills);
    pass(1);
    EXPECT_TRUE(skills.RetainSkills.empty());
}

TEST_F(SkillSetTest, AnOperatorStartsItsWorkOnceAndOnlyWhenAwaited) {
    AsyncOperator work(job("a"));
    // A whole second passes and nothing happens, because making the operator doesn't start its
    // work.
    pass(1);
    EXPECT_FALSE(work.IsCompleted());
    spawn(work.CompleteAsync());
    // Both calls wait for the same run. Had the second one started the job again, the string would
    // read "aa".
    const Future<> second = spawn(work.CompleteAsync());
    pass(1);
    EXPECT_TRUE(second.done() && work.IsCompleted());
    EXPECT_EQ(done, "a");

    AsyncOperator failing(job("bad"));
    spawn(failing.CompleteAsync());
    pass(1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("a bad job")));

    FightGround ground;
    // A ground where nothing has been set up has no fight to wait for, so the call is done without
    // a frame.
    EXPECT_TRUE(spawn(ground.FightAsync({})).done());
}

}  // namespace
}  // namespace game
