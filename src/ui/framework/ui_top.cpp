/*
 * Shows or hides the bar, its settings button and its counters by the requests that arrive as
 * events. activeCallBack keeps those requests in topArgList and passes the deciding one to apply,
 * which switches each of the three parts on its own. The listeners live from OnShow to OnHide, so
 * the two lists of events have to match.
 */
#include "ui/framework/ui_top.h"

#include "boot/ui_manager.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "ui/widgets/res_obj.h"

namespace game {

void UITop::fields(Fields& f) {
    UIBase::fields(f);
    f("settingBtn", settingBtn);
    // The search through the children is the fallback for when the field is not given.
    if (!f("resList", resList)) resList = gameObject().getAllInChildren<resObj>();
}

void UITop::awake() {
    UIBase::awake();
    StaticData::Instance().calHp();
    StaticData::Instance().allCommonCD();
}

bool UITop::OnShow(const ShowArg&) {
    isClickSetting = false;
    GEM().AddEvent(GameEventEnum::UITopClose, this, &UITop::closeThis);
    GEM().AddEvent(GameEventEnum::UITopActive, this, &UITop::activeCallBack);
    GEM().AddEvent(GameEventEnum::UITopSetting, this, &UITop::changeClickSetting);
    settingBtn->onClick.set(this, &UITop::onSettingClick);
    settingBtn->gameObject().setActive(true);
    return true;
}

void UITop::OnHide() {
    GEM().RemoveEvent(GameEventEnum::UITopClose, this, &UITop::closeThis);
    GEM().RemoveEvent(GameEventEnum::UITopActive, this, &UITop::activeCallBack);
    GEM().RemoveEvent(GameEventEnum::UITopSetting, this, &UITop::changeClickSetting);
}

void UITop::onSettingClick() {
    // Flipped before the test, so the first click opens the settings and the next one asks them to
    // close. The UITopSetting event flips the same flag.
    changeClickSetting();
    if (isClickSetting) {
        UIManager::Instance().ShowUI("UI/UiPause/UISetting");
    } else {
        GEM().OnEvent(GameEventEnum::UISettingClose);
    }
}

void UITop::closeThis() {
    GEM().RemoveEvent(GameEventEnum::UITopActive, this, &UITop::activeCallBack);
    topArgList.clear();
    HideSelf();
}

void UITop::activeCallBack(const std::shared_ptr<UITopArg>& request) {
    if (request->thisObjIsShow) {
        topArgList.push_back(request);
        return apply(*request, false);
    }
    // Found by pointer, and not only at the end, so screens may close in another order than they
    // opened.
    if (const auto found = std::ranges::find(topArgList, request); found != topArgList.end()) topArgList.erase(found);
    if (topArgList.empty()) {
        apply({.isShow = bottomState::show, .showSetting = bottomState::show, .showTopButton = bottomState::show},
              true);
    } else {
        // A lone request has nothing beneath it whose look could stay, so its `none` means on.
        // With two or more left, `none` keeps the part as it is.
        apply(*topArgList.back(), topArgList.size() == 1);
    }
}

void UITop::apply(const UITopArg& request, bool noneShows) {
    // An empty result means that the part is not touched. `ignore` gives that every time, `none`
    // only when noneShows is false.
    const auto wanted = [noneShows](bottomState state) -> std::optional<bool> {
        if (state == bottomState::ignore || (state == bottomState::none && !noneShows)) return std::nullopt;
        return state != bottomState::hide;
    };
    if (const auto on = wanted(request.isShow)) gameObject().setActive(*on);
    if (const auto on = wanted(request.showSetting)) settingBtn->gameObject().setActive(*on);
    if (const auto on = wanted(request.showTopButton)) {
        for (const Handle<resObj>& counter : resList) counter->setClickState(*on);
    }
}

}  // namespace game
