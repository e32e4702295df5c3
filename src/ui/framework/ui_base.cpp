/*
 * Runs a screen's life around the derived class's `OnShow` and `OnHide`. `Show` withdraws what an
 * earlier show pushed, pushes the bar requests unless it is silent, builds the content, then sees
 * to the mask and the opening tween. `HideSelf` plays the closing tween, which leads through
 * `finishClosing` to `Hide`. The flags `barsPushed_` and `owesMaskPop_` carry what is owed from
 * one call to the next. Requests go out as events that carry the screen's own shared records.
 */
#include "ui/framework/ui_base.h"

#include <algorithm>

#include "core/event_bus.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "ui/framework/ad_offer.h"
#include "ui/framework/bottom_obj.h"
#include "util/scene_tools.h"

namespace game {

void UIBase::fields(Fields& f) {
    f("UILayer", UILayer);
    f("UILayerSorting", UILayerSorting);
    f("showKind", showKind);
    f("showEase", showEase);
    f("hideKind", hideKind);
    f("hideEase", hideEase);
    f("showTime", showTime);
    f("_showMask", _showMask);
    f("_showTop", _showTop);
    f("_showSetting", _showSetting);
    f("_showTopButton", _showTopButton);
    f("_showBottom", _showBottom);
    f("closeBtn", closeBtn);
    f("bottomBtn", bottomBtn);
    f("riseUpRect", riseUpRect);
    f("allShowLog", allShowLog);
    f("needUseOffY", needUseOffY);
    f("waitTimeOneIndex", waitTimeOneIndex);
    f("unlockInfoId", unlockInfoId);
    f("unLockTrans", unLockTrans);
    f("lockTrans", lockTrans);
}

// -- Opening

void UIBase::Show(const ShowArg& obj, bool silent, Action<> onClose) {
    // One close pops once, so a screen that is still open or closing first withdraws what it has pushed.
    if (std::exchange(owesMaskPop_, false) && !dontSendOpen) setMask(false);
    popBars();

    commonCloseAct = std::move(onClose);
    // Set only after the pops above: until here it belongs to the former show and tells whether
    // that one pushed a mask.
    dontSendOpen = silent;
    canLock = true;
    if (!dontSendOpen) {
        // Set before `OnShow`, so that if `OnShow` shows this screen again, the inner call finds
        // the flag and takes this push back.
        barsPushed_ = true;
        setTopArg(true);
        setBottomArg(true);
    }

    isOpenUI = OnShow(obj);
    if (!isOpenUI) {
        // The bars may be pushed by now, so a refusal goes through the normal close, which pops
        // them. The close callback and `OnHide` run as well. This show has pushed no mask yet.
        HideSelf();
        return;
    }

    if (closeBtn) closeBtn->onClick.set(this, &UIBase::CloseUI);
    // `OnShow` may have shown this screen again, and that show has pushed already.
    if (!std::exchange(owesMaskPop_, true) && !dontSendOpen) setMask(true);
    StaticData::Instance().OpenUI.push_back(gameObject().name());
    if (!waitTimeOneIndex.empty()) TimeThread::Instance().AddWaitTime(waitTimeOneIndex);
    playOpenTween();
    logAdOffer();
}

void UIBase::playOpenTween() {
    // A closing tween still running would end in `finishClosing` and deactivate the screen that
    // has just opened. Its block on taps has to go too.
    transformScaleSequence.kill();
    setTakesTaps(true);
    // `normal` grows from a point and the flat kinds from their line. `none` gets full size here,
    // which is why it can return without a tween.
    gameObject().setLocalScale(showKind == ShowEnum::normal ? Vec3(0) : collapsedScale());
    if (showKind == ShowEnum::none) return;
    transformScaleSequence = sequence(this).append(tweenScale(gameObject(), 1, showTime).ease(showEase)).unscaled();
}

// The flat shape of the vertical and horizontal kinds; full size for the others.
Vec3 UIBase::collapsedScale() const {
    if (showKind == ShowEnum::vertical) return StaticData::Instance().verticalScale;
    if (showKind == ShowEnum::horizontal) return StaticData::Instance().horizontalScale;
    return Vec3(1);
}

void UIBase::logAdOffer() {
    if (allShowLog.empty()) allShowLog = gameObject().getAllInChildren<AdOffer>();
    for (const Handle<AdOffer>& offer : allShowLog) {
        // Stops at the first offer that answers true, so the offers after it aren't asked in this
        // show.
        if (offer && offer->AdShowLog()) return;
    }
}

// -- Closing

void UIBase::HideSelf() {
    transformScaleSequence.kill();
    // The opening tween may have been cut off halfway, so the close starts from a fixed scale: the
    // flat shape for the vertical and horizontal kinds, 1 for the others.
    gameObject().setLocalScale(collapsedScale());
    if (hideKind == ShowEnum::none) {
        finishClosing();
        return;
    }
    setTakesTaps(false);
    transformScaleSequence = sequence(this)
                                 .append(tweenScale(gameObject(), 0, showTime).ease(hideEase))
                                 .appendCallback({this, &UIBase::finishClosing})
                                 .unscaled();
}

void UIBase::finishClosing() {
    if (alive()) {
        setTakesTaps(true);
        // Comes before `Hide`, so the close callback and `OnHide` find the screen already
        // inactive.
        gameObject().setActive(false);
    }
    Hide();
}

void UIBase::setTakesTaps(bool takesTaps) {
    // Only a block needs a group to act on. To let taps through again, a missing group can stay
    // missing.
    const auto group = takesTaps ? gameObject().get<CanvasGroup>() : gameObject().getOrAdd<CanvasGroup>();
    if (group) group->blocksRaycasts = takesTaps;
}

void UIBase::Hide() {
    if (std::exchange(owesMaskPop_, false)) setMask(false);
    popBars();
    if (!waitTimeOneIndex.empty()) TimeThread::Instance().RemoveWaitTime(waitTimeOneIndex);
    // Emptied before it is called, so the same callback can't run for a second close.
    std::exchange(commonCloseAct, nullptr)();
    OnHide();
    std::vector<std::string>& open = StaticData::Instance().OpenUI;
    // The name can be missing, because a refused show never added it. Only the first match goes.
    if (const auto entry = std::ranges::find(open, gameObject().name()); entry != open.end()) open.erase(entry);
}

void UIBase::OnHide() {
    GEM().OnEvent(GameEventEnum::UIMainForceUIClose, std::string(className()));
}

void UIBase::onlyShow() {
    gameObject().setActive(true);
}

void UIBase::onlyHide() {
    gameObject().setActive(false);
}

// -- Requests to the bars and the mask

void UIBase::popBars() {
    if (!std::exchange(barsPushed_, false)) return;
    setTopArg(false);
    setBottomArg(false);
}

void UIBase::setTopArg(bool isActive) {
    m_topArg->thisObjIsShow = isActive;
    m_topArg->isShow = _showTop;
    if (isActive) {
        m_topArg->showSetting = _showSetting;
        m_topArg->showTopButton = _showTopButton;
    }
    m_topArg->settingParent = gameObject();
    GEM().OnEvent(GameEventEnum::UITopActive, m_topArg);
}

void UIBase::setBottomArg(bool isActive) {
    m_bottomArg->thisObjIsShow = isActive;
    // `UIBottom` overwrites `isShow` in this shared record while it handles a request, so the
    // value is filled in again for each send, pops included.
    m_bottomArg->isShow = _showBottom;
    m_bottomArg->parentName = gameObject().name();
    m_bottomArg->settingParent = gameObject();
    GEM().OnEvent(GameEventEnum::UIBottomActive, m_bottomArg);
}

void UIBase::setMask(bool isActive) {
    if (_showMask == bottomState::ignore) return;
    m_maskArg->thisObjIsShow = isActive;
    // Not touched on a pop, which therefore sends whatever the record holds by then.
    if (isActive) m_maskArg->isShow = _showMask;
    m_maskArg->maskParent = gameObject();
    GEM().OnEvent(GameEventEnum::Mask_ShowOrHide, m_maskArg);
}

// -- Layout

void UIBase::start() {
    initRect(true);
    for (const auto& particles : gameObject().getAllInChildren<ParticleSystem>()) particles->setSortingLayer(UILayer);
    // Out of sight until the bottom bar adopts it.
    if (bottomBtn) bottomBtn->gameObject().setLocalPosition(Vec3(10000, 10000, 0));
    if (riseUpRect) {
        RiseUp();
        GEM().AddEvent(GameEventEnum::RiseBottom, this, &UIBase::RiseUp);
    }
}

void UIBase::initRect(bool isOff) {
    if (!rect) rect = gameObject().getOrAdd<RectTransform>();
    if (std::exchange(firstStart, true)) return;
    // With an offset of 60 the upper edge comes down by 60, while the other edges stay on the
    // parent's.
    const float offY = isOff && needUseOffY ? Tools::topOff() : 0;
    rect->setOffsets({0, 0}, {0, -offY});
}

void UIBase::RiseUp() {
    if (nearlyEqual(bottomNormalVector, Vec2(0))) bottomNormalVector = riseUpRect->offsetMin();
    const StaticData& hub = StaticData::Instance();
    // With a banner 100 high and a scale of 0.25 the lift is 75: a lower edge at 40 rises to 75,
    // one at 90 stays where it is.
    const float lift = hub.m_bannerSize.y * (1 - hub.ResolutionScale);
    riseUpRect->setOffsetMin(bottomNormalVector.y < lift ? Vec2(0, lift) : bottomNormalVector);
}

void UIBase::setBottomBtnParent(Handle<GameObject> parent, int index) {
    if (!bottomBtn) return;
    bottomBtn->gameObject().setParent(parent);
    // Brings the tab back from the far spot where `start` parks it. Adoption must therefore come
    // after `start`, which would move the tab away again.
    bottomBtn->gameObject().setLocalPosition(Vec3(0));
    bottomBtn->tog->setGroup(parent->get<ToggleGroup>());
    bottomBtn->setIndex(index);
}

}  // namespace game
