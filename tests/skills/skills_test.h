// The fixture for the skill framework: it plays the spawner, with rows made by hand and the templates and trees under
// content/Fight beside this file. Frames are a quarter of a second, which floats add up exactly.
#pragma once

#include "battle/game_controller.h"
#include "boot/asset_manager.h"
#include "config/battle_tables.h"
#include "config/constants.h"
#include "config/hero_tables.h"
#include "core/static_data.h"
#include "engine/assets/content_store.h"
#include "engine/assets/xml.h"
#include "engine/scene/component_registry.h"
#include "skills/skill_rows.h"
#include "skills/units/enemy.h"
#include "skills/units/hero.h"
#include "support/scene_test.h"

namespace game {

template <class Record>
Row<Record> rowOf(Record record) {
    return std::make_shared<const Record>(std::move(record));
}

class SkillsTest : public SceneTest {
protected:
    SkillsTest() {
        assets().store().addFolder(SKILLS_TEST_CONTENT);
        const auto constants = std::make_shared<GamePlayConst>();
        constants->GameEnemyArriveYPoint = -6;
        constants->SpeedSlowDownCoefficient = 1;
        ConfigManager::Instance().setConfig(typeid(GamePlayConst), constants);
    }

    void pass(float seconds) { frames(roundToInt(seconds * 4), 0.25); }

    static Handle<GameObject> take(const std::string& name) {
        return AssetManager::Instance().LoadAsset("Fight/" + name).get();
    }

    // Adds a component, written as in a template, so that its hooks find its fields set.
    static void attach(GameObject& object, std::string_view xml) {
        const Node node = parseXml(xml, "test");
        object.setActive(false);
        readFields(node, *global<ComponentRegistry>().find(node.name)(object));
        object.setActive(true);
    }

    static EnemyConfig plainEnemy() { return {.Id = 7, .Hp = 100, .Attack = 10, .Speed = {1, 1}, .Scale = {1, 1}}; }

    static Handle<Enemy> startEnemy(GameObject& object, Vec2 at, const EnemyConfig& config = plainEnemy()) {
        const Handle<Enemy> enemy = object.get<Enemy>();
        object.setPosition(at);
        enemy->Init(rowOf(config), 0);
        enemy->SetMaxHpFormula(1);
        enemy->SetAttackFormula(1);
        return enemy;
    }

    static Handle<Enemy> spawnEnemy(Vec2 at = {}, const EnemyConfig& config = plainEnemy()) {
        return startEnemy(*take("enemy"), at, config);
    }

    // It attacks with fire, for 30.
    static Handle<Hero> spawnHero(int id, Vec2 at = {}) {
        const Handle<Hero> hero = take("archer")->get<Hero>();
        hero->gameObject().setPosition(at);
        hero->Init(rowOf(HeroConfig{.Id = id, .AttackAttribute = 1}), rowOf(HeroGradeConfig{.AttackRatio = 1.5f}),
                   rowOf(HeroLevelConfig{
                       .AttackDamage = 20, .AttackInterval = 1, .EffectDuration = 3, .ExtraAttributeValue = 4}),
                   {});
        return hero;
    }

    // A battle that never runs, for its geometry: five columns at x = -4, -2 .. 4, and rows at y = -3, -1 ...
    static void layBoard() {
        const Handle<GameController> board = GameObject::createDormant("board")->add<GameController>();
        board->startPos = {-5, -3, 0};
        StaticData& hub = StaticData::Instance();
        hub.GameControl = board;
        hub.gridSizeW = hub.gridSizeH = 2;
        hub.column = 5;
    }

    static void setPaused(bool paused) {
        for (const auto& part : world().findComponents<IGameStatus>())
            paused ? part->OnGamePause() : part->OnGameResume();
    }

    // Rounded to thousandths, as "x y".
    static std::string textOf(float value) { return fmt::format("{:g}", std::round(value * 1000) / 1000 + 0.0f); }
    static std::string textOf(Vec2 point) { return textOf(point.x) + " " + textOf(point.y); }
    static std::string placeOf(const GameObject& object) { return textOf(object.position()); }
};

}  // namespace game
