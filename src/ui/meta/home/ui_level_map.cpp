/*
 * Rebuilds the chapter pager on each opening and draws the name, the button or the reason for its
 * absence for the chapter in view. UILevelMapMoveEnd feeds show with that chapter, and a tap on
 * the button leads to select, which stores the choice, announces it and closes the map.
 */
#include "ui/meta/home/ui_level_map.h"

#include "config/battle_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/meta/home/level_map_scroll.h"

namespace game {

void UILevelMap::fields(Fields& f) {
    UIBase::fields(f);
    f("scroll", scroll);
    f("nameText", nameText);
    f("selectBtn", selectBtn);
    f("btnHideShowText", btnHideShowText);
}

bool UILevelMap::OnShow(const ShowArg&) {
    startRoutine(initScroll());
    GEM().RemoveEvent(GameEventEnum::UILevelMapMoveEnd, this, &UILevelMap::show);
    GEM().AddEvent(GameEventEnum::UILevelMapMoveEnd, this, &UILevelMap::show);
    return true;
}

void UILevelMap::onDisable() {
    GEM().RemoveEvent(GameEventEnum::UILevelMapMoveEnd, this, &UILevelMap::show);
}

Task<> UILevelMap::initScroll() {
    co_await endOfFrame();
    // Shown again while open or closing, the map still has its chapters.
    scroll->Clear();
    scroll->initScroll();
}

void UILevelMap::show(const Row<NChapterConfig>& config) {
    // The button starts out cleared and hidden; only a chapter that is unlocked and not yet
    // selected brings it back.
    selectBtn->onClick.clear();
    selectBtn->gameObject().setActive(false);
    if (!config) return btnHideShowText->gameObject().setActive(false);
    bindKey(nameText, config->Name, {{"n", std::to_string(config->Id)}});

    if (config->Id > DB::User().MaxLv()) {
        // Names the chapter before this one: chapter 7 asks for 6 to be passed.
        bindKey(btnHideShowText, "通过多少关解锁", {{"n", std::to_string(config->Id - 1)}});
    } else if (config->Id == DB::User().UseLv()) {
        bindKey(btnHideShowText, "已选择");
    } else {
        selectBtn->gameObject().setActive(true);
        selectBtn->onClick.add(this, [this, config] { select(config); });
        return;
    }
    btnHideShowText->gameObject().setActive(true);
}

void UILevelMap::select(const Row<NChapterConfig>& config) {
    // addLv takes a difference, not an id: going from chapter 3 to 5 passes 2, and going back
    // passes -2.
    DB::User().addLv(config->Id - DB::User().UseLv(), false);
    GEM().OnEvent(GameEventEnum::UIMainUseLv);
    // Must follow UIMainUseLv, whose handler on the home page draws the texts for rounds; in
    // endless mode this event then replaces them.
    GEM().OnEvent(GameEventEnum::UIMainPlayBtnChangeMode, StaticData::Instance().currenPlayMethod);
    show(config);
    HideSelf();
}

}  // namespace game
