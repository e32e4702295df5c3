/*
 * Joins skills, their value rows and their heroes into one global index, which the SkillRef
 * methods then read. The constructor fills a fresh index in three passes, skills, values and
 * heroes, then sorts the tag lists and installs the result. A group is one shared object however
 * many lists hold it, so values and owners added in later passes show up everywhere. Offers for a
 * lineup are filtered copies, which leave the shared groups untouched.
 */
#include "config/skill_ref.h"

#include <algorithm>
#include <memory>

#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "config/skill_tables.h"

namespace game {

namespace {

using SkillGroup = SkillRef::SkillGroup;

// Skills must be added before values and heroes, because groupOf throws for an id that has no
// group yet.
struct SkillIndex {
    OrderedMap<int, std::shared_ptr<SkillGroup>> _allSkillGroups;
    std::vector<Shared<SkillGroup>> _globalSkillGroups;
    OrderedMap<int, SkillRef::Values> _allSkillGroupsTags;
    OrderedMap<int, SkillRef::HeroSkills> _heroSkillGroups;

    const std::shared_ptr<SkillGroup>& groupOf(int skillId) const {
        const auto* group = _allSkillGroups.find(skillId);
        if (!group) fail("There is no SkillConfig row {}", skillId);
        return *group;
    }

    void addSkill(const Row<SkillConfig>& skill) {
        const auto group = std::make_shared<SkillGroup>(SkillGroup{skill});
        _allSkillGroups.set(skill->Id, group);
        if (skill->IsGlobalSkill == 0) return;
        group->HeroID = SkillGroup::kGlobal;
        _globalSkillGroups.emplace_back(group);
    }

    void addValue(const Row<SkillValueConfig>& value) {
        groupOf(value->SkillId)->AddValue(value);
        for (const int tag : value->Tags) _allSkillGroupsTags[tag].push_back(value);
    }

    // Claiming overwrites HeroID, so a global skill that a hero lists ends up with that hero's id,
    // and a skill listed by several heroes keeps the last one. Extra skills get level 0 and so
    // need no hero level.
    void addHero(const HeroConfig& hero) {
        SkillRef::HeroSkills& skills = _heroSkillGroups[hero.Id];
        const auto claim = [&](int level, int skillId) {
            groupOf(skillId)->HeroID = hero.Id;
            skills.emplace_back(level, Shared<SkillGroup>(groupOf(skillId)));
        };
        for (const auto& [level, skillId] : hero.Skills) claim(level, skillId);
        for (const int skillId : hero.ExtraSkills) claim(0, skillId);
    }
};

}  // namespace

void SkillGroup::AddValue(const Row<SkillValueConfig>& valueConfig) {
    if (valueConfig->SkillId == SkillConfig->Id) SkillValueConfigs.add(valueConfig->Id, valueConfig);
}

SkillGroup SkillGroup::ToFiltered(int maxChapter) const {
    SkillGroup filtered{.SkillConfig = SkillConfig, .HeroID = HeroID};
    for (const auto& [id, value] : SkillValueConfigs) {
        // The limit itself is excluded: with maxChapter 4, a value with UnlockChapter 3 stays and
        // one with 4 is dropped.
        if (value->UnlockChapter < maxChapter) filtered.AddValue(value);
    }
    return filtered;
}

SkillRef::SkillRef(const std::optional<Values>& values) {
    const auto skills = GetConfig<SkillConfigTable>();
    const auto heroes = GetConfig<HeroConfigTable>();
    SkillIndex index;
    for (const auto& [id, skill] : skills->Rows) index.addSkill(skill);
    for (const auto& value : values ? *values : GetConfig<SkillValueConfigTable>()->Rows.values())
        index.addValue(value);
    for (const auto& [id, hero] : heroes->Rows) index.addHero(*hero);
    // Pairs compare by grade first, so grade 1 with sequence 9 comes before grade 2 with sequence
    // 1.
    for (auto& [tag, tagged] : index._allSkillGroupsTags)
        std::ranges::stable_sort(tagged, {},
                                 [](const auto& value) { return std::pair(value->Grade, value->SequenceId); });
    // Installed last, so an unknown skill id that throws during the build leaves the previous
    // index in place. Tag and hero list pointers taken from that index must be fetched again
    // afterwards, while Shared groups stay valid.
    global<SkillIndex>() = std::move(index);
}

Shared<SkillGroup> SkillRef::GetSkillGroup(int skillID) const {
    return Shared<SkillGroup>(global<SkillIndex>().groupOf(skillID));
}

SkillRef::Values* SkillRef::getSkillValeConfigByTags(int tag) const {
    return global<SkillIndex>()._allSkillGroupsTags.find(tag);
}

const SkillRef::HeroSkills* SkillRef::GetHeroSkills(int heroID) const {
    return global<SkillIndex>()._heroSkillGroups.find(heroID);
}

const std::vector<Shared<SkillGroup>>& SkillRef::GetGlobalSkills() const {
    return global<SkillIndex>()._globalSkillGroups;
}

std::vector<SkillGroup> SkillRef::GetValidSkillGroups(const OrderedMap<int, int>& heroes, int maxChapter) const {
    std::vector<SkillGroup> valid;
    const auto offer = [&](const SkillGroup& group) {
        SkillGroup filtered = group.ToFiltered(maxChapter);
        // A skill whose values are all still locked is left out, so every group returned has
        // something to offer.
        if (!filtered.SkillValueConfigs.empty()) valid.push_back(std::move(filtered));
    };
    for (const auto& [heroId, heroLevel] : heroes) {
        const HeroSkills* skills = GetHeroSkills(heroId);
        if (!skills) continue;
        for (const auto& [unlockLevel, group] : *skills) {
            if (unlockLevel <= heroLevel) offer(*group);
        }
    }
    for (const auto& group : GetGlobalSkills()) offer(*group);
    return valid;
}

}  // namespace game
