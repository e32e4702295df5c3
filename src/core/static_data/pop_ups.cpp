// The queue of forced pop-ups. Its head is the one on screen; an entry leaves when a close is reported under its name.
#include "boot/ui_manager.h"
#include "config/conditions.h"
#include "config/ids.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/ui/event_system.h"

namespace game {
namespace {

// The player's amount of this material decides which guide the home screen starts.
constexpr int kGuideMaterial = 101;

void show(const std::string& address, const ShowArg& argument = {}) {
    UIManager::Instance().ShowUI(address, argument);
}

void requestHomeGuide() {
    const guideDialogArgs request{
        .type = {"mat101"},
        .sendNum = {DB::Mat().getMat(kGuideMaterial)->count.toInt()},
        .symbol = {">="},
        .closeAct = [](const Action<>&) { GEM().OnEvent(GameEventEnum::UIMainForceUIClose, "UIGuide"); },
    };
    GEM().OnEvent(GameEventEnum::Guide, request);
}

void offerFirstPurchase() {
    show("UI/UIMain/UIFirstPay.prefab");
    DB::First().setReturnUIMainShow(true);
}

}  // namespace

void StaticData::startPop(Action<> act) {
    GEM().RemoveEvent(GameEventEnum::UIMainForceUIClose, this, &StaticData::removeOpenUI);
    GEM().AddEvent(GameEventEnum::UIMainForceUIClose, this, &StaticData::removeOpenUI);
    evt = EventSystem::current();
    act();
    if (IEPop) return;
    if (evt) evt->setEnabled(false);
    IEPop = startRoutine(OpenForceUI());
}

Task<> StaticData::OpenForceUI() {
    while (world().sceneCount() >= 2) co_await endOfFrame();
    for (bool covered = true; covered;) {
        covered = BehindLoad;
        co_await endOfFrame();
    }
    if (evt) evt->setEnabled(true);
    DoOpenUI();
    while (OpenUIAct && !OpenUIAct->empty()) co_await endOfFrame();
    finishPopRun();
}

void StaticData::finishPopRun() {
    OpenUIAct.reset();
    IEPop = {};
    GEM().RemoveEvent(GameEventEnum::UIMainForceUIClose, this, &StaticData::removeOpenUI);
}

void StaticData::endPopRun() {
    if (IEPop && evt) evt->setEnabled(true);
    IEPop.stop();
    finishPopRun();
}

// A queue that was just made waits for the routine; one that has run empty opens the new entry at once.
void StaticData::addOpenUIAct(const std::string& uiName, Action<> act, const std::string& behindUI) {
    const bool opensAtOnce = OpenUIAct && OpenUIAct->empty();
    std::vector<OpenUIActArg>& queue = OpenUIAct ? *OpenUIAct : OpenUIAct.emplace();
    const auto before = behindUI.empty() ? queue.end() : std::ranges::find(queue, behindUI, &OpenUIActArg::uiname);
    queue.insert(before == queue.end() ? before : before + 1, {uiName, std::move(act)});
    if (opensAtOnce) DoOpenUI();
}

void StaticData::DoOpenUI() {
    if (!OpenUIAct || OpenUIAct->empty()) return;
    // A copy, because a pop-up may close, and so erase its entry, while it opens.
    const Action<> open = OpenUIAct->front().act;
    open();
}

void StaticData::removeOpenUI(const std::string& uiName) {
    if (!OpenUIAct) return;
    const auto closed = std::ranges::find(*OpenUIAct, uiName, &OpenUIActArg::uiname);
    if (closed == OpenUIAct->end()) return;
    OpenUIAct->erase(closed);
    DoOpenUI();
}

void StaticData::mainOpenAct() {
    addOpenUIAct("UIPlayerLvAward", [] { show("UI/UIPlayerLvAward/UIPlayerLvAward.prefab"); });
    addOpenUIAct("UIGuide", requestHomeGuide);
    for (const int hero : DB::Hero().HeroUnlock().value_or(std::vector<int>())) {
        addOpenUIAct("UIUnLock", [hero] { show("UI/UIHero/UIUnLock.prefab", hero); });
    }
    if (!DB::First().ReturnUIMainShow()) addOpenUIAct("UIFirstPay", offerFirstPurchase);
    for (std::size_t waiting = DB::User().lockList.size(); waiting > 0; --waiting) {
        addOpenUIAct("UIUnLockFunc", [] { show("UI/UIMain/UIUnLockFunc.prefab"); });
    }
    addOpenUIAct("ResFly", {this, &StaticData::replayPassPoints});
}

// The last battle's pass points were granted long ago. Taking them back and granting them again lets them fly in.
void StaticData::replayPassPoints() {
    bool takenBack = false;
    ReduceList points;
    if (!newtaskCompleteNum.empty()) {
        gameAwardData.clear();
        gameDoubleAwardData.clear();
        ReduceList negated;
        for (const reduceArg& entry : newtaskCompleteNum) {
            if (entry.id != MaterialId::PassPoints) continue;
            points.push_back(entry);
            negated.push_back(entry.withCount(-entry.count));
        }
        takenBack = CommonTools::reduce(negated, true).isEnough;
    }
    canPassImgFly = true;
    if (takenBack) CommonTools::reduce(points, true, "", "", {}, {}, reduceType::fly);
    GEM().OnEvent(GameEventEnum::UIMainForceUIClose, "ResFly");
}

}  // namespace game
