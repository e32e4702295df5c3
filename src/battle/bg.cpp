/*
 * Follows one press at a time from touch to release. The press picks the piece in the touched slot
 * and pauses the battle, moves drag it and note which piece lies under the pointer, and the
 * release decides between opening a box, merging, and sending the piece home. The held piece and
 * the one under the pointer last for one press; the last tapped piece and the time of its tap
 * outlive it, because a double tap spans two presses. Pieces are looked up through the slots, and
 * changes to the board go through the controller.
 */
#include "battle/bg.h"

#include <algorithm>

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "battle/grid_obj.h"
#include "battle/guide_steps.h"
#include "battle/hero_obj.h"
#include "battle/saver.h"
#include "boot/ui_manager.h"
#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/my_animation.h"
#include "core/static_data.h"
#include "core/tweens/scale_tweens.h"
#include "data/db.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/input.h"

namespace game {
namespace {

Vec2 fieldPointAt(Vec2 screenPoint) {
    return StaticData::Instance().Camera3D->screenPointToRay(screenPoint).origin;
}

// A kept skill may replace a piece while it is held.
bool isOnBoard(const Handle<HeroObj>& piece) {
    return std::ranges::count(battle().hero, piece) > 0;
}

// Id and level must match, so checking the level limit on one of the two is enough. Boxes have a
// top grade of their own besides.
bool canMerge(const HeroObj& held, const HeroObj& target) {
    if (held.herodId != target.herodId || held.mergeLv != target.mergeLv) return false;
    if (held.mergeLv > StaticData::Instance().mergeMaxLv) return false;
    return !target.isBox() || target.mergeLv < HeroObj::kTopBoxGrade;
}

}  // namespace

void Bg::fields(Fields& f) {
    f("createPos", createPos);
    f("chuansongMen", chuansongMen);
    f("wallObj", wallObj);
    f("wallSprite", wallSprite);
    f("particleObj", particleObj);
    f("longTimeCheck", longTimeCheck);
}

// Several colliders can overlap at the pointer, so hits without the slot tag are passed over
// instead of ending the search.
Handle<GridObj> Bg::getClickGrid() const {
    for (const Handle<Collider2D>& hit : overlapPoint(fieldPointAt(input().pointerPosition()))) {
        if (hit->gameObject().tag() != StaticData::Instance().stringGrid) continue;
        if (const Handle<GridObj> grid = hit->gameObject().get<GridObj>()) return grid;
    }
    return nullptr;
}

Handle<HeroObj> Bg::getClickGridHeroObj() const {
    const Handle<GridObj> grid = getClickGrid();
    return grid ? battle().findGridEntity(*grid, false) : nullptr;
}

void Bg::onPointerDown(PointerEvent&) {
    // A second press during a drag is ignored; it would otherwise replace the held piece.
    if (battle().hadShowRougeSkillUi || click) return;
    click = true;
    StaticData::Instance().gridHeroClick = true;
    firstObj = getClickGridHeroObj();
    isClickBox = firstObj && firstObj->isBox();
    // DoubleClick() measures the length of the press from here.
    onceClickTime = Time::now();
    if (!firstObj) return;

    battle().showMerGeEffect(firstObj);
    GEM().OnEvent(GameEventEnum::GameStatePause, true);
    battle().setColor(true, ConfigOther::i().transparentColor);
}

void Bg::onPointerMove(PointerEvent& event) {
    if (!firstObj) return;
    const Vec2 point = fieldPointAt(event.position);
    const Colliders hits = overlapPoint(point);
    // Off all colliders the piece stays where it was last, since there is no depth to take over.
    if (!hits.empty()) firstObj->gameObject().setPosition(toVec3(point, hits.front()->gameObject().position().z));
    // Over its own slot this can be the held piece itself, so drop() and DoubleClick() compare the
    // two.
    sercondObj = getClickGridHeroObj();
}

void Bg::onPointerUp(PointerEvent&) {
    StaticData& hub = StaticData::Instance();
    if (battle().hadShowRougeSkillUi) {
        hub.gridHeroClick = false;
        return;
    }
    click = false;
    if (hub.clickDragGm && !firstObj) {
        hub.gridHeroClick = false;
        return;
    }

    // Has to run before letGo(), which clears the held piece that the tap test needs. In the
    // developers' mode taps are not counted at all.
    const bool openedBox = !hub.clickDragGm && DoubleClick();
    if (hub.clickDragGm) {
        dropAnywhere();
    } else if (!openedBox) {
        drop();
    }
    letGo();
    // The pick of an opened box ends the pause itself.
    if (!openedBox) GEM().OnEvent(GameEventEnum::GameStatePause, false);
    battle().showMerGeEffect(nullptr);
    // Cleared before the event below goes out, so its listeners no longer see a press.
    hub.gridHeroClick = false;
    // Level-ups were held back during the press.
    GEM().OnEvent(GameEventEnum::LevelExperience, 0);
}

void Bg::letGo() {
    firstObj = sercondObj = nullptr;
    battle().setColor(false, ConfigOther::i().transparentColor);
}

void Bg::drop() {
    if (!isOnBoard(firstObj)) return;
    if (sercondObj != firstObj && isOnBoard(sercondObj) && canMerge(*firstObj, *sercondObj)) return merge();
    firstObj->resetPostion();
    // This alone doesn't make a first tap. After a long press `firstCLickTime` is 0, so the next
    // tap still starts a new pair.
    if (!sercondObj) lastClickObj = firstObj;
}

void Bg::merge() {
    GameController& driver = battle();
    lastClickObj = nullptr;
    // Both pieces leave the board before the result is made, yet their data is read afterwards, so
    // the handles must outlive the removal.
    driver.removeHeroObj(firstObj, true);
    driver.removeHeroObj(sercondObj, true);
    if (firstObj->isBox()) {
        driver.MergeBoxData(*firstObj, *sercondObj);
    } else {
        driver.MergeHeroData(*firstObj, *sercondObj);
        driver.createRandomBox({0, 0}, false, 1);
    }
    DB::Task().addTaskSign(taskType::combeNum, 1);
    GEM().OnEvent(GameEventEnum::GameNoClickArrowTip, true);
    playSound("Sound/res_Sound_Match.mp3");
}

// The developers' drag: a piece moves to an empty slot, or changes places with another.
void Bg::dropAnywhere() {
    HeroObj& held = *firstObj;
    if (sercondObj) {
        std::swap(held.row, sercondObj->row);
        std::swap(held.column, sercondObj->column);
        sercondObj->chongzhiPosition();
    } else if (const Handle<GridObj> grid = getClickGrid()) {
        // Runs while the piece still carries its old slot; row and column change only afterwards.
        Saver::SetHeroData(held, *grid);
        held.row = grid->row;
        held.column = grid->column;
    }
    held.chongzhiPosition();
}

// The gap is counted from release to release. With longTimeCheck at 1, a box pressed at 10.0 and
// released at 10.2 notes 10.2 as its first tap. Pressed again at 10.6 and released at 10.8, it
// opens, because the press took 0.2 and the gap is 0.6.
bool Bg::DoubleClick() {
    const GameController& driver = battle();
    const double now = Time::now();
    const bool tooEarlyInGuide = driver.isGuideIng && driver.currentGuideStep < GuideStep::kOpenBox;
    // Before the guide reaches its box step, each release wipes the taps, so no box can open
    // early.
    if (now - onceClickTime >= longTimeCheck || tooEarlyInGuide) {
        forgetTaps();
        return false;
    }
    if (!isClickBox) return false;

    const bool soonEnough = firstCLickTime != 0 && now - firstCLickTime < longTimeCheck;
    const bool sameBox = firstObj && firstObj == lastClickObj && (!sercondObj || sercondObj == firstObj);
    // A tap that comes too late or hits another box isn't lost: it becomes the first of a new
    // pair.
    if (!soonEnough || !sameBox) {
        lastClickObj = firstObj;
        firstCLickTime = now;
        return false;
    }

    firstObj->resetPostion();
    firstObj->openGridBox();
    if (driver.currentGuideStep == GuideStep::kOpenBox) {
        GEM().OnEvent(GameEventEnum::GameGuideNew, GuideStep::kOver);
        StaticData::Instance().isBoxRougeNeedShowGuide = true;
    }
    // Without this a third quick tap would count as the second of another pair.
    forgetTaps();
    return true;
}

void Bg::forgetTaps() {
    lastClickObj = nullptr;
    firstCLickTime = 0;
}

void Bg::controllChunsongmen(bool flg) {
    constexpr float kNarrow = 0.5f;
    AniBase::Shop<AniScale>(chuansongMen);
    // Opening runs from 0.5 to 1 and narrowing from 1 to 0.5. The start is fixed, not taken from
    // the portal's present scale.
    AniScale::Create(chuansongMen, flg ? kNarrow : 1, flg ? 1 : kNarrow, {.dur = 0.5f});
}

void Bg::playWallDie(Action<> callback) {
    UIManager::Instance().ShowUI("UI/NewUi/fight/UIClick");
    // The event goes out before `callback`, so whatever the callback starts finds its listeners
    // already told.
    const auto fallen = [callback] {
        GEM().OnEvent(GameEventEnum::GameAddClickUi);
        callback();
    };
    MyAnimation::Create(wallObj, false, fallen, {"walldie"});
}

void Bg::resetWall() {
    for (const Handle<GameObject>& particles : particleObj) particles->setActive(false);
    for (const Handle<SpriteRenderer>& stones : wallSprite) stones->color = kWhite;
}

}  // namespace game
