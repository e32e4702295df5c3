/*
 * Fills the two result screens from nothing but the hero's id. UIHeroLevelUp reads the level from
 * the player's data when it opens, so the upgrade must be stored before the screen is shown.
 */
#include "ui/meta/heroes/hero_results.h"

#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "core/sound_controller.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/meta/heroes/skill_item.h"
#include "ui/meta/heroes/ui_hero_obj.h"
#include "ui/widgets/level_descriptions.h"

namespace game {

void UIHeroLevelUp::fields(Fields& f) {
    UIBase::fields(f);
    f("heroObj", heroObj);
    f("normalAtt", normalAtt);
    f("skillObj", skillObj);
}

bool UIHeroLevelUp::OnShow(const ShowArg& obj) {
    soundController::Instance().PlayEffect("Sound/cardUp.mp3", false);
    const int* id = obj.as<int>();
    if (!id) return true;

    heroObj->init(*id);
    const Shared<HeroLevelRef>& levels = ConfigManager::Instance().HeroLevelRef;
    const int level = DB::Hero().GetHeroLevel(*id);
    // The row is one below the level: a hero now at level 4 shows position 3.
    const int position = HeroFacts::shownPosition(*id, level);
    SetAttribute(*id, position, levels->GetHeroMaxLevel(*id), *levels->Item(*id, position));

    const Row<HeroConfig> hero = HeroFacts::rowOf(*id);
    // Skills is keyed by the level that opens each skill, so this finds one only if it opens at
    // exactly this level; otherwise the cell is hidden.
    const int* skill = hero->Skills.find(level);
    skillObj->gameObject().setActive(skill != nullptr);
    // Passing the same level twice makes the skill count as unlocked.
    if (skill) skillObj->showHeroSkill(*skill, level, level);
    return true;
}

void UIHeroLevelUp::SetAttribute(int heroId, int currentLevel, int heroMaxLevel, const HeroLevelConfig& row) {
    HeroFacts::showAttributes(normalAtt, heroId, currentLevel, heroMaxLevel, row);
}

void UIMerge::fields(Fields& f) {
    UIBase::fields(f);
    f("heroObj", heroObj);
    f("heroDesText", heroDesText);
}

bool UIMerge::OnShow(const ShowArg& obj) {
    if (const int* id = obj.as<int>()) {
        heroObj->init(*id);
        // The id must be in the hero table, because the row is used without a check.
        HeroFacts::bindDescription(heroDesText, *HeroFacts::rowOf(*id));
    }
    return true;
}

}  // namespace game
