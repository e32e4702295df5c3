/*
 * Shows a chest's picture and possible rewards, either for sale or as a preview. The type of the
 * argument picks the path: an id leads to `offer`, a reward entry or a list to `preview`, and both
 * draw through `showPicture` and `showContents`. They share one button, so each path sets its
 * prices and its action anew. A purchase draws the prizes, hands them to the opening screen and
 * closes this one.
 */
#include "ui/meta/chests/ui_box_buy.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/meta/chests/store_chest.h"
#include "ui/meta/chests/ui_box_opening_arg.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/common_screens.h"
#include "ui/widgets/entry_kind.h"
#include "ui/widgets/new_pay_btn.h"
#include "ui/widgets/pooled_children.h"

namespace game {

namespace {

constexpr int kVideoChestId = 40002;

}  // namespace

void UIBoxBuy::fields(Fields& f) {
    UIBase::fields(f);
    f("showVideoText", showVideoText);
    f("img", img);
    f("boxUseImg", boxUseImg);
    f("btn", btn);
    f("nameText", nameText);
    f("showObj", showObj);
    f("awardLayout", awardLayout);
}

bool UIBoxBuy::OnShow(const ShowArg& obj) {
    // Icons from the last showing go back first, or the new ones would be added after them.
    freePooledChildren(awardLayout);
    showVideoText->gameObject().setActive(false);

    if (const int* storeId = obj.as<int>()) offer(*storeId);
    if (const auto* entry = obj.as<reduceArg>()) preview(*entry);
    if (const auto* list = obj.as<ReduceList>(); list && !list->empty()) preview(list->front());
    return true;
}

void UIBoxBuy::offer(int storeId) {
    showPicture(storeId);
    const std::optional<StoreChest> chest = StoreChest::onSale(storeId);
    if (!chest) return;

    showContents(*chest->contents);
    chest->showPriceOn(*btn);
    btn->canClickAct = [] { return true; };
    // Taken now, because paying with the last key redraws the button with its other price.
    const std::string openType = btn->isPay1 ? "KeyOpen" : "ShopBuy";
    // The action runs after `offer` has returned, so it keeps its own copy of the chest and of the
    // payment type.
    btn->sendAct = {this, [this, bought = *chest, openType] { openBought(bought, openType); }};
}

void UIBoxBuy::openBought(const StoreChest& chest, const std::string& openType) {
    ReduceList prizes = StaticData::Instance().DrawCardForConfig(*chest.contents);
    // `Exp` joins the drawn prizes before the list is passed on, so the opening screen and the
    // report include it too.
    std::ranges::copy(chest.offer->Exp.data(), std::back_inserter(prizes));
    CommonTools::reduce(prizes, true);

    UIManager::Instance().ShowUI(kChestOpeningScreen, UIBoxOpeningArg{.linkId = chest.offer->Id, .reduce = prizes});
    HideSelf();
    ThinkSend::Box_Open(chest.contents->Id, openType, prizes);
    DB::Task().addTaskSign(taskType::shopBox, 1);
}

void UIBoxBuy::preview(const reduceArg& entry) {
    showPicture(std::nullopt);
    if (!kindHas(entry, "box")) return;

    const Row<DrawCardsConfig> chest = GetConfig<DrawCardsConfigTable>()->GetRowData(entry.id);
    showVideoText->gameObject().setActive(entry.id == kVideoChestId);
    loadSpriteInto(boxUseImg, chestPictureOf(entry));
    showContents(*chest);

    btn->payStr.clear();
    btn->payStr2.clear();
    btn->show();
    // These changes must follow `show()`, which draws the button and could undo them.
    btn->publicPayImg()->gameObject().setActive(false);
    bindKey(btn->publicPayText(), "Sure_1");
    // Replaces the purchase that an earlier offer may have left on the button.
    btn->sendAct = {this, &UIBase::HideSelf};
}

void UIBoxBuy::showPicture(std::optional<int> storeId) {
    boxUseImg->gameObject().setActive(!storeId);
    // Shop chest 2 lights `img[1]`. An empty id equals no number, so a preview hides all of these
    // pictures.
    for (int index = 0; index < std::ssize(img); ++index) img[index]->gameObject().setActive(storeId == index + 1);
}

void UIBoxBuy::showContents(const DrawCardsConfig& chest) {
    if (nameText) bindKey(nameText, chest.Name);
    for (const reduceArg& entry : chest.ShowReward.data()) addAwardIcon(showObj, awardLayout, entry);
    // The icons of unknown cards list these heroes when tapped.
    StaticData::Instance().ShowDrawCardsConfigPoolCard(chest);
}

}  // namespace game
