/*
 * Runs the battle screen from showing to hiding. OnShow prepares the counters and buttons,
 * subscribes to the game's events and resets the display; from then on most changes arrive through
 * those events. update does the rest each frame while the game has control: it retries a held
 * level-up and runs the idle hints.
 */
#include "battle/game_controller.h"
#include "config/battle_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "ui/battle/game_guide.h"
#include "ui/battle/ui_game.h"
#include "ui/battle/ui_guide_sprite.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/res_obj2.h"

namespace game {
namespace {

template <GameEventEnum Event, class Method>
void setListening(bool on, UIGame* hud, Method handler) {
    // The removal happens in both cases, so showing the screen twice leaves one subscription per
    // event instead of handling each event twice.
    GEM().RemoveEvent(Event, hud, handler);
    if (on) GEM().AddEvent(Event, hud, handler);
}

}  // namespace

void UIGame::fields(Fields& f) {
    UIBase::fields(f);
    f("allParent", allParent);
    f("topObj", topObj);
    f("lvText", lvText);
    f("coin", coin);
    f("power", power);
    f("hpObj", hpObj);
    f("hitObj", hitObj);
    f("hpText", hpText);
    f("progressImg", progressImg);
    f("maxProgress", maxProgress);
    f("buyBtn", buyBtn);
    f("fastBtn", fastBtn);
    f("fightBtn", fightBtn);
    f("settingBtn", settingBtn);
    f("needPowerText", needPowerText);
    f("timeScaleText", timeScaleText);
    f("grayMat", grayMat);
    f("ArrowObj", ArrowObj);
    f("rectParent", rectParent);
    f("expProgress", expProgress);
    f("progressParent", progressParent);
    f("progress", progress);
    f("textTime", textTime);
    f("roundTopParent", roundTopParent);
    f("flyEndTran", flyEndTran);
    f("darkObj", darkObj);
    f("fingerObj", fingerObj);
    f("_gameGuide", _gameGuide);
    f("spriteObj", spriteObj);
}

bool UIGame::OnShow(const ShowArg& obj) {
    // Without a chapter row in the argument, the full hit points are left as they are.
    if (const auto* chapter = obj.as<Row<NChapterConfig>>()) setFullHp((*chapter)->Hp);
    // This must precede resetData, whose refreshFastBtn stops the animator that is fetched here.
    wireButtons();
    power->init();
    coin->init();
    // The coin counter is set to 0 for its first id, whatever the call above has put there.
    coin->init(coin->useId.at(0), 0);
    listen(true);
    reSet();
    resetData();
    // The power is filled in later, because the routine waits for the other scenes to go.
    startRoutine(showPowerOnceLoaded());
    return true;
}

void UIGame::OnHide() {
    listen(false);
    UIBase::OnHide();
}

void UIGame::update() {
    if (!StaticData::Instance().GameControl) return;
    // The hold ends when the open choice closes, which need not send a gain, so it is asked again
    // each frame.
    if (levelUpHeld_) offerLevelUp();
    runIdleHints();
}

// One list serves both directions, so what OnShow subscribes OnHide removes; a new event needs
// just one line here.
void UIGame::listen(bool on) {
    using enum GameEventEnum;
    setListening<UIGameClose>(on, this, &UIGame::close);
    setListening<UiGameTotalHp>(on, this, &UIGame::updateHpNum);
    setListening<UiGameHpPercent>(on, this, &UIGame::updateHpPercent);
    setListening<UiGameMaxHp>(on, this, &UIGame::updateMaxHp);
    setListening<gamePowerFly>(on, this, &UIGame::playPowerFlyAni);
    setListening<GameGuideNew>(on, this, &UIGame::showGuideStep);
    setListening<GameGuideShowControll>(on, this, &UIGame::updateDarkObj);
    setListening<UIGameReFresh>(on, this, &UIGame::reSet);
    setListening<UiTopGameProgress>(on, this, &UIGame::updateProgress);
    setListening<UiTopGameProgressObj>(on, this, &UIGame::createTipObj);
    setListening<levelExperienceNext>(on, this, &UIGame::toNextLevelExp);
    setListening<LevelExperience>(on, this, &UIGame::updateExpProgress);
    setListening<GameTopTimeRefresh>(on, this, &UIGame::updateTimeText);
    setListening<GameRougeTip>(on, this, &UIGame::showRougeTip);
    setListening<GameRoundAwardTip>(on, this, &UIGame::showRoundAwardTip);
    setListening<GameUpdatePowerBtn>(on, this, &UIGame::updatePowerBtn);
    setListening<GameRefreshFastBtn>(on, this, &UIGame::refreshFastBtn);
    setListening<GameRefreshRoundWaringObj>(on, this, &UIGame::RefreshRoundTop);
    setListening<GameNoClickArrowTip>(on, this, &UIGame::showArrowTip);
}

// Besides opening the screen, this answers UIGameReFresh, so it must stand being run again in the
// middle of its life.
void UIGame::reSet() {
    updatePowerBtn();
    // The level is numbered from the lowest id: with ids starting at 1001, level 1005 is shown as
    // 5.
    bindKey(lvText, "关卡", {{"lv", DB::User().UseLv() - DB::User().LevelMinId() + 1}});
    resetExperience();
    resetProgress();
}

void UIGame::resetData() {
    // The engine's scale, its stored copy and the label's number go back to 1 together; otherwise
    // the next speed click would disagree with the label.
    Time::setScale(1);
    StaticData::Instance().gameTimeScale = 1;
    showTimeText = 1;
    isFirst = true;
    darkObj->setActive(false);
    // This comes after showTimeText is set, since it writes that number into the label.
    refreshFastBtn();
}

Task<> UIGame::showPowerOnceLoaded() {
    while (world().sceneCount() > 1) co_await endOfFrame();
    // The power is read only after the wait, so the counter gets the value of that moment.
    power->init(power->useId.at(0), battle().power());
    GEM().OnEvent(GameEventEnum::UILevelProgChange);
}

}  // namespace game
