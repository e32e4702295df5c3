// The roster of live enemies, and the searches among them.
#include <algorithm>

#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "battle/projectiles/cat_spells.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "core/static_data.h"
#include "core/tweens/move_tweens.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

constexpr int kRemovalsPerSweep = 100;
constexpr std::size_t kMostInABox = 128;

// Replaces what the caller's list held, so one list can serve for search after search. Colliders
// whose object has no EnemyManager are passed over, which is why the results hold no null handles.
void listEnemies(EnemyList& found, const Colliders& colliders) {
    found.clear();
    for (const Handle<Collider2D>& collider : colliders) {
        if (Handle<EnemyManager> enemy = collider->gameObject().get<EnemyManager>()) found.push_back(std::move(enemy));
    }
}

}  // namespace

void GameController::realCreateEnemy(Row<EnemyConfig> econfig, float hpPercent, float attackPercent, int col) {
    // Counted on request, while enemyList grows in the callback below. Until the object is there,
    // enemyNums is ahead of the list.
    ++enemyNums;
    loadUnder(EnemyTans, econfig->Prefab, this, [=, this](GameObject& object) {
        // Depth follows height: a y of 50 gives a z of 5.
        object.setPosition({enemCreatePosition.x, enemCreatePosition.y, enemCreatePosition.y / 10});
        object.setLayer(StaticData::Instance().defaultLayer);
        const Handle<EnemyManager> enemy = object.get<EnemyManager>();
        enemy->initEmeny(*econfig, col, hpPercent, attackPercent);
        enemyList.push_back(enemy);
        // Asked after initEmeny, which gives the object its row and so settles what kind of enemy
        // it is.
        if (enemy->isBoss()) bossList.push_back(enemy);
    });
}

// The handle is taken by value, because a reference into enemyList would go stale during the
// erase.
void GameController::removeEnemyObj(Handle<EnemyManager> obj, bool release) {
    // The counters move only if the enemy was still listed, so a second call for it can't lower
    // enemyNums twice. The return to the pool below does not depend on this.
    if (std::erase(enemyList, obj) > 0) {
        --enemyNums;
        std::erase(bossList, obj);
        // Removals count only while the skill is active, whatever their cause. The hundredth sets
        // the count back to 0 and sends a sweep.
        if (catBuffDazhao && ++dieEnemyCount >= kRemovalsPerSweep) {
            dieEnemyCount = 0;
            createCatDazhaoEff();
        }
    }
    if (release) returnToPool(obj->gameObject());
}

void GameController::addBossListView() {
    for (const Handle<EnemyManager>& boss : bossList) {
        if (boss) addBossListView(*boss);
    }
}

void GameController::addBossListView(const EnemyManager& boss) {
    tempListEnemyView.push_back(boss.getEnemeyCreateView());
}

void GameController::createBossRelife() {
    // Empties the notes while reading them, so that the next revive doesn't bring the same bosses
    // back again.
    for (const createEnemyView& boss : std::exchange(tempListEnemyView, {})) {
        realCreateEnemy(GetConfig<EnemyConfigTable>()->GetRowData(boss.EnemyId), boss.hpPercent, boss.attackPercent,
                        boss.col);
    }
}

// Sends one wave up the board with the attack of the strongest cat. Cats with 120, 300 and 210
// give a wave of 300; their number makes no difference.
void GameController::createCatDazhaoEff() {
    receivedDamageView packet{.heroId = HeroId::kCat};
    for (const Handle<HeroObj>& piece : hero) {
        if (piece->herodId != HeroId::kCat) continue;
        packet.attackAggressivity = std::max(packet.attackAggressivity, piece->getAggressivity());
    }
    const Vec3 from(0, getPosByRowAndCol(0, 0).y, 0);
    const Vec3 to(0, enemCreatePosition.y, 0);
    // Captures its values by copy, since launch may run it after this method has returned.
    const auto sweep = [packet, to](catBulletDazhao& wave) {
        const Handle<GameObject> object = wave.gameObject();
        object->setLocalScale(4);
        wave.setInit(packet);
        // The callback holds the wave's handle, and gives the object back to the pool when the
        // flight of 0.3 seconds ends.
        Ani2Pos::Create(object, to, {.dur = 0.3f, .callBack = [object] { returnToPool(object); }});
    };
    launch<catBulletDazhao>("Assets/GameObj/Effect/maomaoshiren_dazhaobak/catDazhaoScale", from, this, sweep);
}

void GameController::findEnemyOverlapBox(EnemyList& found, Vec3 center, Vec2 size, float angle) const {
    listEnemies(found, overlapBox(center, size, angle, StaticData::Instance().enemyLayerPhysics));
    // Keeps the first 128 in the order in which the physics query gave them, which says nothing
    // about how near they are.
    if (found.size() > kMostInABox) found.resize(kMostInABox);
}

void GameController::findEnemyCircle(EnemyList& found, Vec3 center, float radius) const {
    listEnemies(found, overlapCircle(center, radius, StaticData::Instance().enemyLayerPhysics));
}

void GameController::findEnemyByCol(EnemyList& found, int col) const {
    found.clear();
    // Goes through the roster without a physics query, so the place of an enemy along the column
    // doesn't matter here. Empty handles are skipped.
    for (const Handle<EnemyManager>& enemy : enemyList) {
        if (enemy && enemy->reaches(col)) found.push_back(enemy);
    }
}

void GameController::findEnemyByColAndDistance(EnemyList& found, int col, Vec3 center, float distance) const {
    findEnemyCircle(found, center, distance);
    // Narrows the circle's result in place. No null check is needed, as listEnemies adds none.
    std::erase_if(found, [col](const Handle<EnemyManager>& enemy) { return !enemy->reaches(col); });
}

}  // namespace game
