/*
 * Draws a chapter card in two roles. As a page of the map it is given its chapter through init().
 * After initAddClickCallBack() it shows the selected chapter instead, redraws when the play mode
 * changes and reports the current mode when clicked.
 */
#include "ui/meta/home/level_map_scroll_obj.h"

#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/widgets/pooled_children.h"
#include "util/ui_gray_scale_image.h"

namespace game {

void levelMapScrollObj::fields(Fields& f) {
    f("img", img);
    f("lockImg", lockImg);
    f("newObj", newObj);
    f("lvLengthText", lvLengthText);
    f("lvDesText", lvDesText);
    f("btn", btn);
}

void levelMapScrollObj::init(const NChapterConfig& config, bool needShowDes, bool removeBtnListeners) {
    if (removeBtnListeners && btn) btn->onClick.clear();
    loadSpriteInto(img, config.MainImg);

    const int best = DB::User().MaxLv();
    // If the best chapter is 3, chapters 1 to 3 are open and 4 onwards are locked and grey.
    // Chapter 3 is marked new until its first small level is recorded.
    lockImg->setActive(best < config.Id);
    newObj->setActive(best == config.Id && DB::User().MaxSmallLv() == 0);
    img->setGrayscale(best < config.Id);
    if (!needShowDes) return;
    bindKey(lvLengthText, "levelLength", {{"n", std::to_string(config.PassDay)}});
    bindKey(lvDesText, config.Des);
}

void levelMapScrollObj::initAddClickCallBack(GamePlayMethod mode, Action<GamePlayMethod> act) {
    isinitAddClickCallBack = true;
    followMode(true);
    addClickCallBack(mode);
    // nowMode is read at the click, so a mode chosen after this call is the one reported.
    // addClickCallBack passes false to init() so that redrawing keeps this handler.
    if (btn) btn->onClick.set(this, [this, act] { act(nowMode); });
}

void levelMapScrollObj::addClickCallBack(GamePlayMethod mode) {
    nowMode = mode;
    init(*GetConfig<NChapterConfigTable>()->GetRowData(DB::User().UseLv()), false, false);
}

void levelMapScrollObj::followMode(bool follows) {
    // Removing first makes a repeated call harmless, and is all that happens when follows is
    // false.
    GEM().RemoveEvent(GameEventEnum::UIMainPlayBtnChangeMode, this, &levelMapScrollObj::addClickCallBack);
    if (follows) GEM().AddEvent(GameEventEnum::UIMainPlayBtnChangeMode, this, &levelMapScrollObj::addClickCallBack);
}

}  // namespace game
