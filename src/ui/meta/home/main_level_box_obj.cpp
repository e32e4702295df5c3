/*
 * Finds the first chest milestone that has not been opened, draws it and pays it out. Enabling the
 * component runs init, which picks the row and hands it to showBoxImg; that wires the button to
 * the preview or to open. While a chest opens, the scene's input is off; claim then turns it on,
 * saves the milestone and runs init again, so the next chest takes its place.
 */
#include "ui/meta/home/main_level_box_obj.h"

#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "config/whole_chapter.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "data/db.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/common_screens.h"
#include "ui/widgets/pooled_children.h"
#include "util/engine_anima_tool.h"

namespace game {
namespace {

constexpr const char* kWaitingClip = "mainBoxIdle";
constexpr const char* kReadyClip = "mainbox";
constexpr const char* kOpeningClip = "mainboxopen";

// A chapter, and a round within it.
using Milestone = std::pair<int, int>;

// Pairs compare by chapter first and by round only within the same chapter, so {2, 20} comes
// before {3, 1}.
Milestone milestoneOf(const MainBoxConfig& box) {
    return {box.ChapterId, box.Day};
}

// Scans the whole table, so the order of its rows does not matter. With "2_10" saved and rows
// (2,10), (3,5), (2,20), the first is skipped, the second is taken, and the third replaces it as
// the smaller. The result is an empty row when nothing lies beyond the saved milestone.
Row<MainBoxConfig> nextChapterChest() {
    const auto saved = split(DB::User().OpenMainBoxLv(), '_');
    const Milestone opened{parseInt(saved.at(0)), parseInt(saved.at(1))};
    Row<MainBoxConfig> next;
    for (const auto& [id, box] : GetConfig<MainBoxConfigTable>()->Rows) {
        if (milestoneOf(*box) > opened && (!next || milestoneOf(*box) < milestoneOf(*next))) next = box;
    }
    return next;
}

}  // namespace

void mainLevelBoxObj::fields(Fields& f) {
    f("dialog", dialog);
    f("dialogLayout", dialogLayout);
    f("dialogCreateObj", dialogCreateObj);
    f("boxAnima", boxAnima);
    f("boxBtn", boxBtn);
    f("tip", tip);
    f("levelFont", levelFont);
    f("smallLevelFont", smallLevelFont);
}

void mainLevelBoxObj::init() {
    // init runs on every enable and after every claim; removing the handler first keeps it
    // registered once.
    GEM().RemoveEvent(GameEventEnum::UIMainPlayBtnChangeMode, this, &mainLevelBoxObj::isShowObj);
    GEM().AddEvent(GameEventEnum::UIMainPlayBtnChangeMode, this, &mainLevelBoxObj::isShowObj);
    dialog->setActive(false);
    showBoxImg(nextChapterChest());
}

void mainLevelBoxObj::showBoxImg(const Row<MainBoxConfig>& chapterBoxes) {
    if (!chapterBoxes) {
        gameObject().setActive(false);
        boxAnima->Play(kWaitingClip);
        return;
    }
    showGoal(*chapterBoxes);

    // A best of chapter 3, round 4 reaches a chest at (2, 20), but not one at (3, 5).
    const bool reached = milestoneOf(*chapterBoxes) <= Milestone{DB::User().MaxLv(), DB::User().MaxSmallLv()};
    boxAnima->Play(reached ? kReadyClip : kWaitingClip);
    tip->setActive(reached);
    boxBtn->onClick.set(this, [=, this] { reached ? open(chapterBoxes) : showDialog(chapterBoxes->Items); });
}

void mainLevelBoxObj::showGoal(const MainBoxConfig& box) {
    smallLevelFont->gameObject().setActive(!isWholeChapter(box.Day));
    if (isWholeChapter(box.Day)) return bindKey(levelFont, "chapterbox_text_pass", {{"0", box.ChapterId}});
    bindKey(levelFont, "关卡", {{"lv", box.ChapterId}});
    bindKey(smallLevelFont, "撑过", {{"time", box.Day}});
}

void mainLevelBoxObj::open(const Row<MainBoxConfig>& box) {
    holdsInput_ = true;
    EventSystem::current()->setEnabled(false);
    // The claim hangs on the opening clip, not on the tap, so nothing is saved or granted if the
    // clip is cut short. The closure keeps its own row.
    boxAnima->addNoFrameAct(kOpeningClip, {this, [this, box] { claim(*box); }});
    boxAnima->Play(kOpeningClip);
}

void mainLevelBoxObj::releaseInput() {
    const Handle<EventSystem> events = EventSystem::current();
    // Clearing the flag in the same step makes a second call harmless, and a chest that never
    // switched input off will not switch it on.
    if (std::exchange(holdsInput_, false) && events) events->setEnabled(true);
}

void mainLevelBoxObj::claim(const MainBoxConfig& box) {
    releaseInput();
    ThinkSend::LevelBox_Reward(box.Id);
    // This is the form that nextChapterChest splits: chapter 3, round 5 is saved as "3_5". It must
    // be written before init below, or the same chest would be offered again.
    DB::User().setOpenMainBoxLv(fmt::format("{}_{}", box.ChapterId, box.Day));
    grantAndShow(box.Items.data(), "LevelBox");
    init();
}

void mainLevelBoxObj::showDialog(const ReduceList& award) {
    freePooledChildren(dialogLayout);
    dialog->setActive(true);
    dialog->setPosition(gameObject().position());
    for (const reduceArg& reward : award) addAwardIcon(dialogCreateObj, dialogLayout, reward);
}

void mainLevelBoxObj::update() {
    if (input().pointerHeld()) dialog->setActive(false);
}

void mainLevelBoxObj::isShowObj(GamePlayMethod mode) {
    gameObject().setActive(mode == GamePlayMethod::Round);
}

}  // namespace game
