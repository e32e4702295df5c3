/*
 * Fills the details screen from one hero id and sells that hero's next level. OnShow empties the
 * screen and calls show(), which stores the id, level and price that the drawing steps and
 * upgrade() then share. The price decides whether the player sees the button or a line of text in
 * its place. A purchase closes the screen, so the stored values are not refreshed afterwards. The
 * skill popup is driven by two global events, which are dropped again when the screen is disabled.
 */
#include "ui/meta/heroes/ui_hero_des.h"

#include <algorithm>

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/hero_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/meta/heroes/skill_item.h"
#include "ui/meta/heroes/ui_hero_obj.h"
#include "ui/widgets/level_descriptions.h"
#include "ui/widgets/pooled_children.h"
#include "util/ui_gray_scale_image.h"

namespace game {

namespace {

constexpr Color kPriceColor{1, 1, 1, 1};
constexpr Color kShortPriceColor{1, 0, 0, 1};

// Coins are recognised by the Find column of the material table, not by a fixed id.
bool isCoinCost(const reduceArg& cost) {
    return DB::Mat().GetMatInfo(cost.id)->Find == "coin";
}

// Costs are compared by size, so the sign they are stored with doesn't matter: holding 80 against
// a cost of -100 is short, because 80 < 100.
bool isShortOf(const reduceArg& cost) {
    return DB::Mat().getMat(cost.id)->count < cost.count.abs();
}

}  // namespace

void UIHeroDes::fields(Fields& f) {
    UIBase::fields(f);
    f("heroObj", heroObj);
    f("heroDesText", heroDesText);
    f("normalAtt", normalAtt);
    f("skillLayout", skillLayout);
    f("upGoldText", upGoldText);
    f("upBtnImg", upBtnImg);
    f("upBtn", upBtn);
    f("UnlockConditionText", UnlockConditionText);
    f("skillItem", skillItem);
    f("skillItemDetail", skillItemDetail);
}

bool UIHeroDes::OnShow(const ShowArg& obj) {
    // showSkills only adds cells, so those of the hero shown before have to go first.
    clearSkill();
    CloseSkillItemDetail();
    show(obj);

    // Removing the handlers before adding them keeps one subscription each, even if the screen is
    // shown twice without being disabled in between.
    unsubscribe();
    GEM().AddEvent(GameEventEnum::OpenHeroSkillItemDetail, this, &UIHeroDes::OpenSkillItemDetail);
    GEM().AddEvent(GameEventEnum::CloseHeroSkillItemDetail, this, &UIHeroDes::CloseSkillItemDetail);
    return true;
}

void UIHeroDes::onDisable() {
    clearSkill();
    unsubscribe();
}

void UIHeroDes::unsubscribe() {
    GEM().RemoveEvent(GameEventEnum::OpenHeroSkillItemDetail, this, &UIHeroDes::OpenSkillItemDetail);
    GEM().RemoveEvent(GameEventEnum::CloseHeroSkillItemDetail, this, &UIHeroDes::CloseSkillItemDetail);
}

void UIHeroDes::show(const ShowArg& obj) {
    heroId_ = -1;
    if (const int* id = obj.as<int>()) heroId_ = *id;
    if (const auto* card = obj.as<Handle<UIHeroObj>>()) heroId_ = (*card)->id();
    const Row<HeroConfig> hero = HeroFacts::rowOf(heroId_);
    level_ = DB::Hero().GetHeroLevel(heroId_);
    // This is the price of leaving the current level: at level 4 it buys level 5, which is what
    // upgrade() asks for. An empty list means there is no further level to buy.
    nextPrice_ = HeroFacts::priceAt(heroId_, level_);

    heroObj->init(heroId_);
    HeroFacts::bindDescription(heroDesText, *hero);
    const Shared<HeroLevelRef>& levels = ConfigManager::Instance().HeroLevelRef;
    const int position = HeroFacts::shownPosition(heroId_, level_);
    SetAttribute(heroId_, position, levels->GetHeroMaxLevel(heroId_), *levels->Item(heroId_, position));

    // The button needs a hero that is owned and has a priced next level. Level 0 and the top level
    // both get the text instead.
    const bool hasNextLevel = level_ > 0 && !nextPrice_.empty();
    // The old handler and colour are reset for both branches, since showPrice sets a handler but
    // never removes one, and turns the text red but never back.
    upBtn->onClick.clear();
    upBtn->gameObject().setActive(hasNextLevel);
    UnlockConditionText->gameObject().setActive(!hasNextLevel);
    upGoldText->color = kPriceColor;
    if (hasNextLevel) {
        showPrice();
    } else {
        showSource(*hero);
    }
    showSkills(*hero);
}

void UIHeroDes::SetAttribute(int heroId, int currentLevel, int heroMaxLevel, const HeroLevelConfig& row) {
    HeroFacts::showAttributes(normalAtt, heroId, currentLevel, heroMaxLevel, row);
}

// Any shortage greys the button, while the text turns red when the first cost found lacking is
// coins. With too few hero cards listed first, the button is grey and the coin price stays white.
void UIHeroDes::showPrice() {
    const auto lacking = std::ranges::find_if(nextPrice_, isShortOf);
    const bool isShort = lacking != nextPrice_.end();
    if (isShort && isCoinCost(*lacking)) upGoldText->color = kShortPriceColor;

    const auto coins = std::ranges::find_if(nextPrice_, isCoinCost);
    if (coins != nextPrice_.end()) upGoldText->setText(coins->count.abs().toString());
    upBtnImg->setGrayscale(isShort);
    upBtn->onClick.set(this, &UIHeroDes::upgrade);
}

// The text about the source box needs both a chapter and a hero that is no longer locked. A hero
// without a chapter gets the lock hint whatever its state.
void UIHeroDes::showSource(const HeroConfig& hero) {
    if (HeroFacts::chapterOf(hero) && !DB::Hero().IsHeroLocked(hero)) {
        bindKey(UnlockConditionText, "get_source_box");
    } else {
        HeroFacts::bindLockHint(UnlockConditionText, hero);
    }
}

void UIHeroDes::upgrade() {
    // The grey button keeps its handler, so the purchase is checked again here.
    if (!HeroFacts::canPay(nextPrice_)) return;

    // level_ and nextPrice_ keep the values that show() read, so raising the hero doesn't turn the
    // charge below into the price of the level after.
    DB::Hero().HeroUpgrade(heroId_, level_ + 1);
    UIManager::Instance().ShowUI("UI/UIHero/UIHeroLevelUp.prefab", heroId_);
    ThinkSend::Hero_LevelUp(heroId_);
    DB::Task().addTaskSign(taskType::cardUpgrade, 1);
    CommonTools::reduce(nextPrice_, true, "HeroLevelUp");
    HideSelf();
}

// -- Skills

void UIHeroDes::showSkills(const HeroConfig& hero) {
    for (const auto& [unlockLevel, skillId] : hero.Skills) {
        // The lambda holds copies, so it stays valid even if a cell is filled after the loop has
        // moved on.
        addPooledChild(skillItem, skillLayout,
                       [skill = skillId, opens = unlockLevel, level = level_](GameObject& cell) {
                           cell.get<SkillItem>()->showHeroSkill(skill, opens, level);
                       });
    }
}

void UIHeroDes::clearSkill() {
    if (skillLayout) freePooledChildren(skillLayout);
}

// One popup serves all the skills: it is moved to the anchor and refilled, so opening a second
// skill replaces the first.
void UIHeroDes::OpenSkillItemDetail(Handle<GameObject> anchor, Row<SkillValueConfig> config, const std::string& text) {
    skillItemDetail->gameObject().setActive(true);
    skillItemDetail->gameObject().setPosition(anchor->position());
    skillItemDetail->init(skillLayout, config, text);
}

void UIHeroDes::CloseSkillItemDetail() {
    skillItemDetail->gameObject().setActive(false);
}

}  // namespace game
