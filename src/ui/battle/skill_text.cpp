/*
 * Looks up the skill's row and its hero, and binds the label to the skill's text with both filled
 * in.
 */
#include "ui/battle/skill_text.h"

#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "config/skill_ref.h"
#include "config/skill_tables.h"
#include "core/language_manager.h"

namespace game {

void bindSkillText(const Handle<Label>& label, const skillRouge& pick) {
    const Row<SkillConfig> skill = GetConfig<SkillConfigTable>()->GetRowData(pick.skillId);
    // A whole-number skill shows its value as it is; otherwise 0.15 is shown as 15.
    TextVariables variables{{"0", (skill->IsIntValue != 0 ? pick.nums : pick.nums * 100).toString()}};
    const int heroId = ConfigManager::Instance().OriginalSkillRef->GetSkillGroup(pick.skillId)->HeroID;
    // Without a hero row, "n" is simply not passed.
    if (const Row<HeroConfig> hero = GetConfig<HeroConfigTable>()->GetRowData(heroId))
        variables["n"] = NestedText{std::string(LanguageManager::tableStr), hero->Name};
    bindKey(label, skill->Name, variables);
}

}  // namespace game
