/*
 * Freezes the battle and shows the picked skills. OnShow remembers the time scale, sets it to zero
 * and fills the list; OnHide frees the icons and puts the scale back.
 */
#include "ui/battle/ui_pause_new.h"

#include "battle/game_controller.h"
#include "boot/asset_manager.h"
#include "boot/scene_manager.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "services/think_send.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/pooled_children.h"
#include "ui/widgets/skill_add.h"

namespace game {

void UIPauseNew::fields(Fields& f) {
    UIBase::fields(f);
    f("homeBtn", homeBtn);
    f("ReplayBtn", ReplayBtn);
    f("skillParent", skillParent);
    f("noSkillText", noSkillText);
}

bool UIPauseNew::OnShow(const ShowArg&) {
    // Only the first call records the speed. A second OnShow while open would otherwise store 0,
    // and time would stay stopped after closing.
    if (!timescale) timescale = Time::scale();
    Time::setScale(0);
    ThinkSend::Game_Pause();
    DB::User().setUseSmallLv(battle().gameTimeBeginTime);
    homeBtn->onClick.set(this, &UIPauseNew::goHome);
    ReplayBtn->onClick.set(this, &UIPauseNew::goBack);
    showSkills();
    return true;
}

void UIPauseNew::CloseUI() {
    UIBase::CloseUI();
    ThinkSend::Game_Pause_Close("Back");
}

void UIPauseNew::OnHide() {
    clearSkills();
    // A battle at speed 2 goes back to 2. The exchange empties timescale, so a second OnHide
    // changes nothing and the next OnShow records afresh.
    if (timescale) Time::setScale(*std::exchange(timescale, std::nullopt));
    UIBase::OnHide();
}

void UIPauseNew::showSkills() {
    // Keeps a repeated call from listing the skills twice.
    clearSkills();
    noSkillText->setActive(battle().skillRougeList.empty());
    for (const skillRouge& pick : battle().skillRougeList) {
        const auto fill = [this, pick](GameObject& icon) {
            icon.get<skillAdd>()->initBySkillId(pick);
            // Remembered so that clearSkills can give the icon back.
            skillAddList.push_back(icon);
        };
        addPooledChild(AssetRef("UI/UiPause/skillAdd.prefab"), skillParent, {this, fill});
    }
}

void UIPauseNew::clearSkills() {
    // The member is emptied before the loop starts, so no icon is freed twice.
    for (const Handle<GameObject>& icon : std::exchange(skillAddList, {}))
        AssetManager::Instance().FreeGameObject(icon);
}

void UIPauseNew::goHome() {
    HideSelf();
    ThinkSend::Game_Pause_Close("Home");
    // Reported as a quit before the main scene is loaded.
    ThinkSend::Level_End("Level_Quit");
    DB::User().setHasCrossGame(true);
    SceneManager::Instance().SceneLoad(kMainScene);
}

void UIPauseNew::goBack() {
    ThinkSend::Game_Pause_Close("Back");
    HideSelf();
}

}  // namespace game
