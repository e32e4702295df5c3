/*
 * Shows a level and its progress on a slider, and raises the level once the points cover its cost.
 * The base class does the drawing and climbing, and asks the subclasses for the material, the
 * level and the table behind them. The resource counter set up in awake reports amounts to
 * UpdateRes, which draws the bar first and then tries a climb. The season pass also waits for its
 * table, and may put the climb off after a battle.
 */
#include "ui/widgets/level_bar.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/ids.h"
#include "config/reward_tables.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "ui/widgets/res_obj.h"

namespace game {
namespace {

constexpr float kFillSeconds = 0.3f;
// Up to here the player has not been in a battle, so no points are waiting to fly in.
constexpr int kStartUpSceneChanges = 2;

float share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

void LevelBar::fields(Fields& f) {
    f("obj", obj);
    f("prog", prog);
    f("lvText", lvText);
    f("tipsBtn", tipsBtn);
    f("maxProgText", maxProgText);
}

void LevelBar::awake() {
    obj->materialId = {material()};
    obj->updateAct = {this, [this](Decimal amount) { UpdateRes(amount.toInt()); }};
    obj->setUp();
}

void LevelBar::setProg(int needExp, int hasExp, int lv) {
    lvText->setText(std::to_string(shownLevel(lv == kCurrentLevel ? level() : lv)));
    prog->setValue(share(hasExp, needExp));
}

int LevelBar::storedExp() const {
    return DB::Mat().getMat(material())->count.toInt();
}

// Climbs one level at most and tells whether it did. At the last level there is no next row, so
// the points stay unspent.
bool LevelBar::climbIfDue(int exp) {
    // The counter's copy can run ahead of the holding, when it is reloaded while icons are still in the air.
    const int cost = need(level());
    if (exp < cost || storedExp() < cost || !hasLevel(level() + 1)) return false;
    // The cost was read before this line because need(level()) gives the next level's cost from
    // here on.
    setLevel(level() + 1);
    CommonTools::reduce({reduceArg::material(material(), -cost)}, true);
    return true;
}

// Replays a gain that is already stored, walking back to the level where it began. At level 5 with
// 30 points after a gain of 100, where level 4 needs 80, the start is 30 - 100 = -70, then -70 +
// 80 = 10 at level 4. The bar starts at 10/80, fills up, restarts empty at level 5 and stops at 30
// points.
void LevelBar::simulatorRoll(int addExp) {
    int from = level();
    int expBefore = storedExp() - addExp;
    while (expBefore < 0 && hasLevel(from - 1)) expBefore += need(--from);
    setProg(need(from), expBefore, from);

    const Tween roll = sequence(this);
    for (int reached = from + 1; reached <= level(); ++reached) {
        // A need of 1 with 0 points just empties the bar under the new level number; the real need
        // comes in with the last tween.
        roll.append(tweenSlider(prog, 1, kFillSeconds).onComplete([this, reached] { setProg(1, 0, reached); }));
    }
    roll.append(tweenSlider(prog, share(storedExp(), need(level())), kFillSeconds));
}

// -- The player's level

int playerLvObj::material() const {
    return MaterialId::PlayerExp;
}
int playerLvObj::level() const {
    return DB::User().PlayerLv();
}
void playerLvObj::setLevel(int level) {
    DB::User().setPlayerLv(level);
}
bool playerLvObj::hasLevel(int level) const {
    return GetConfig<PlayerExpConfigTable>()->Rows.contains(level);
}
int playerLvObj::need(int level) const {
    return GetConfig<PlayerExpConfigTable>()->GetRowData(level)->Exp;
}

void playerLvObj::UpdateRes(int exp) {
    // The bar is drawn for the level before the climb. The event after a climb tells listeners
    // that the level and the holding have changed.
    setProg(need(level()), exp);
    if (climbIfDue(exp)) GEM().OnEvent(GameEventEnum::UIFundReRresh);
}

// -- The chests' level

int boxLvObj::material() const {
    return MaterialId::CardBoxExp;
}
int boxLvObj::level() const {
    return DB::User().CardBoxLv();
}
void boxLvObj::setLevel(int level) {
    DB::User().setCardBoxLv(level);
}
bool boxLvObj::hasLevel(int level) const {
    return GetConfig<StoreDrawCardLvConfigTable>()->Rows.contains(level);
}
int boxLvObj::need(int level) const {
    return GetConfig<StoreDrawCardLvConfigTable>()->GetRowData(level)->Exp;
}

void boxLvObj::awake() {
    LevelBar::awake();
    if (tipsBtn) tipsBtn->onClick.add([] { UIManager::Instance().ShowUI("UI/UICardBoxLvDes/UICardBoxLvDes"); });
}

void boxLvObj::UpdateRes(int exp) {
    setProg(need(level()), exp);
    maxProgText->setText(fmt::format("/{}", need(level())));
    climbIfDue(exp);
}

// -- The season pass's level

passLvObj::passLvObj() : materialId(MaterialId::PassPoints) {}

int passLvObj::level() const {
    return DB::Pass().LockListIndex();
}
void passLvObj::setLevel(int level) {
    DB::Pass().setLockListIndex(level);
}
bool passLvObj::hasLevel(int level) const {
    return GetConfig<PassRewardConfigTable>()->Rows.contains(level);
}

int passLvObj::need(int level) const {
    // The price is the first entry of UnLockRes, so that list must not be empty. The sign is
    // dropped: -50 and 50 both mean 50 points.
    return GetConfig<PassRewardConfigTable>()->GetRowData(level)->UnLockRes.data().at(0).count.abs().toInt();
}

void passLvObj::fields(Fields& f) {
    LevelBar::fields(f);
    f("materialId", materialId);
}

void passLvObj::awake() {
    LevelBar::awake();
    // Removing the listener before adding it leaves a single registration even if awake runs
    // again.
    GEM().RemoveEvent(GameEventEnum::UIPassRresh, this, &passLvObj::refresh);
    GEM().AddEvent(GameEventEnum::UIPassRresh, this, &passLvObj::refresh);
}

bool passLvObj::seasonIsReady() const {
    // The table is tested first because hasLevel reads through it.
    return GetConfig<PassRewardConfigTable>() && hasLevel(level());
}

void passLvObj::UpdateRes(int exp) {
    // A newer amount replaces one that is still waiting for the season.
    updateResIE.stop();
    if (!seasonIsReady()) {
        updateResIE = Routine(updateOnceReady(exp), this);
        return;
    }
    draw(exp);
    // After a battle the level-up waits for the points to be seen flying in.
    const StaticData& hub = StaticData::Instance();
    // With canPassImgFly false, a changeSceneTime of 3 ends here with the bar drawn but no climb,
    // while 2 goes on to climb.
    if (!hub.canPassImgFly && hub.changeSceneTime > kStartUpSceneChanges) return;
    if (climbIfDue(exp)) GEM().OnEvent(GameEventEnum::UIPassRresh);
}

// Looks again at the end of each frame. UpdateRes follows the successful check with no wait
// between, so it goes on to draw.
Task<> passLvObj::updateOnceReady(int exp) {
    while (!seasonIsReady()) co_await endOfFrame();
    UpdateRes(exp);
}

// Redraws from the holding and leaves climbing to UpdateRes. A climb there sends the event that
// leads here, so climbing here as well would set off further rounds of the event.
void passLvObj::refresh() {
    if (seasonIsReady()) draw(storedExp());
}

// The label shows the stored points and the slider the amount passed in, so the two can differ
// while the counter is ahead of the holding.
void passLvObj::draw(int exp) {
    maxProgText->setText(fmt::format("{0}{1}{2}", storedExp(), "/", need(level())));
    setProg(need(level()), exp);
}

}  // namespace game
