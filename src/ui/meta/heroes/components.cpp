/*
 * Hands the component registry the seven types of the hero screens, so that a template naming one
 * of them can be built.
 */
#include "ui/meta/heroes/components.h"

#include "engine/scene/component_registry.h"
#include "ui/meta/heroes/hero_results.h"
#include "ui/meta/heroes/skill_item.h"
#include "ui/meta/heroes/ui_hero.h"
#include "ui/meta/heroes/ui_hero_des.h"
#include "ui/meta/heroes/ui_hero_obj.h"

namespace game {

void registerHeroScreenComponents() {
    registerComponents<UIHero, UIHeroDes, UIHeroLevelUp, UIMerge>();
    registerComponents<UIHeroObj, SkillItem, SkillItemDetail>();
}

}  // namespace game
