/*
 * Takes requests from a queue, picks a guide for the first one and walks through its steps. The
 * path is serveFirst, Init, startGuide and showGuide, and then showGuide again after each finished
 * step until endGuide. The steps are stored in the user's GuideRecord, while guideEndList counts
 * how many are done, so the two together give the current step. checkGuiList is the one place that
 * takes a request off the queue, and it starts the next. Requests without a guide to play pass
 * straight through it.
 */
#include "ui/guide/ui_guide.h"

#include <algorithm>

#include "config/condition_holds.h"
#include "config/config_manager.h"
#include "config/guide_tables.h"
#include "core/animal_tools.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "util/text_tools.h"

namespace game {
namespace {

// Conditions are paired by position, and one that holds is enough.
bool triggers(const guideDialogArgs& request, const guideDialogArgs& appear) {
    // The shortest list decides: two types with one number make one pair. The symbols and numbers
    // of the table row are read with `at`, so they must reach as far as its types.
    const std::size_t pairs = std::min({request.type.size(), request.sendNum.size(), appear.type.size()});
    for (std::size_t i = 0; i < pairs; ++i) {
        // The row's type only has to contain the requested one.
        if (Tools::Contains(appear.type[i], request.type[i]) &&
            conditionHolds(request.sendNum[i], appear.symbol.at(i), appear.sendNum.at(i))) {
            return true;
        }
    }
    return false;
}

// The last row that matches counts.
std::optional<std::string> guideFor(const guideDialogArgs& request) {
    std::optional<std::string> chosen;
    for (const auto& [name, guide] : GetConfig<GuideIdConfigTable>()->Rows) {
        if (guide->Appear.data() && triggers(request, *guide->Appear.data())) chosen = name;
    }
    return chosen;
}

std::vector<int> stepsOf(const std::string& guide) {
    std::vector<int> steps;
    for (const auto& [id, step] : GetConfig<GuideConfigTable>()->Rows) {
        // Steps are played in the order in which the table's rows are walked.
        if (step->GuideName == guide) steps.push_back(id);
    }
    return steps;
}

}  // namespace

void UIGuide::fields(Fields& f) {
    UIBase::fields(f);
    f("maskLayer", maskLayer);
    f("clickRect", clickRect);
    f("digHoleRect", digHoleRect);
    f("grepMat", grepMat);
    f("currMat", currMat);
    f("dialogBg", dialogBg);
    f("dialogText", dialogText);
    f("dialogRandom", dialogRandom);
    f("dialogRandomText", dialogRandomText);
    f("dialogRandomFinger", dialogRandomFinger);
    f("dialogRandomFingerAnimal", dialogRandomFingerAnimal);
    f("Animal", Animal);
    f("AnimalStand", AnimalStand);
    f("AnimaInSidePos", AnimaInSidePos);
    f("AnimaOutSidePos", AnimaOutSidePos);
    f("catName", catName);
    f("skipBtn", skipBtn);
}

void UIGuide::awake() {
    UIBase::awake();
    // Listened for from awake, so a request is heard while the overlay is hidden.
    GEM().AddEvent(GameEventEnum::Guide, this, &UIGuide::OnGuideCallBack);
    GEM().AddEvent(GameEventEnum::AddNowGuideCloseAct, this, &UIGuide::addNowGuideCloseAct);
    GEM().AddEvent(GameEventEnum::CheckGuide, this, &UIGuide::checkGuide);
}

bool UIGuide::receive(std::string_view message, const std::string&) {
    if (message != "skip") return false;
    skip();
    return true;
}

bool UIGuide::OnShow(const ShowArg&) {
    gameObject().setActive(isJoinOpen);
    return true;
}

// -- The queue

guideDialogArgs* UIGuide::firstRequest() {
    // Also null when the first entry holds something other than a guideDialogArgs.
    return guiList.empty() ? nullptr : std::any_cast<guideDialogArgs>(&guiList.front());
}

void UIGuide::OnGuideCallBack(const std::any& data) {
    if (data.has_value()) guiList.push_back(data);
    // More than one entry means that an earlier request is still ahead, and checkGuiList will get
    // to this one. An empty call queues nothing, but can still start a lone request.
    if (guiList.size() == 1 && StaticData::Instance().nowisMovePage) checkGuide();
}

void UIGuide::checkGuide() {
    if (StaticData::Instance().isWaitAllAnima || !firstRequest()) return;
    gameObject().setActive(false);
    serveFirst();
}

void UIGuide::serveFirst() {
    guideEndList.clear();
    // A copy, because serving it may drop it.
    Init(guideDialogArgs(*firstRequest()));
}

void UIGuide::addNowGuideCloseAct(const Action<Action<>>& act) {
    if (guiList.empty()) return act(nullptr);
    if (auto* last = std::any_cast<guideDialogArgs>(&guiList.back())) last->closeAct = act;
}

void UIGuide::checkGuiList() {
    for (std::size_t side = 0; side < AnimalStand.size(); ++side) clearStand(side);
    // Copied out, because dropping the request destroys its hook.
    const Action<Action<>> closeAct = firstRequest() ? firstRequest()->closeAct : nullptr;
    if (!guiList.empty()) guiList.pop_front();

    // If the next request has no guide to play either, Init comes back here, so the queue is
    // worked through until one plays or it is empty.
    if (firstRequest()) return serveFirst();
    if (!guiList.empty()) return;
    gameObject().setActive(false);
    closeAct(Action<>([] {}));
    if (!waitTimeOneIndex.empty()) TimeThread::Instance().RemoveWaitTime(waitTimeOneIndex);
}

// -- A guide's life

void UIGuide::Init(const guideDialogArgs& request) {
    skipBtn->gameObject().setActive(false);
    needTimeScale = request.timeScale;
    const std::optional<std::string> name = guideFor(request);
    // A request that matches no guide is dropped, and the next gets its turn.
    if (!name) return checkGuiList();
    if (std::ranges::count(DB::User().GuideId(), *name) == 0) return startGuide(*name);

    // A guide that was interrupted is ended, not played again.
    guideArgs& record = DB::User().GuideRecord();
    // The stored steps are emptied in either case, because the exchange is evaluated first.
    const bool wasInterrupted = !std::exchange(record.guideList, {}).empty() && record.guideName == *name;
    // With no steps stored and none counted, showGuide goes straight to endGuide, so the close
    // hook still runs.
    if (wasInterrupted) return showGuide();
    checkGuiList();
}

void UIGuide::startGuide(const std::string& name) {
    sendCharactersOut();
    dialogText->setText("");
    dialogRandomText->setText("");

    UserDB& user = DB::User();
    // Must be stored before showGuide, which reads its steps from the record. The name is listed
    // as played already at the start, and that is how Init can tell an interrupted guide from a
    // new one.
    user.setGuideRecord({.guideName = name, .guideList = stepsOf(name)});
    user.GuideId().push_back(name);
    user.SaveGuideId();
    showGuide();

    const ReduceList& award = GetConfig<GuideIdConfigTable>()->GetRowData(name)->Award;
    if (!award.empty()) CommonTools::reduce(award, true);
}

void UIGuide::showGuide() {
    if (!waitTimeOneIndex.empty()) TimeThread::Instance().AddWaitTime(waitTimeOneIndex);
    disableOwnButton();
    gameObject().setActive(true);
    isJoinOpen = true;
    if (!hasStepsLeft()) return endGuide();
    present(currentStep());
}

bool UIGuide::hasStepsLeft() const {
    // With three steps and two finished, the current step is the one at index 2. After the third
    // this is false, and currentStep must not be called.
    return guideEndList.size() < DB::User().GuideRecord().guideList.size();
}

UIGuide::Step UIGuide::currentStep() const {
    return GetConfig<GuideConfigTable>()->GetRowData(DB::User().GuideRecord().guideList.at(guideEndList.size()));
}

// The request stays first in the queue until its hook calls back; the home's hook never does.
void UIGuide::endGuide() {
    const Action<Action<>> closeAct = firstRequest() ? firstRequest()->closeAct : nullptr;
    // Undoes the time scale that present set for the steps.
    Time::setScale(1);
    // Emptied and saved, so that this guide does not look interrupted the next time.
    DB::User().GuideRecord().guideList.clear();
    DB::User().SaveGuideRecord();
    gameObject().setActive(false);
    // Without a hook there is nothing to wait for. With one, the overlay stays hidden until the
    // hook calls back, and only then does the queue move on.
    if (!closeAct) return checkGuiList();
    closeAct(Action<>(this, [this] {
        gameObject().setActive(true);
        checkGuiList();
    }));
}

void UIGuide::skip() {
    // The next guide may begin with another kind of step.
    removeTouch();
    // The skip may come in the middle of a drag, and the next drag step would then add no
    // listeners.
    isEnd = true;
    guideEndList.clear();
    // Both lists are empty now, so showGuide finds no step left and ends the guide in the usual
    // way, hook included.
    DB::User().GuideRecord().guideList.clear();
    showGuide();
}

void UIGuide::disableOwnButton() {
    if (const auto button = gameObject().get<Button>()) button->setEnabled(false);
}

}  // namespace game
