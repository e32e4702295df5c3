/*
 * Sets up a battle step by step for a test to drive. The constructor loads tables and save data
 * and puts an empty game scene into use; the test may change that data before `begin` swaps in the
 * scene from its file. From then on, pieces, enemies and skills go straight into the battle, and
 * `frames` and `seconds` let time pass. With `Screens::Blank`, a component that notes its name
 * stands in for the real screens.
 */
#include "support/arena.h"

#include "battle/grid_obj.h"
#include "boot/scene_manager.h"
#include "boot/ui_manager.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "core/config_other.h"
#include "core/language_manager.h"
#include "core/sound_controller.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/center/data_manager.h"
#include "data/db.h"
#include "engine/assets/content_store.h"
#include "engine/assets/template.h"
#include "engine/scene/component_registry.h"
#include "ui/framework/ui_base.h"

namespace game {

// An argument that is neither an int, a bool nor a string adds nothing to the name.
class BlankScreen : public UIBase {
public:
    bool OnShow(const ShowArg& obj) override {
        std::string entry = gameObject().name();
        if (const auto* number = obj.as<int>()) entry += fmt::format(" {}", *number);
        if (const auto* flag = obj.as<bool>()) entry += fmt::format(" {}", *flag);
        if (const auto* text = obj.as<std::string>()) entry += " " + *text;
        Arena::screensShown().push_back(entry);
        return true;
    }
};

// The date is fixed and the seed comes from the caller, so neither depends on the machine. With
// real screens it also runs frames until the string table is there.
Arena::Arena(int seed, Screens screens)
    : host_({.seed = seed, .date = DateTime::fromUnixSeconds(1'800'000'000), .firstScene = ""}), screens_(screens) {
    if (screens == Screens::Blank) {
        registerComponents<BlankScreen>();
        assets().store().addFolder(BLANK_SCREENS_FOLDER);
    }
    instantiate("Scenes/hub");
    SceneManager::Instance().useScene(*world().addScene(kGameScene));
    TimeThread::Instance().starTime();
    LanguageManager::Instance().Init();
    DB::Init();
    DataManager::I().LoadLocalData();
    soundController::Instance().init();
    ConfigManager::Instance().LoadAllConfigs();
    ConfigManager::Instance().BuildRefs();
    ConfigOther::loadScript();
    if (screens == Screens::Real) {
        // The hub measures the screen by any canvas.
        Template::parse(R"(<object name="Canvas" anchor="fill"><Canvas/></object>)")->instantiate();
        StaticData::Instance().initMatSpr();
    }
    DB::initMatData();
    DB::User().setMGameGuide(true);
    while (screens == Screens::Real && !LanguageManager::Instance().stringTable) frames();
}

void Arena::begin(GamePlayMethod mode) {
    StaticData::Instance().currenPlayMethod = mode;
    // Taken before `useScene` below, after which `sceneInUse` would no longer give the scene to
    // remove.
    const Handle<Scene> empty = SceneManager::Instance().sceneInUse();
    const Handle<Scene> scene = loadScene("Scenes/gameScene.scene");
    world().removeScene(*empty);
    SceneManager::Instance().useScene(*scene);
    if (screens_ == Screens::Real) {
        UIManager::Instance().ShowUI("UI/UICommon/UIMask", {}, true);
        StaticData::Instance().initMatSpr();
    }
    frames();
}

void Arena::frames(int count) {
    for (int i = 0; i < count; ++i) host_.engine().frame(Engine::kFrameSeconds);
}

void Arena::seconds(double duration) {
    // Rounds, because a quotient just short of a whole number would lose a frame if cut: 59.9999
    // gives 60, not 59.
    frames(static_cast<int>(std::lround(duration / Engine::kFrameSeconds)));
}

Handle<HeroObj> Arena::place(int heroId, Vec2i slot, int grade) {
    DB::Hero().HasHero.Set(heroId, {.lv = kVeteranLevel});
    // A hero missing from the lineup is written to entry 0, whatever `slot` it is to stand on.
    if (!DB::Hero().FightHero.Contains(heroId)) DB::Hero().FightHero.Set(0, heroId);
    battle().placeHero(slot, heroId, grade);
    // Counts on `placeHero` adding the new piece at the end.
    return battle().hero.back();
}

Handle<HeroObj> Arena::pieceAt(Vec2i slot) const {
    return battle().returnGridEntity(*battle().findGridByPos(slot));
}

Handle<EnemyManager> Arena::dummy(int column, float y, int hitPoints, int enemyId) {
    battle().realCreateEnemy(GetConfig<EnemyConfigTable>()->GetRowData(enemyId), 1, 1, column);
    const Handle<EnemyManager> enemy = battle().enemyList.back();
    // Row 0 serves only to find the column's x; the height comes from the caller.
    enemy->gameObject().setPosition(Vec2(battle().getPosByRowAndCol(0, column).x, y));
    enemy->gameObject().setLocalScale(1);
    enemy->speed = 0;
    enemy->resetBlood(hitPoints);
    return enemy;
}

void Arena::pick(int skillId, Decimal amount) {
    const auto offers = GetConfig<SkillValueConfigTable>();
    // Takes the first row that offers the skill, because `addRouge` is given the row's id too.
    for (const auto& [id, offer] : offers->Rows) {
        if (offer->SkillId == skillId) return battle().addRouge({skillId, id, amount});
    }
    fail("The skill {} is never offered", skillId);
}

void Arena::useWaves(const std::string& lines) {
    const auto table = std::make_shared<NChapterWaveTable>();
    table->ParseConfigure(lines);
    battle()._NChapterWaveTable = Shared<NChapterWaveTable>(table);
    battle().maxCurrentWaveOder = 0;
    battle().addTopWaringObj();
}

std::vector<std::string>& Arena::screensShown() {
    // `global` finds its object by type, so a local struct keeps this list apart from any other
    // list of strings.
    struct Shown {
        std::vector<std::string> entries;
    };
    return global<Shown>().entries;
}

}  // namespace game
