/*
 * Works out which skills a run may offer, draws the offer of a box, shows it and runs the jobs
 * that were queued for after the pick. For a box, the valid groups are filtered into lists by
 * grade, those feed a candidate list for each listed grade, and a weighted draw moves one
 * candidate into the offer. The lists and the offer are members that are refilled in place, so a
 * reference to them shows the next draw's content once that has run. Only field values and learned
 * skills go through the saved form.
 */
#include "skills/skill_set.h"

#include "skills/skill_rows.h"
#include "util/list_extend.h"

namespace game {
namespace {

// A `VisibleDay` of 2 or more keeps a value out of every offer; 1 or less lets it through.
constexpr int kFirstHiddenDay = 2;
constexpr float kSecondsBeforeSkillsShow = 0.5f;

}  // namespace

float SkillSet::GetHeroFieldValue(int heroID, int fieldID) const {
    // A hero without any entry gives null here, which counts the same as a missing field: 0.
    const auto* fields = _fieldValues.find(heroID);
    return fields ? fields->valueOr(fieldID) : 0;
}

int SkillSet::GetSkillLearnedCount(int skillValueID) const {
    return ListExtend::Counts(_learnedSkills, [&](const auto& skill) { return skill->Id == skillValueID; });
}

// -- Offers

bool SkillSet::isSelectable(const SkillRef::SkillGroup& group, const SkillValueConfig& value) const {
    const SkillConfig& skill = *group.SkillConfig;
    const auto held = [&](int field) { return GetHeroFieldValue(group.HeroID, field); };
    if (value.VisibleDay >= kFirstHiddenDay) return false;
    // A field id of 0 means no condition. An unset field reads as 0, so it fails `RequiredField`
    // and passes `BlockField`.
    if (skill.RequiredField != 0 && held(skill.RequiredField) <= 0) return false;
    if (skill.BlockField != 0 && held(skill.BlockField) > 0) return false;
    // The cap counts the largest amount the value could add. With a `MaxValue` of 10 and a
    // `ValueMax` of 3, a hero holding 7 still gets the offer, and one holding 8 does not. A cap of
    // 0 or less is no cap.
    return skill.MaxValue <= 0 || skill.MaxValue >= value.ValueMax + held(skill.FieldId);
}

const SkillSet::ByGrade& SkillSet::GetSelectableSkills(int) {
    // Only the lists are emptied. The grade keys must stay, because a value whose grade has no key
    // is dropped below.
    for (auto& [grade, values] : _selectableSkills) values.clear();
    for (const SkillRef::SkillGroup& group : _validSkillGroups) {
        for (const auto& [id, value] : group.SkillValueConfigs) {
            const auto grade = _selectableSkills.find(value->Grade);
            if (grade != _selectableSkills.end() && isSelectable(group, *value)) grade->second.push_back(value);
        }
    }
    return _selectableSkills;
}

void SkillSet::gatherCandidates(int topGrade, bool includeLowerGrades) {
    _pickSkillList.clear();
    for (auto entry = _selectableSkills.rbegin(); entry != _selectableSkills.rend(); ++entry) {
        const auto& [grade, values] = *entry;
        if (grade > topGrade) continue;
        _pickSkillList.insert(_pickSkillList.end(), values.begin(), values.end());
        // Without lower grades the walk ends at the first grade that has anything. For a top grade
        // of 3 with grade 3 empty, the candidates are those of grade 2.
        if (!includeLowerGrades && !values.empty()) break;
    }
    std::erase_if(_pickSkillList, [this](const auto& value) { return CheckSkillInOutputList(value->Id); });
}

const SkillSet::Offer& SkillSet::GetRandomSkillsToLearn(int skillBoxID) {
    const auto box = skillRow<SkillBoxConfig>(skillBoxID);
    // Cleared before the box is tested, so an unknown box can't hand back the previous offer.
    _outputSkills.clear();
    if (!box) return _outputSkills;
    GetSelectableSkills(box->RequireTag);

    const auto weight = [](const auto& value) { return SkillValueConfigExt::GetFinalRandomFactor(*value, nullptr); };
    for (const int grade : box->Grades) {
        gatherCandidates(grade, box->IncludeDownGrade != 0);
        if (_pickSkillList.empty()) continue;
        // `Weight` gives an index into the list. The row is copied out, as the next round clears
        // that list.
        const Row<SkillValueConfig> picked = _pickSkillList[ListExtend::Weight(_pickSkillList, weight)];
        _outputSkills.emplace_back(picked, 0.0f);
        // Taken out so that a later round can't draw it again. If a box lists grade 3 twice and
        // only one such skill is left, the second round falls to grade 2.
        std::erase(_selectableSkills[picked->Grade], picked);
    }
    return _outputSkills;
}

bool SkillSet::CheckSkillInOutputList(int id) const {
    return std::ranges::any_of(_outputSkills, [id](const auto& offered) { return offered.first->Id == id; });
}

// -- Learning

std::function<bool()> SkillSet::beginPick(const Offer& skills) {
    // Shared by the callback and the returned test, since both outlive this call.
    const auto finished = std::make_shared<bool>(false);
    presentPick(skills, [finished] { *finished = true; });
    return [finished] { return *finished; };
}

Task<> SkillSet::ExecuteAsyncJobs(CancellationToken token) {
    // The queue is emptied before the first job runs, so a job may queue others without disturbing
    // this loop; those wait for the next call.
    const std::vector<AsyncAction> jobs = std::exchange(_asyncJobs, {});
    for (const AsyncAction& job : jobs) co_await job(token);
}

Task<> SkillSet::AddSkill(int boxID, CancellationToken token) {
    if (token.cancelled()) co_return;
    const std::function<bool()> picked = beginPick(GetRandomSkillsToLearn(boxID));
    co_await waitUntil(picked, token);
    co_await ExecuteAsyncJobs(token);
}

Task<> SkillSet::AddSkill(Row<SkillValueConfig>, float, CancellationToken token) {
    return ExecuteAsyncJobs(token);
}

// The offer is taken by value because it must last across the waits.
Task<> SkillSet::AddSkills(Offer skills, CancellationToken token) {
    co_await waitSeconds(kSecondsBeforeSkillsShow, token);
    // The jobs run while the player is looking.
    const std::function<bool()> picked = beginPick(skills);
    co_await ExecuteAsyncJobs(token);
    co_await waitUntil(picked, token);
}

Task<> SkillSet::ObtainRetainedSkills(CancellationToken token) {
    if (RetainSkills.empty()) co_return;
    co_await AddSkills(RetainSkills, token);
    // Reached only when `AddSkills` has finished; if that throws, the skills are still kept.
    RetainSkills.clear();
}

// -- The saved form

Json SkillListJsonConverter::write(const SkillRef::Values& skills) {
    Json ids = Json::array();
    for (const auto& skill : skills) ids.push(skill->Id);
    return ids;
}

SkillRef::Values SkillListJsonConverter::read(const Json& ids) {
    SkillRef::Values skills;
    if (ids.isNull()) return skills;
    for (const Json& id : ids.items()) {
        if (const auto row = GetConfig<SkillValueConfigTable>()->GetRowData(id.asInt())) skills.push_back(row);
    }
    return skills;
}

Json SkillSet::toJson() const {
    Json json;
    json.set("_fieldValues", engine::toJson(_fieldValues));
    json.set("_learnedSkills", SkillListJsonConverter::write(_learnedSkills));
    return json;
}

void SkillSet::fromJson(const Json& json) {
    // A missing key leaves the member as it was, whereas a null under `_learnedSkills` empties the
    // list.
    if (const Json* values = json.find("_fieldValues")) engine::fromJson(*values, _fieldValues);
    if (const Json* ids = json.find("_learnedSkills")) _learnedSkills = SkillListJsonConverter::read(*ids);
}

}  // namespace game
