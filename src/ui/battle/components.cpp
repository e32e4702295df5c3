/*
 * Registers the component types of the battle screens in one call, so that templates can name
 * them.
 */
#include "ui/battle/components.h"

#include "engine/scene/component_registry.h"
#include "ui/battle/field_labels.h"
#include "ui/battle/fight.h"
#include "ui/battle/game_guide.h"
#include "ui/battle/game_rouge_text.h"
#include "ui/battle/round_waring_obj.h"
#include "ui/battle/select_box_rouge.h"
#include "ui/battle/ui_click.h"
#include "ui/battle/ui_fail.h"
#include "ui/battle/ui_game.h"
#include "ui/battle/ui_guide_sprite.h"
#include "ui/battle/ui_pause_new.h"
#include "ui/battle/ui_rouge.h"
#include "ui/battle/ui_rouge_box_des.h"
#include "ui/battle/ui_settlement.h"
#include "ui/battle/ui_skill.h"

namespace game {

void registerBattleScreenComponents() {
    // The four calls group the types: the battle screen with its guide and round icons, the skill
    // choice, the short-lived field objects and tips, and the remaining screens. A new battle
    // component belongs in one of these lists.
    registerComponents<UIGame, GameGuide, UiGuideSprite, roundWaringObj>();
    registerComponents<UIRouge, selectBoxRouge, uiRougeBoxDes>();
    registerComponents<GameRougeText, awardObjRouge, fight, heroMergeObj, RiseObj>();
    registerComponents<UIClick, UIFail, UISettlement, UIPauseNew, UiSkill>();
}

}  // namespace game
