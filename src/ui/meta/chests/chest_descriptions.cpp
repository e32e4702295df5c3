/*
 * Fills two pop-ups from the config tables. One turns a reward list into pooled icons and then
 * fits its panel to them; the other pages through chest levels, with each arrow passing a new
 * level to `set`, which updates the arrows, the caption and all the rows.
 */
#include "ui/meta/chests/chest_descriptions.h"

#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/entry_kind.h"
#include "ui/widgets/level_descriptions.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/pooled_children.h"

namespace game {

void UIBoxDes::fields(Fields& f) {
    UIBase::fields(f);
    f("layout", layout);
    f("panel", panel);
    f("af", af);
}

bool UIBoxDes::OnShow(const ShowArg& obj) {
    freePooledChildren(layout);
    if (const auto* list = obj.as<ReduceList>(); list && !list->empty()) {
        // A copy, because a chest at the front replaces the whole list with its own `ShowReward`;
        // only the first entry is tested.
        ReduceList shown = *list;
        if (kindHas(list->front(), "box")) {
            shown = GetConfig<DrawCardsConfigTable>()->GetRowData(list->front().id)->ShowReward.data();
        }
        for (const reduceArg& entry : shown) addAwardIcon(af, layout, entry);
    }
    fitPanel();
    return true;
}

// The panel takes the height that the rows of icons ask for, so that one row leaves no empty well below it.
void UIBoxDes::fitPanel() {
    RectTransform* rows = RectTransform::of(*layout);
    RectTransform* box = panel ? RectTransform::of(*panel) : nullptr;
    if (!rows || !box) return;
    // Adds just the difference, which keeps the space around the rows: a panel of 300 whose rows
    // prefer 220 but have 160 becomes 360.
    box->setSize(1, box->size().y + measure(*rows, 1).preferred - rows->size().y);
}

void UICardBoxLvDes::fields(Fields& f) {
    UIBase::fields(f);
    f("left", left);
    f("right", right);
    f("lvText", lvText);
}

void UICardBoxLvDes::awake() {
    UIBase::awake();
    boxObj = gameObject().getAllInChildren<boxLvDesObj>();
}

bool UICardBoxLvDes::OnShow(const ShowArg&) {
    maxLv = GetConfig<StoreDrawCardLvConfigTable>()->GetRowCount();
    currLv = DB::User().CardBoxLv();
    // The arrows don't check the range themselves. `set` hides the left one at level 1 and the
    // right one at `maxLv`, which keeps `currLv` between them.
    left->onClick.set(this, [this] { set(--currLv); });
    right->onClick.set(this, [this] { set(++currLv); });
    set(currLv);
    return true;
}

void UICardBoxLvDes::set(int lv) {
    left->gameObject().setActive(lv != 1);
    right->gameObject().setActive(lv != maxLv);
    lvText->setText(fmt::format("Lv.{}", lv));
    for (const Handle<boxLvDesObj>& row : boxObj) row->init(lv);
}

}  // namespace game
