/*
 * Turns the mask requests of screens into the place and alpha of one dimming layer. CallBack
 * stores an opening request and may step the alpha, and hands a closing one to pop, which erases
 * it and may step down. Both directions go through fadeTo, which records its target in nowAlpha at
 * once, so the next step is reckoned from there and not from the colour on screen. The last entry
 * of maskArgList is the topmost screen, and the placing methods need at least one entry.
 */
#include "ui/framework/ui_mask.h"

#include "core/config_other.h"
#include "core/event_bus.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "util/scene_tools.h"

namespace game {

void UIMask::fields(Fields& f) {
    UIBase::fields(f);
    f("maskImg", maskImg);
    f("mask2Img", mask2Img);
    f("canvas", canvas);
    f("canvas2", canvas2);
    f("everyAddAlpha", everyAddAlpha);
    f("initColor", initColor);
    f("initGrap", initGrap);
    f("time", time);
    f("colora2", colora2);
}

bool UIMask::OnShow(const ShowArg&) {
    GEM().AddEvent(GameEventEnum::Mask_ShowOrHide, this, &UIMask::CallBack);
    GEM().AddEvent(GameEventEnum::GameRougeDarkShow, this, &UIMask::setDark);
    gameObject().setActive(false);
    return false;
}

void UIMask::CallBack(const std::shared_ptr<UIMaskArg>& request) {
    if (!request->thisObjIsShow) return pop(request);
    // Stored before either step, because both may place the mask by the last entry. A `none`
    // request just waits in the list.
    maskArgList.push_back(request);
    if (request->isShow == bottomState::show) openOneMask();
    if (request->isShow == bottomState::hide) closeOneMask();
}

void UIMask::pop(const std::shared_ptr<UIMaskArg>& request) {
    if (!maskArgList.empty()) placeNextToTop();
    // Requests are matched by pointer, so a screen has to close with the same object that it
    // opened with.
    if (const auto found = std::ranges::find(maskArgList, request); found != maskArgList.end())
        maskArgList.erase(found);
    if (maskArgList.empty()) return closeOneMask();

    placeNextToTop();
    const bottomState top = maskArgList.back()->isShow;
    // A closing `none` request had not changed the alpha, so there is no step to take back.
    if (top == bottomState::show && request->isShow == bottomState::none) return;
    if (top == bottomState::none && maskArgList.size() > 1) return;
    closeOneMask();
}

void UIMask::openOneMask() {
    initRect(false);
    gameObject().setActive(true);
    placeBehindTop();
    rect->setOffsets({0, 0}, {0, Tools::topOff()});
    gameObject().setLocalScale(1);
    gameObject().setLocalPosition(toVec3(gameObject().localPosition(), 0));

    // With a first step of 0.5 and 0.2 for each further one, the alpha goes 0, 0.5, 0.7, 0.9.
    const bool isFirstStep = nowAlpha < initGrap.a;
    if (isFirstStep) maskImg->color = initColor;
    fadeTo(isFirstStep ? initGrap.a : nowAlpha + everyAddAlpha);
}

void UIMask::closeOneMask() {
    mask2Img->gameObject().setActive(false);
    if (nowAlpha == 0) return gameObject().setActive(false);

    // Steps up and down don't cancel exactly in floating point, so half a step decides.
    const double firstStep = initGrap.a;
    const bool stepsRemain = !maskArgList.empty() && nowAlpha > firstStep + everyAddAlpha / 2;
    // With the same numbers, 0.9 goes to 0.7 and 0.7 to 0.5. From 0.5, or with no request left, it
    // goes to 0.
    fadeTo(stepsRemain ? std::max(nowAlpha - everyAddAlpha, firstStep) : 0).onComplete({this, &UIMask::finishStepDown});
    if (!stepsRemain) return;

    mask2Img->color = nowColor;
    canvas2->setSortingLayer(topScreen().UILayer);
    canvas2->sortingOrder = topScreen().UILayerSorting - 1;
    // nowAlpha is the lowered value by now: from 0.9 to 0.7 the mask moves at once, from 0.7 to
    // 0.5 it waits for finishStepDown.
    if (nowAlpha > firstStep + everyAddAlpha / 2) placeBehindTop();
}

void UIMask::finishStepDown() {
    if (!maskArgList.empty()) {
        mask2Img->gameObject().setActive(false);
        maskImg->color = nowColor;
        colora1 = nowColor.a;
        placeBehindTop();
    }
    gameObject().setActive(!maskArgList.empty() && nowAlpha != 0);
}

Tween UIMask::fadeTo(double alpha) {
    nowAlpha = alpha;
    colora1 = static_cast<float>(alpha);
    nowColor = initColor.withAlpha(colora1);
    // An unfinished fade would go on writing the same colour.
    fade_.kill();
    return fade_ = tweenColor(maskImg, nowColor, time).unscaled();
}

void UIMask::setDark(bool on) {
    const float seeThrough = ConfigOther::i().rougeTransparentColor;
    maskImg->setAlpha(on ? colora1 : seeThrough);
    mask2Img->setAlpha(on ? colora2 : seeThrough);
}

UIBase& UIMask::topScreen() const {
    return *maskArgList.back()->maskParent->get<UIBase>();
}

void UIMask::placeNextToTop() {
    const GameObject& screen = topScreen().gameObject();
    gameObject().setParent(screen.parent());
    // Taking the mask out from before the screen moves the screen up by one.
    const int index = screen.siblingIndex();
    // With the mask at 1 and the screen at 4 under one parent this gives 3, and the screen ends at
    // 4, right after the mask.
    gameObject().setSiblingIndex(gameObject().siblingIndex() < index ? index - 1 : index);
}

void UIMask::placeBehindTop() {
    placeNextToTop();
    gameObject().setAsFirstSibling();
    canvas->setSortingLayer(topScreen().UILayer);
}

}  // namespace game
