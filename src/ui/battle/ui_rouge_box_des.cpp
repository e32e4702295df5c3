/*
 * Shows one box grade at a time, with its picture, its caption and a card for each skill value it
 * can give. Opening starts at grade 1, and both arrows go through set, which stores the grade in
 * currLv before showCards reads it to look up the rows.
 */
#include "ui/battle/ui_rouge_box_des.h"

#include <algorithm>

#include "battle/battle_objects.h"
#include "config/config_manager.h"
#include "config/ids.h"
#include "config/skill_ref.h"
#include "config/skill_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/battle/select_box_rouge.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/pooled_children.h"

namespace game {
namespace {

// The gifts of power differ only in size, so the last one stands for all.
void keepLastGiftOfPower(SkillRef::Values& rows) {
    // With three gifts of power the surplus is 2, so the first two go and the third stays. With
    // one the surplus is 0 and nothing goes, so running this again on the same list changes
    // nothing.
    const auto isPower = [](const Row<SkillValueConfig>& row) { return row->SkillId == SkillId::kPowerNow; };
    auto surplus = std::ranges::count_if(rows, isPower) - 1;
    std::erase_if(rows, [&](const Row<SkillValueConfig>& row) { return isPower(row) && surplus-- > 0; });
}

}  // namespace

void uiRougeBoxDes::fields(Fields& f) {
    UIBase::fields(f);
    f("left", left);
    f("right", right);
    f("parentTran", parentTran);
    f("boxImg", boxImg);
    f("lvText", lvText);
    f("grayMat", grayMat);
    f("maxLv", maxLv);
}

bool uiRougeBoxDes::OnShow(const ShowArg& obj) {
    left->onClick.set(this, [this] { set(currLv - 1); });
    right->onClick.set(this, [this] { set(currLv + 1); });
    set(1);
    return UIBase::OnShow(obj);
}

void uiRougeBoxDes::OnHide() {
    GEM().OnEvent(GameEventEnum::GameRougeDarkShow, true);
    UIBase::OnHide();
}

// The level isn't clamped here. Switching off the left arrow at 1 and the right one at maxLv is
// what keeps it in range.
void uiRougeBoxDes::set(int level) {
    currLv = level;
    setArrow(*left, level != 1);
    setArrow(*right, level != maxLv);
    loadSpriteInto(boxImg, closedBoxPicture(level));
    bindKey(lvText, "skillbox_detail_name", {{"0", level}});
    showCards();
}

void uiRougeBoxDes::setArrow(MButton& arrow, bool usable) const {
    arrow.interactable = usable;
    arrow.image()->material = usable ? nullptr : grayMat;
}

void uiRougeBoxDes::showCards() {
    // The old cards go back before the lookup, so a grade without rows shows an empty list and not
    // the cards of the last grade.
    freePooledChildren(parentTran);
    SkillRef::Values* rows = ConfigManager::Instance().OriginalSkillRef->getSkillValeConfigByTags(kBoxTagBase + currLv);
    if (!rows) return;
    keepLastGiftOfPower(*rows);
    for (const Row<SkillValueConfig>& row : *rows) {
        addPooledChild(AssetRef("UI/UiRouge/BoxContentRow.prefab"), parentTran, [row](GameObject& card) {
            card.get<selectBoxRouge>()->init(GetConfig<SkillConfigTable>()->GetRowData(row->SkillId), row, false);
        });
    }
}

}  // namespace game
