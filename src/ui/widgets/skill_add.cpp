/*
 * Draws a picked skill from two tables: the row of skillconfigid gives the grade, which selects
 * the frame, and the row of skillId gives the icon. Both rows must exist.
 */
#include "ui/widgets/skill_add.h"

#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "ui/widgets/pooled_children.h"

namespace game {

void skillAdd::fields(Fields& f) {
    f("di_img", di_img);
    f("iconImg", iconImg);
}

void skillAdd::initBySkillId(const game::skillRouge& pick) {
    skillRouge = pick;
    const int grade = GetConfig<SkillValueConfigTable>()->GetRowData(pick.skillconfigid)->Grade;
    // Grade 3 loads common_skill_frame3.png.
    loadSpriteInto(di_img, fmt::format("UI/UIHeroDes/img/common_skill_frame{0}.png", grade));
    loadSpriteInto(iconImg, GetConfig<SkillConfigTable>()->GetRowData(pick.skillId)->Icon);
}

}  // namespace game
