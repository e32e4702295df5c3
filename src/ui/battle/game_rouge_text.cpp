/*
 * Fills the rising battle tip in one of two forms. setRougeTip shows a picked skill, with its
 * running total if the config asks for it; showAward shows a row of reward icons and pays them out
 * at the top. Both go through rise, which moves the tip and then returns it to its pool.
 */
#include "ui/battle/game_rouge_text.h"

#include "battle/game_controller.h"
#include "boot/asset_manager.h"
#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "core/tweens/move_tweens.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "ui/battle/skill_text.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/pooled_children.h"

namespace game {

void awardObjRouge::fields(Fields& f) {
    f("textDes", textDes);
}

void awardObjRouge::initText(int power) {
    textDes->setText(std::to_string(power));
}

void GameRougeText::fields(Fields& f) {
    f("Text", Text);
    f("layout", layout);
    f("awardObj", awardObj);
    f("awardRougeObj", awardRougeObj);
}

void GameRougeText::onDisable() {
    // The icons are pooled on their own, so the row must be emptied before the tip is used again.
    if (layout) freePooledChildren(layout);
}

void GameRougeText::rise(float duration, float height, Action<> atTop) {
    const auto end = [this, atTop] {
        // The callback comes before the release because payOut still reads the icons that
        // onDisable hands back.
        atTop();
        AssetManager::Instance().FreeGameObject(gameObject());
    };
    // The rise is measured from where the tip stands now, so it must be placed before this call.
    const Vec3 start = gameObject().localPosition();
    AniLp2Lp::Create(gameObject(), start, start + Vec3(0, height, 0),
                     {.dur = duration, .callBack = {this, end}, .isIgnoreTime = true});
}

void GameRougeText::setRougeTip(const skillRouge& pick, float duration, float height) {
    Text->gameObject().setActive(true);
    rise(duration, height, nullptr);
    bindSkillText(Text, pick);
    const Row<SkillConfig> skill = GetConfig<SkillConfigTable>()->GetRowData(pick.skillId);
    // The total is appended to the bound text, so bindSkillText has to come first.
    if (skill->ShowRougeTextTotal == 1) appendTotal(pick, skill->IsIntValue == 1);
}

void GameRougeText::appendTotal(const skillRouge& pick, bool isWhole) {
    const Decimal total = battle().getRougeValue(pick.skillId);
    logInfo("rouge 传进来的值 {}  获取到的值 {}", pick.nums, total);
    // Totals that are not whole numbers are shares: 0.25 is shown as 25 percent.
    const std::string amount = isWhole ? fmt::format("{0}", total.toInt()) : fmt::format("{0}%", total * 100);
    const std::string pattern = LanguageManager::Instance().getValueWithKey("game_play_skilltips").value_or("");
    Text->setText(Text->text() + formatText(pattern, amount));
}

void GameRougeText::showAward(const ReduceList& rewards, float duration, float height) {
    Text->gameObject().setActive(false);
    // The rewards are captured by value, since the caller's list may be gone when the rise ends.
    rise(duration, height, {this, [this, rewards] { payOut(rewards); }});
    for (const reduceArg& reward : rewards) addAwardIcon(awardObj, layout, reward);

    const int interest = battle().arroundPower;
    if (interest <= 0) return;
    // The interest is written to an awardObjRouge, a type that payOut's search for awardObj does
    // not match.
    addPooledChild(awardRougeObj, layout,
                   [interest](GameObject& bonus) { bonus.get<awardObjRouge>()->initText(interest); });
}

void GameRougeText::payOut(const ReduceList& rewards) {
    // The namespace is spelled out because the member awardObj hides the type of the same name.
    const auto icons = layout->getAllInChildren<game::awardObj>();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Icons and rewards are matched by index, which relies on showAward adding the icons in
        // list order.
        const reduceArg& reward = rewards.at(i);
        StaticData::Instance().addTaskCompleteNum(reward.id, reward.count, icons[i]->gameObject().position());
    }
}

void GameRougeText::checkSkillDesc() {
    for (const auto& [id, skill] : GetConfig<SkillConfigTable>()->Rows) {
        logInfo("checkSkillDesc     skillid {}{}", id,
                LanguageManager::Instance().getValueWithKey(skill->Name).value_or(""));
    }
}

}  // namespace game
