/*
 * Fills one card of a skill offer and reports the tap on it. init rolls the value once, puts it
 * into a skillRouge, and uses that same pick for the text and for the UIRougeSure event, so the
 * player gets the value that was shown. The icon arrives through a load callback, and the button
 * stays off until unlock.
 */
#include "ui/battle/select_box_rouge.h"

#include "battle/game_controller.h"
#include "boot/asset_manager.h"
#include "config/skill_tables.h"
#include "core/delay_function.h"
#include "core/event_bus.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/battle/skill_text.h"
#include "ui/widgets/pooled_children.h"

namespace game {

// Interpolates, rounds, then applies the cap. With a range of 0.1 to 0.3 and a share of 0.5 the
// value is 0.2; if 0.9 is taken and the cap is 1, only 0.1 is left to give.
Decimal skillValueAt(const SkillConfig& skill, const SkillValueConfig& offer, float share, Decimal taken) {
    constexpr float kNoCap = -1;
    const float exact = offer.ValueMin + share * (offer.ValueMax - offer.ValueMin);
    // Two decimals make a whole percentage once bindSkillText multiplies by 100.
    const Decimal value = skill.IsIntValue != 0 ? Decimal(roundToInt(exact)) : Decimal(exact).round(2);
    if (skill.MaxValue == kNoCap) return value;
    const Decimal cap(skill.MaxValue);
    return taken + value >= cap ? cap - taken : value;
}

void selectBoxRouge::fields(Fields& f) {
    f("heroImg", heroImg);
    f("Diimg", Diimg);
    f("skillDesText", skillDesText);
    f("skillNameText", skillNameText);
    f("skillImgBg", skillImgBg);
    f("groundSprite", groundSprite);
    f("stars", stars);
}

void selectBoxRouge::init(const Row<SkillConfig>& skill, const Row<SkillValueConfig>& offer, bool clickable) {
    offer_ = offer;
    skillNameText->setText(skill->Name);
    skillNameText->gameObject().setActive(false);
    loadSpriteInto(Diimg, fmt::format(fmt::runtime(groundSprite), offer->Grade));
    if (stars) {
        int star = 0;
        // The count goes up before the comparison, so grade 2 shows the first two children and
        // hides the others.
        for (const Handle<GameObject>& child : stars->children()) child->setActive(++star <= offer->Grade);
    }
    showIcon(skill->Icon);

    const skillRouge pick{.skillId = skill->Id,
                          .skillconfigid = offer->Id,
                          .nums = skillValueAt(*skill, *offer, randomValue(), battle().getRougeValue(skill->Id))};
    bindSkillText(skillDesText, pick);

    skillImgBg->onClick.set([pick] { GEM().OnEvent(GameEventEnum::UIRougeSure, pick); });
    // A card that isn't clickable stays like this; otherwise unlock turns the button on after
    // kLockSeconds.
    skillImgBg->setEnabled(false);
    if (!clickable) return;
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime({this, &selectBoxRouge::unlock}, gameObject(),
                                                            kLockSeconds);
}

void selectBoxRouge::showIcon(const std::string& address) {
    const auto show = [this](const std::string&, SpritePtr icon) {
        heroImg->setSprite(std::move(icon));
        // The size comes from the sprite, so this has to follow setSprite.
        heroImg->setNativeSize();
    };
    AssetManager::Instance().LoadAsset<Sprite>(address, {this, show});
}

void selectBoxRouge::unlock() {
    skillImgBg->setEnabled(true);
}

}  // namespace game
