#include "playtest/bot.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "battle/grid_obj.h"
#include "battle/hero_obj.h"
#include "boot/scene_manager.h"
#include "config/ids.h"
#include "config/skill_tables.h"
#include "core/static_data.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "playtest/housekeeper.h"
#include "playtest/report.h"
#include "ui/battle/select_box_rouge.h"

namespace playtest {

using namespace game;

namespace {

constexpr double kSecondsBetweenLooks = 0.25;
// Longer than any battle, and than the wait for the energy to start one.
constexpr double kStuckSeconds = 3000;
// A round's power is paid after its warning and its reward tip, which take game time: at double speed they pass in
// half the seconds.
constexpr double kSecondsUntilPaid = 4;
// Bosses walk down this one.
constexpr int kMiddleColumn = 2;

bool isInBattle() {
    return StaticData::Instance().GameControl && world().sceneCount() == 1 && find("UIGame");
}

bool isHome() {
    return SceneManager::Instance().nowUseScene() == kMainScene && world().sceneCount() == 1;
}

Vec2 slotPoint(const HeroObj& piece) {
    return pointOn(battle().findGrid(piece)->gameObject());
}

bool canMerge(const HeroObj& a, const HeroObj& b) {
    const int topGrade = a.isBox() ? HeroObj::kTopBoxGrade : HeroObj::kTopGrade;
    return a.herodId == b.herodId && a.mergeLv == b.mergeLv && a.mergeLv < topGrade;
}

// The middle counts for half, as it needs the most.
int columnStrength(int column) {
    int strength = 0;
    for (const Handle<HeroObj>& piece : battle().hero) {
        if (piece->column == column && !piece->isBox()) strength += 1 << piece->mergeLv;
    }
    return column == kMiddleColumn ? strength / 2 : strength;
}

// Whether the piece's attacks can find an enemy walking down the column. Archers, witches, cats and strikers keep to
// their own column; the others reach as far to the side as they reach at all.
bool reaches(const HeroObj& piece, int column) {
    if (piece.isBox()) return false;
    if (std::ranges::count(std::array{HeroId::kArcher, HeroId::kWitch, HeroId::kCat, HeroId::kStriker}, piece.herodId))
        return piece.column == column;
    const float across = static_cast<float>(std::abs(piece.column - column)) * StaticData::Instance().gridSizeW;
    return across < piece.getAttackDistance();
}

// Whether taking the piece off the board leaves a column that it guards open to the enemy.
bool isLastGuard(const HeroObj& piece) {
    for (int column = 0; column < StaticData::Instance().column; ++column) {
        if (!reaches(piece, column)) continue;
        const bool guarded = std::ranges::any_of(battle().hero, [&](const Handle<HeroObj>& other) {
            return other.get() != &piece && reaches(*other, column);
        });
        if (!guarded) return true;
    }
    return false;
}

// More damage first, then the higher grade.
int worthOf(const SkillValueConfig& offer) {
    const bool addsDamage = offer.SkillId == SkillId::kAttack || offer.SkillId == SkillId::kAttackSpeed;
    return offer.Grade + (addsDamage ? 2 : 0);
}

}  // namespace

void Bot::playBattles(int count) {
    for (int played = 0; played < count; ++played) {
        playUntil(isInBattle);
        noteBattleStart();
        playUntil([] { return !isInBattle() || battle().isOver(); });
        noteBattleEnd();
        playUntil(isHome);
    }
}

void Bot::playFor(double seconds) {
    playUntil([end = Time::unscaledNow() + seconds] { return Time::unscaledNow() >= end; });
}

void Bot::playHome() {
    playUntil(isHome);
}

void Bot::playUntil(std::string_view name) {
    playUntil([name] { return !findAll(name).empty(); });
}

void Bot::playUntil(const std::function<bool()>& done) {
    const double deadline = Time::unscaledNow() + kStuckSeconds;
    for (player_.frames(1); !done(); player_.wait(kSecondsBetweenLooks)) {
        if (Time::unscaledNow() > deadline) fail("the bot has got nowhere in {} s", kStuckSeconds);
        if (EventSystem::inputEnabled()) act();
    }
}

void Bot::act() {
    if (isHome()) return actAtHome();
    choresDone_ = false;
    if (!isInBattle() || answerScreen() || battle().isOver()) return;
    if (battle().isGuideIng) return followTutorial();
    if (effort_ == Effort::Lazy || !improveBoard()) keepFighting();
}

void Bot::actAtHome() {
    Housekeeper housekeeper(player_);
    if (effort_ == Effort::Full && !std::exchange(choresDone_, true)) return housekeeper.doChores();
    housekeeper.startBattle();
}

bool Bot::answerScreen() {
    if (StaticData::Instance().OpenUI.empty()) return false;
    for (const char* way : {"uiRougeBoxDes/Close", "UIPauseNew/ReplayBtn", "UIFail/toSettBtn", "UISettlement/toMainBtn",
                            "UISkill/okBtn"}) {
        if (tapIfFree(way)) return true;
    }
    if (!battle().hadShowRougeSkillUi) return false;
    pickSkill();
    return true;
}

void Bot::pickSkill() {
    const auto cards = find("UIRouge")->getAllInChildren<selectBoxRouge>();
    const auto best = std::ranges::max_element(cards, {}, [](const auto& card) { return worthOf(*card->offer()); });
    if ((*best)->gameObject().getInChildren<Button>()->enabled()) player_.tap(pointOn((*best)->gameObject()));
}

void Bot::followTutorial() {
    const std::vector<Handle<GameObject>> marks = findAll("gridSlicing");
    if (marks.size() == 2) return player_.drag(pointOn(*marks[0]), pointOn(*marks[1]));
    if (marks.size() == 1) return doubleTap(pointOn(*marks[0]));
    for (const char* lit : {"TapToGoOn", "buyBtn", "fightBtn"}) {
        if (tapIfFree(lit)) return;
    }
}

bool Bot::improveBoard() {
    return buy() || merge() || openBox();
}

bool Bot::buy() {
    const GameController& game = battle();
    return game.power() >= game.getCurrenPower() && game.getCancreatePos() != kNoSlot && tapIfFree("buyBtn");
}

// The result goes to the weaker of the two columns, unless that leaves a column unguarded while there is still room to
// buy a guard for it.
bool Bot::merge() {
    const std::vector<Handle<HeroObj>> pieces = battle().hero;
    const bool boardFull = battle().getCancreatePos() == kNoSlot;
    const auto mayLeave = [&](const HeroObj& piece) { return boardFull || piece.isBox() || !isLastGuard(piece); };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (!canMerge(*pieces[i], *pieces[j])) continue;
            const bool iIsWeaker = columnStrength(pieces[i]->column) < columnStrength(pieces[j]->column);
            const Handle<HeroObj>& from = iIsWeaker ? pieces[j] : pieces[i];
            const Handle<HeroObj>& to = iIsWeaker ? pieces[i] : pieces[j];
            if (mayLeave(*from)) {
                player_.drag(slotPoint(*from), slotPoint(*to), 0.15);
                return true;
            }
            if (mayLeave(*to)) {
                player_.drag(slotPoint(*to), slotPoint(*from), 0.15);
                return true;
            }
        }
    }
    return false;
}

bool Bot::openBox() {
    const auto box = std::ranges::find_if(battle().hero, &HeroObj::isBox);
    if (box == battle().hero.end()) return false;
    doubleTap(slotPoint(**box));
    return true;
}

void Bot::keepFighting() {
    if (isEndless() || battle().isGameFight) {
        lastFought_ = Time::now();
        if (effort_ != Effort::BattleOnly && Time::scale() == 1) tapIfFree("fastBtn");
    } else if (Time::now() - lastFought_ >= kSecondsUntilPaid) {
        tapIfFree("fightBtn");
    }
}

bool Bot::tapIfFree(std::string_view name) {
    const Handle<GameObject> object = find(name);
    if (!object || coverOf(*object)) return false;
    player_.tap(pointOn(*object));
    return true;
}

void Bot::doubleTap(Vec2 point) {
    player_.tap(point);
    player_.wait(0.1);
    player_.tap(point);
}

}  // namespace playtest
