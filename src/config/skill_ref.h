// The skills joined with their value rows and their heroes. The data is shared by every SkillRef: constructing one
// rebuilds it from the loaded tables, also for the holders of older ones.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "config/row.h"
#include "engine/base/ordered_map.h"

namespace game {

struct SkillConfig;
struct SkillValueConfig;
struct Game;

class SkillRef {
public:
    using Values = std::vector<Row<SkillValueConfig>>;

    // One skill with its graded values.
    struct SkillGroup {
        static constexpr int kNoHero = -1;
        static constexpr int kGlobal = 0;

        Row<game::SkillConfig> SkillConfig;
        engine::OrderedMap<int, Row<SkillValueConfig>> SkillValueConfigs = {};
        int HeroID = kNoHero;

        // Ignores a value of another skill.
        void AddValue(const Row<SkillValueConfig>& valueConfig);
        // A copy with only the values that unlock before that chapter.
        SkillGroup ToFiltered(int maxChapter) const;
    };
    // The hero level that opens a skill, and the skill.
    using HeroSkills = std::vector<std::pair<int, Shared<SkillGroup>>>;

    // Over the given values, or over the whole value table.
    explicit SkillRef(const std::optional<Values>& values = std::nullopt);

    // Throws for an unknown skill.
    Shared<SkillGroup> GetSkillGroup(int skillID) const;
    // The stored list itself, by grade and sequence, so that changes to it last. Null when no value has the tag.
    Values* getSkillValeConfigByTags(int tag) const;
    // Null for an unknown hero.
    const HeroSkills* GetHeroSkills(int heroID) const;
    const std::vector<Shared<SkillGroup>>& GetGlobalSkills() const;
    // What a lineup (hero id -> level) may be offered before that chapter: its heroes' skills, then the global ones.
    std::vector<SkillGroup> GetValidSkillGroups(const engine::OrderedMap<int, int>& heroes, int maxChapter) const;
};

namespace SkillValueConfigExt {

// The skill framework's weight of a value. Every value weighs 0: the battle has its own rule.
inline int GetFinalRandomFactor(const SkillValueConfig&, const Game*) {
    return 0;
}

}  // namespace SkillValueConfigExt

}  // namespace game
