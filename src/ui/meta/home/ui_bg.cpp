/*
 * Places the screen behind its siblings, clears the page-moving flag, and builds the pager only at
 * the end of the frame.
 */
#include "ui/meta/home/ui_bg.h"

#include "core/static_data.h"
#include "ui/framework/bg_scroll.h"

namespace game {

void UIBg::fields(Fields& f) {
    UIBase::fields(f);
    f("scroll", scroll);
}

bool UIBg::OnShow(const ShowArg&) {
    StaticData::Instance().nowisMovePage = false;
    gameObject().setAsFirstSibling();
    startRoutine(initScroll());
    return true;
}

Task<> UIBg::initScroll() {
    co_await endOfFrame();
    scroll->initScroll();
}

}  // namespace game
