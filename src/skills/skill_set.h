// The skills of one run in the skill framework: which may be offered, what has been learned, and the offer of a box.
// Its waiting operations need it to stay alive: spawn them with the set as their owner.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "config/skill_ref.h"
#include "core/prelude.h"
#include "engine/base/json.h"
#include "skills/skill_field.h"

namespace game {

using AsyncAction = Delegate<Task<>(CancellationToken)>;

// Learned skills are saved as their ids. Ids that have lost their rows are dropped on reading.
struct SkillListJsonConverter {
    static Json write(const SkillRef::Values& skills);
    static SkillRef::Values read(const Json& ids);
};

class SkillSet : public Trackable {
public:
    using Offer = std::vector<std::pair<Row<SkillValueConfig>, float>>;
    using ByGrade = std::map<int, SkillRef::Values>;

    void Init(std::vector<SkillRef::SkillGroup> skills) { _validSkillGroups = std::move(skills); }

    // 0 for a field that has no value.
    float GetHeroFieldValue(int heroID, int fieldID) const;
    float GetGlobalFieldValue(int fieldID) const { return GetHeroFieldValue(SkillRef::SkillGroup::kGlobal, fieldID); }
    float GetGlobalFieldValue(SkillField field) const { return GetGlobalFieldValue(static_cast<int>(field)); }

    // -- Offers

    // Of grades 1 to 3. The filter takes no part.
    const ByGrade& GetSelectableSkills(int tagFilter);
    // At most one skill for each grade that the box lists. Empty for an unknown box.
    const Offer& GetRandomSkillsToLearn(int skillBoxID);
    bool CheckSkillInOutputList(int id) const;

    // -- Learning. Values and learned skills come only from the saved form: `LearnSkill` records nothing.

    void LearnSkill(const Row<SkillValueConfig>& /*valueConfig*/, float /*value*/) {}
    const SkillRef::Values& LearnedSkills() const { return _learnedSkills; }
    int GetSkillLearnedCount(int skillValueID) const;

    // Queues work for after the next skill is taken. A job that fails takes those behind it along.
    void addJob(AsyncAction job) { _asyncJobs.push_back(std::move(job)); }
    Task<> ExecuteAsyncJobs(CancellationToken token);
    Task<> AddSkill(int boxID, CancellationToken token);
    Task<> AddSkill(Row<SkillValueConfig> skillValueConfig, float value, CancellationToken token);
    Task<> AddSkills(Offer skills, CancellationToken token);
    Task<> ObtainRetainedSkills(CancellationToken token);

    Json toJson() const;
    void fromJson(const Json& json);

    // Shows the skills and calls back when the player is done. Without it a pick waits until it is cancelled.
    Action<const Offer&, Action<>> presentPick;
    // Kept over for the next run.
    Offer RetainSkills;

private:
    bool isSelectable(const SkillRef::SkillGroup& group, const SkillValueConfig& value) const;
    void gatherCandidates(int topGrade, bool includeLowerGrades);
    // Gives the test of whether the pick is finished.
    std::function<bool()> beginPick(const Offer& skills);

    std::vector<SkillRef::SkillGroup> _validSkillGroups;
    OrderedMap<int, OrderedMap<int, float>> _fieldValues;  // by hero, then by field
    SkillRef::Values _learnedSkills;
    ByGrade _selectableSkills{{1, {}}, {2, {}}, {3, {}}};
    Offer _outputSkills;
    SkillRef::Values _pickSkillList;
    std::vector<AsyncAction> _asyncJobs;
};

// The tables have a namespace of this name too.
namespace skills::SkillValueConfigExt {

// Skills are offered without an amount.
inline float GetValue(const SkillValueConfig& /*config*/, float /*lerp*/) {
    return 0;
}

}  // namespace skills::SkillValueConfigExt

}  // namespace game
