// The battle currency, and how heroes and boxes come onto the board and merge.
#include <algorithm>

#include "battle/battle_rules.h"
#include "battle/bg.h"
#include "battle/game_controller.h"
#include "battle/grid_obj.h"
#include "battle/hero_obj.h"
#include "battle/saver.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/my_animation.h"
#include "core/static_data.h"
#include "core/tweens/move_tweens.h"
#include "data/db.h"
#include "util/random_tools.h"

namespace game {
namespace {

// The lineup without its empty places, which are stored as 0.
std::vector<int> lineup() {
    std::vector<int> ids = DB::Hero().FightHero.Get();
    std::erase(ids, 0);
    return ids;
}

// The battle screen shows its hint only after a while without any of these.
void restartIdleHint() {
    GEM().OnEvent(GameEventEnum::GameNoClickArrowTip, true);
}

void recordSlot(Vec2i slot, int id, int grade) {
    Saver::addHeroData(Saver::keyOf(slot.x, slot.y), {slot.x, slot.y, id, grade});
}

}  // namespace

// ---- Power

void GameController::setPower(int value) {
    m_power = value;
    GEM().OnEvent(GameEventEnum::GameUpdatePowerBtn);
}

void GameController::changePower(int count, bool needUpdate) {
    setPower(m_power + count);
    // Counts income alone. A purchase lowers m_power but leaves this sum as it was.
    if (count > 0) StaticData::Instance().tempCountPowerAdd += count;
    if (needUpdate) GEM().OnEvent(GameEventEnum::GameResUpdate, kPowerMaterialId, Decimal(count));
}

void GameController::powerFly(int count, Vec3 worldPosition) {
    // The power is the player's at once, before anything flies. GameResFly reports the amount, so
    // the usual update is left out.
    changePower(count, false);
    GEM().OnEvent(GameEventEnum::GameResFly, kPowerMaterialId, Decimal(count), toUiPoint(worldPosition));
}

int GameController::getCurrenPower() const {
    const auto prices = GetConfig<PlayHeroCostTable>();
    // Past the end of the table the price stays at the last row: with 20 rows, a buyHeroTime of 25
    // still reads row 20.
    return prices->GetRowData(std::min(buyHeroTime, prices->GetRowCount()))->Experience;
}

// ---- Buying

void GameController::createHero(bool showGuide) {
    const StaticData& hub = StaticData::Instance();
    // Read before buyHeroTime goes up, or the player would pay the price of the next hero.
    const int price = getCurrenPower();
    if (m_power < price) return showTip("Tips_InsufficientPotions");
    // Boxes take up room too and are in the same list. Pieces join it in landPiece, so the count
    // can lag behind those still loading; kNoSlot below ends the purchase as well, before anything
    // is paid.
    if (std::ssize(hero) >= hub.row * hub.column) return showTip("Tips_FullGrid");
    const Vec2i slot = getCancreatePos();
    if (slot == kNoSlot) return;

    buyHeroTime = std::min(buyHeroTime + 1, GetConfig<PlayHeroCostTable>()->GetRowCount());
    DB::Task().addTaskSign(taskType::mergeNum, 1);
    changePower(-price, true);
    playSound("Sound/Sound_Coins.mp3");

    const int id = getGuideHeroId();
    // A bonus of 2 for this hero makes it start at grade 3.
    placeHero(slot, id, 1 + initHeroMergeAdd.valueOr(id), showGuide);
    playSound("Sound/createHero.mp3");
}

// The tutorial hands out its heroes in a fixed order, each id once. When the list is used up, the
// usual draw takes over.
int GameController::getGuideHeroId() {
    if (!isGuideIng || guideHeroIdList.empty()) return getCanCreateId();
    const int id = guideHeroIdList.front();
    guideHeroIdList.erase(guideHeroIdList.begin());
    return id;
}

int GameController::getCanCreateId() {
    const ConfigOther& tuning = ConfigOther::i();
    return tuning.isDebugGame && tuning.debugHeroid != 0 ? tuning.debugHeroid : createNewHeroId();
}

// Draws from a bag instead of rolling freely, which evens out the luck. A lineup of five makes a
// bag of seven, where two random ids have an extra copy. The bag is kept in bakHeroIdList and
// refills newHeroIdList whenever that is empty, so the same ids stay favoured.
int GameController::createNewHeroId() {
    constexpr int kExtraIds = 2;
    if (bakHeroIdList.empty()) {
        const std::vector<int> ids = lineup();
        std::vector<int> bag = ids;
        for (int i = 0; i < kExtraIds; ++i) bag.push_back(pickRandom(ids));
        bakHeroIdList = Tools::RandomSortList(bag);
    }
    if (newHeroIdList.empty()) newHeroIdList = bakHeroIdList;
    return takeRandom(newHeroIdList);
}

// Needs another hero in the lineup, since otherwise there is nothing to pick from.
int GameController::getCanCreateIdExcept(int hid) const {
    std::vector<int> ids = lineup();
    std::erase(ids, hid);
    return pickRandom(ids);
}

// ---- Placing

void GameController::placeHero(Vec2i slot, int id, int mergeLv, bool showGuide) {
    // The other createHero puts a piece on the board without saving it. Merges and promotions call
    // that one directly and raise the saved grade themselves.
    recordSlot(slot, id, mergeLv);
    createHero(slot.x, slot.y, id, mergeLv, showGuide);
}

bool GameController::createHero(int row, int column, int id, int mergeLv, bool showGuide) {
    // Grades above the top are cut here, so callers may simply add to a grade.
    const int grade = std::min(mergeLv, HeroObj::kTopGrade);
    const Row<HeroConfig> info = GetConfig<HeroConfigTable>()->GetRowData(id);
    const Row<HeroGradeConfig> look = GetConfig<HeroGradeConfigTable>()->GetRowData(heroGradeRowId(info->Id, grade));
    loadUnder(MineTrans, look->Sprite, this, [=, this](GameObject& object) {
        // A hero from outside the lineup fights at level 1.
        const int level = DB::Hero().FightHero.Contains(id) ? DB::Hero().GetHeroLevel(id) : 1;
        landPiece(object, {row, column}, info, grade, level, id);
        guideAfterHero(showGuide);
    });
    if (!showGuide && !isGuideIng && !isGameFight) restartIdleHint();
    return true;
}

void GameController::createGridBox(int row, int column, int id, int mergeLv) {
    if (mergeLv > HeroObj::kTopBoxGrade) return;
    loadUnder(MineTrans, "Assets/GameObj/Hero/box/gridBox", this, [=, this](GameObject& object) {
        // A null config row marks the piece as one without a hero. Its level of 1 is a mere
        // filler.
        landPiece(object, {row, column}, nullptr, mergeLv, 1, id);
        guideAfterBox();
    });
    if (!isGuideIng && !isGameFight) restartIdleHint();
}

void GameController::landPiece(GameObject& object, Vec2i slot, const Row<HeroConfig>& info, int mergeLv, int heroLv,
                               int id) {
    constexpr float kDropFromZ = -20;
    const Handle<HeroObj> piece = object.get<HeroObj>();
    // Comes before the position is set, which reads the piece's selefPos.
    piece->Init(*findGridByPos(slot), info, mergeLv, heroLv, id);
    object.setPosition(toVec3(piece->selefPos, kDropFromZ));
    object.setLocalScale(1);

    // The landing is a chain: the drop ends in squash, the squash in settle, and only then may the
    // piece fight.
    const Action<> settle{this, [this, piece] { settlePiece(*piece); }};
    const auto squash = [piece, settle] {
        MyAnimation::Create(piece->gameObject(), false, settle, {"createHeroScale"});
    };
    // A pooled piece may still be on its way to the slot that it had before.
    AniBase::Shop<Ani2Pos>(object);
    Ani2Pos::Create(object, piece->selefPos, {.dur = 0.2f, .callBack = {this, squash}, .isIgnoreTime = true});
    piece->playAniAlphaAni();
    // Listed as soon as it starts to drop, so that it takes part in counts and searches before it
    // has settled.
    hero.push_back(piece);
}

void GameController::settlePiece(HeroObj& piece) {
    // A piece that lands between rounds waits for startFight. One that lands during a round has
    // missed that call, so it starts here.
    if (isEndless() || isGameFight) piece.StartFight(true);
    piece.resetPostion();
    GEM().OnEvent(GameEventEnum::GameRougeRefresh);
}

// Takes its own handle, since the caller's may be an element of the list that is changed here.
void GameController::removeHeroObj(Handle<HeroObj> obj, bool realease) {
    obj->releaseBuff();
    std::erase(hero, obj);
    if (realease) returnToPool(obj->gameObject());
}

// ---- Boxes

void GameController::createRandomBox(Vec2i position, bool isUpGradle, int mergeLv) {
    if (isEndless()) {
        // Merges drop no boxes here, but two that skills gave still make one.
        if (isUpGradle) createBox(true, position, mergeLv, false);
        return;
    }
    if (isUpGradle) {
        // Signed twice, once for merges of any grade and once under the grade reached.
        DB::Task().addTaskSign(taskType::gameMergeBox, 1);
        DB::Task().addTaskSign(taskType::gameMergeBox, 1, std::to_string(mergeLv));
    }
    // The roll happens on merges of heroes and boxes alike. In the tutorial a box comes without
    // luck, as the steps wait for it.
    const bool lucky = ConfigOther::i().gameBoxCreate >= rollPercent();
    if (isUpGradle || lucky || isGuideIng) createBox(isUpGradle, position, mergeLv, false);

    // Pays back boxes that getBox found no room for, now that a merge may have freed a slot.
    for (auto& [grade, owed] : baxCreateWaitDic) {
        if (owed < 1) continue;
        if (createBox(false, position, grade, false)) --owed;
        // One attempt per call, whether it worked or not. A full board keeps the debt for the next
        // merge.
        return;
    }
}

bool GameController::createBox(bool isUpGradle, Vec2i position, int mergeLv, bool needAdd) {
    const Vec2i freeSlot = getCancreatePos();
    if (freeSlot == kNoSlot) {
        // Remembers the box for later. The payback passes false, because its box is still counted
        // as owed and would otherwise be counted twice.
        if (needAdd) ++baxCreateWaitDic[mergeLv];
        return false;
    }
    ++guideBoxNum;
    // A merged box appears where the merge took place, and others go to the free slot. Both kinds
    // need a free slot to have been found.
    const Vec2i slot = isUpGradle ? position : freeSlot;
    recordSlot(slot, HeroId::kBox, mergeLv);
    createGridBox(slot.x, slot.y, HeroId::kBox, mergeLv);
    if (!isGuideIng) restartIdleHint();
    return true;
}

// ---- Merging. The pool hands out one of the two old pieces as the new one, so what is needed of them is read first.

void GameController::MergeHeroData(const HeroObj& destroyEntity, const HeroObj& mergeEntity) {
    ++MergeNum;
    const Vec2i slot = mergeEntity.slot();
    const Vec3 position = mergeEntity.gameObject().position();
    const int id = mergeEntity.herodId;
    // The roll is made for strikers only. A success turns two of grade 3 into one of grade 5.
    const bool skipsGrade = id == HeroId::kStriker && dichiPercent > rollPercent();
    Saver::deleteHeroData(destroyEntity.row, destroyEntity.column);
    // The saved hero stays in its slot and moves up, while the record of the other piece goes.
    Saver::upGradleHeroData(slot.x, slot.y);
    createHero(slot.x, slot.y, id, mergeEntity.mergeLv + (skipsGrade ? 2 : 1), false);
    showMergeResult(position);
}

void GameController::MergeBoxData(const HeroObj& destroyEntity, const HeroObj& mergeEntity) {
    const Vec3 position = mergeEntity.gameObject().position();
    Saver::deleteHeroData(destroyEntity.row, destroyEntity.column);
    // Both records go here, since createBox writes a new one for the result.
    Saver::deleteHeroData(mergeEntity.row, mergeEntity.column);
    createRandomBox(mergeEntity.slot(), true, mergeEntity.mergeLv + 1);
    showMergeResult(position);
}

void GameController::showMergeResult(Vec3 position) {
    playParticleEffect("FX_upgrade", position, 1, 1);
    playSound("Sound/merge.mp3");
}

// Marks what the held piece can merge with. Holding a hero of grade 2 sets the first flag on
// others with the same id and grade, and the second on the rest. A null handle clears both flags
// everywhere.
void GameController::showMerGeEffect(const Handle<HeroObj>& held) {
    if (held && held->isBox() && held->mergeLv >= HeroObj::kTopBoxGrade) return;
    for (const Handle<HeroObj>& piece : hero) {
        const bool isOther = held && piece != held;
        const bool matches = isOther && piece->herodId == held->herodId && piece->mergeLv == held->mergeLv;
        piece->showUpTipEffect(matches, isOther && !matches);
    }
}

void GameController::startFight(bool flg) {
    _bg->controllChunsongmen(flg);
    // Also read by settlePiece, for pieces that land after the loop below has run.
    isGameFight = flg;
    for (const Handle<HeroObj>& piece : hero) piece->StartFight(flg);
}

}  // namespace game
