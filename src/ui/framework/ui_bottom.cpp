/*
 * Runs the tab bar from four events. One hands it the pages, two follow the pager as it sets off
 * for a page and settles on it, and one brings the screens' requests to show or hide the bar.
 * Those requests are stacked in `bottomArgList`, where a pop finds its record by identity. `btn`
 * and `bgUI` run parallel, so one index picks both a page and its tab.
 */
#include "ui/framework/ui_bottom.h"

#include "core/event_bus.h"
#include "engine/scene/fields.h"
#include "ui/framework/bottom_obj.h"

namespace game {
namespace {

constexpr float kHighlightSeconds = 0.5f;

}  // namespace

void UIBottom::fields(Fields& f) {
    UIBase::fields(f);
    f("bottomLayout", bottomLayout);
    f("selectBg", selectBg);
}

bool UIBottom::OnShow(const ShowArg&) {
    GEM().AddEvent(GameEventEnum::UIBottomAddBtn, this, &UIBottom::addCallBack);
    GEM().AddEvent(GameEventEnum::UIBottomActive, this, &UIBottom::activeCallBack);
    return true;
}

void UIBottom::OnHide() {
    GEM().RemoveEvent(GameEventEnum::UIBottomPageBtn, this, &UIBottom::btnCallBack);
    GEM().RemoveEvent(GameEventEnum::UIBottomPageBtn2, this, &UIBottom::btnCallBack2);
    GEM().RemoveEvent(GameEventEnum::UIBottomAddBtn, this, &UIBottom::addCallBack);
    GEM().RemoveEvent(GameEventEnum::UIBottomActive, this, &UIBottom::activeCallBack);
}

void UIBottom::addCallBack(const std::vector<Handle<UIBase>>& pages) {
    bgUI = pages;
    btn.clear();
    for (const Handle<UIBase>& page : pages) {
        page->setBottomBtnParent(bottomLayout, static_cast<int>(btn.size()));
        // A page without a tab still takes a slot, with an empty handle, so that the indexes keep
        // step with `bgUI`.
        btn.push_back(page->bottomBtn);
    }
    // Subscribed only once the lists are filled, because both handlers index them with `at`, which
    // throws when out of range.
    GEM().AddEvent(GameEventEnum::UIBottomPageBtn, this, &UIBottom::btnCallBack);
    GEM().AddEvent(GameEventEnum::UIBottomPageBtn2, this, &UIBottom::btnCallBack2);
}

void UIBottom::btnCallBack(int index, bool hasAnima, bool) {
    bgUI.at(index)->movePageInit();
    moveSelectBg(index, hasAnima);
}

void UIBottom::btnCallBack2(int index, bool hasAnima, bool isClick) {
    btn.at(index)->moveThisIndex(hasAnima, isClick);
    bgUI.at(index)->movePageEnd();
    moveSelectBg(index, hasAnima);
}

void UIBottom::moveSelectBg(int index, bool isPlayMove) {
    const Vec3 target = btn.at(index)->gameObject().position();
    // A slide still running would carry the highlight on to its old target, even after a jump.
    killTweens(selectBg.get());
    if (isPlayMove) {
        tweenMove(selectBg, target, kHighlightSeconds);
    } else {
        selectBg->setPosition(target);
    }
}

// Runs before the record is erased, so when the top screen pops, `back()` is still its own record,
// freshly filled with its `_showBottom`. Only `none` there passes the choice to the record
// beneath, or to `show` if it is alone.
bottomState UIBottom::stateAfterPop() const {
    if (bottomArgList.empty()) return bottomState::show;
    if (bottomArgList.back()->isShow != bottomState::none) return bottomArgList.back()->isShow;
    return bottomArgList.size() == 1 ? bottomState::show : bottomArgList[bottomArgList.size() - 2]->isShow;
}

void UIBottom::activeCallBack(const std::shared_ptr<UIBottomArg>& request) {
    const bool wasVisible = gameObject().activeSelf();
    const bottomState state = request->thisObjIsShow ? request->isShow : stateAfterPop();
    if (request->thisObjIsShow) {
        bottomArgList.push_back(request);
    } else if (const auto found = std::ranges::find(bottomArgList, request); found != bottomArgList.end()) {
        bottomArgList.erase(found);
    }
    // Other states leave the bar as it is, though a push with one of them is stacked all the same.
    if (state == bottomState::show || state == bottomState::hide) gameObject().setActive(state == bottomState::show);
    // On the stack a record stands for the bar's state before its push; its screen fills it again before the pop.
    request->isShow = wasVisible ? bottomState::show : bottomState::hide;
}

}  // namespace game
