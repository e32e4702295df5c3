/*
 * Shows a hero's skill as a cell, and its description either in the cell or in a bubble.
 * showHeroSkill() depends on its order: FreshUI() stores the value row and SetLockLevel() the lock
 * line, and SetShowDetailListener() comes last because without a button it writes the description
 * from both at once. With a button, a tap sends both through the event bus, and
 * SkillItemDetail::init() takes the same pair.
 */
#include "ui/meta/heroes/skill_item.h"

#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "config/skill_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/widgets/pooled_children.h"
#include "util/engine_extend.h"
#include "util/scene_tools.h"
#include "util/ui_gray_scale_image.h"

namespace game {

namespace {

// Returns the first row that the table yields for the skill, or null if it has none. Describing a
// skill needs a row, while drawing its grade does not.
Row<SkillValueConfig> onlyValueOf(int skillId) {
    const auto values = GetConfig<SkillValueConfigTable>();
    for (const auto& [id, value] : values->Rows) {
        if (value->SkillId == skillId) return value;
    }
    return nullptr;
}

void describeSkill(const Handle<Label>& label, const SkillValueConfig& value, const std::string& lockLine) {
    const auto group = ConfigManager::Instance().OriginalSkillRef->GetSkillGroup(value.SkillId);
    const SkillConfig& skill = *group->SkillConfig;
    // A Decimal takes seven digits of a float, so 0.15 reads 15 and not 15.000001.
    const Decimal amount(skill.IsIntValue != 0 ? value.ValueMin : value.ValueMin * 100);
    const NestedText heroName{std::string(LanguageManager::tableStr), HeroFacts::rowOf(group->HeroID)->Name};

    // The hero's name is itself a key, resolved inside the description. A ValueMin of 0.15 reads
    // as 15 unless the skill is marked as an integer value; then 3 stays 3.
    bindKey(label, skill.Name, {{"n", heroName}, {"0", amount.normalized().toString()}});
    // This has to follow bindKey(), because it puts the lock line in front of the text just
    // written.
    if (!lockLine.empty()) label->setText(lockLine + label->text());
}

}  // namespace

// -- The cell

void SkillItem::fields(Fields& f) {
    f("_imageBg", _imageBg);
    f("_imageIcon", _imageIcon);
    f("_backgroundSprites", _backgroundSprites);
    f("_textCount", _textCount);
    f("_button", _button);
    f("_textAttribute", _textAttribute);
    f("ShowAttribute", ShowAttribute);
    f("desText", desText);
}

bool SkillItem::receive(std::string_view message, const std::string&) {
    if (message != "CloseSkillItemDetail") return false;
    CloseSkillItemDetail();
    return true;
}

void SkillItem::showHeroSkill(int skillId, int unlockLevel, int heroLevel) {
    // Reaching the level is enough: a skill that opens at 5 is unlocked for a hero of level 5.
    const bool locked = heroLevel < unlockLevel;
    FreshUI(skillId);
    SetLocked(locked);
    SetLockLevel(locked, unlockLevel);
    SetShowDetailListener();
}

void SkillItem::FreshUI(int skillId) {
    showIcon(skillId);
    _skillValueConfig = onlyValueOf(skillId);
    showGrade();
}

void SkillItem::FreshUI(Row<game::SkillValueConfig> config, bool showCount) {
    _skillValueConfig = std::move(config);
    showGrade();
    // Unlike the overload that takes an id, this one needs a row that isn't null.
    showIcon(_skillValueConfig->SkillId);
    // Each call counts, even with showCount off. The first shows no number, the second shows 2.
    if (++_count > 1 && showCount) {
        _textCount->gameObject().setActive(true);
        _textCount->setText(std::to_string(_count));
    }
    SetLocked(false);
}

void SkillItem::showIcon(int skillId) {
    const Row<SkillConfig> skill = GetConfig<SkillConfigTable>()->GetRowData(skillId);
    // An unknown skill or one without an icon leaves the current picture in place.
    if (skill && !skill->Icon.empty()) loadSpriteInto(_imageIcon, skill->Icon);
}

void SkillItem::showGrade() {
    const int grade = _skillValueConfig ? _skillValueConfig->Grade : 0;
    // Grade 3 takes the sprite at index 2. A grade outside the list, or no row at all, keeps the
    // background as it is.
    if (grade >= 1 && grade <= std::ssize(_backgroundSprites)) _imageBg->setSprite(_backgroundSprites[grade - 1]);
}

void SkillItem::SetLocked(bool isLock) {
    _imageBg->setGrayscale(isLock);
    _imageIcon->setGrayscale(isLock);
}

void SkillItem::SetLockLevel(bool isLocked, int level) {
    _textCount->setText(isLocked ? fmt::format("<size=34>Lv.{0}</size>", level) : "");
    // Cleared before anything else, so that a cell reused for an open skill, or a missing
    // translation, doesn't keep the previous lock line.
    _detailAddLockInfo.clear();
    if (!isLocked) return;

    if (const auto line = LanguageManager::Instance().getValueWithKey("Hero_Skill_Unlock_Level_1")) {
        _detailAddLockInfo =
            "<size=34><color=#ff0042>" + replaceAll(*line, "{0}", std::to_string(level)) + "</color></size>\n\n";
    }
}

void SkillItem::SetShowDetailListener() {
    // The button is optional and decides where the description goes.
    if (_button) {
        _button->onClick.set(this, &SkillItem::ClickShowDetail);
    } else {
        showDes();
    }
}

void SkillItem::showDes() {
    describeSkill(desText, *_skillValueConfig, _detailAddLockInfo);
}

void SkillItem::ClickShowDetail() {
    GEM().OnEvent(GameEventEnum::OpenHeroSkillItemDetail, Handle<GameObject>(gameObject()), _skillValueConfig,
                  _detailAddLockInfo);
}

void SkillItem::CloseSkillItemDetail() {
    GEM().OnEvent(GameEventEnum::CloseHeroSkillItemDetail);
}

// -- The bubble

void SkillItemDetail::fields(Fields& f) {
    f("contentImg", contentImg);
    f("_text", _text);
}

void SkillItemDetail::init(Handle<GameObject> parentTrans, const Row<SkillValueConfig>& config,
                           const std::string& detailAddLockInfo) {
    describeSkill(_text, *config, detailAddLockInfo);
    rebuildLayoutNow(*contentImg);
    // Undoes the shift of an earlier call, so the overhang is measured from the same start every
    // time. The layout is rebuilt first because the new text can change the body's size.
    EngineExtend::SetLocPosX(contentImg, 0);

    const Vec3 overhang = Tools::ContainsX(parentTrans, contentImg);
    if (nearlyEqual(overhang, Vec3(0))) return;
    // "Not wholly inside".
    logInfo("当前没有完全包含在内::::::::({:.2f}, {:.2f}, {:.2f})", overhang.x, overhang.y, overhang.z);
    GameObject& body = contentImg->gameObject();
    // Only the sideways part is corrected: an overhang of 40 moves the body by -40, one of -25 by
    // 25.
    body.setPosition(body.position() - Vec3(overhang.x, 0, 0));
}

void SkillItemDetail::update() {
    if (input().pointerHeld()) gameObject().setActive(false);
}

}  // namespace game
