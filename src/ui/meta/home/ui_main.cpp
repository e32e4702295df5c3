/*
 * Draws the home page's chapter and record texts and starts what an arrival at home sets off: the
 * map button, the unlock test and the pop-up queue. The texts follow two events. UIMainUseLv
 * redraws them for rounds, and UIMainPlayBtnChangeMode redraws them for the mode it carries.
 */
#include "ui/meta/home/ui_main.h"

#include "boot/ui_manager.h"
#include "config/conditions.h"
#include "config/whole_chapter.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "services/aw_sdk.h"
#include "services/think_send.h"
#include "ui/meta/home/level_map_scroll_obj.h"

namespace game {

void UIMain::fields(Fields& f) {
    UIBase::fields(f);
    f("mapBtn", mapBtn);
    f("levelFont", levelFont);
    f("highSmallFont", highSmallFont);
    f("needMovePageInit", needMovePageInit);
}

bool UIMain::OnShow(const ShowArg&) {
    if (!needMovePageInit) movePageInit();
    reSetUseLv();
    GEM().AddEvent(GameEventEnum::UIMainUseLv, this, &UIMain::reSetUseLv);
    GEM().AddEvent(GameEventEnum::UIMainPlayBtnChangeMode, this, &UIMain::changeMode);
    awSdk::Instance().enterMainGame();
    mapBtn->initAddClickCallBack(GamePlayMethod::Round, [](GamePlayMethod mode) {
        // The card passes on the mode at the time of the tap, so in endless mode a tap opens
        // nothing.
        if (mode == GamePlayMethod::Round) UIManager::Instance().ShowUI("UI/UILevelMap/UILevelMap.prefab");
    });

    // Not the present mode's best chapter: endless chapters have high ids, and would unlock everything.
    const unLockArgs progress{.type = "LevelOpen", .sendNum = DB::User().getModeMaxLv(GamePlayMethod::Round)};
    GEM().OnEvent(GameEventEnum::UnLockEvent, progress);
    StaticData& hub = StaticData::Instance();
    hub.startPop({&hub, &StaticData::mainOpenAct});
    return true;
}

void UIMain::movePageInit() {
    StaticData::Instance().nowisMovePage = true;
}

void UIMain::movePageEnd() {
    UIBase::movePageEnd();
    ThinkSend::Home_Button_Click("Home");
}

void UIMain::reSetUseLv() {
    UserDB& user = DB::User();
    bindKey(levelFont, "关卡", {{"lv", user.UseLv()}});
    // The best round is shown only for the furthest chapter while it is unfinished. With a best of
    // chapter 4, round 12, selecting 4 shows 12, unless that round counts as the whole chapter;
    // selecting 3 shows the text for a passed chapter.
    if (user.UseLv() >= user.MaxLv() && !isWholeChapter(user.MaxSmallLv())) {
        showBestRound();
    } else {
        bindKey(highSmallFont, "Main_chapter_pass");
    }
}

void UIMain::changeMode(GamePlayMethod mode) {
    if (mode == GamePlayMethod::Round) reSetUseLv();
    if (mode != GamePlayMethod::EndLessDungen) return;
    // Endless chapters are counted from their lowest id: if that is 1001, chapter 1003 is shown as
    // 3.
    bindKey(levelFont, "无尽模式", {{"lv", DB::User().UseLv() - DB::User().LevelMinId() + 1}});
    showBestRound();
}

void UIMain::showBestRound() {
    bindKey(highSmallFont, "最高记录", {{"smallLv", DB::User().MaxSmallLv()}});
}

}  // namespace game
