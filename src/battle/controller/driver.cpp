// The battle's life: setting it up, its frame, and the small services that it offers.
#include "battle/battle_objects.h"
#include "battle/battle_rules.h"
#include "battle/bg.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "battle/saver.h"
#include "boot/scene_manager.h"
#include "boot/ui_manager.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/sound_controller.h"
#include "core/static_data.h"
#include "data/center/prefs_operator.h"
#include "data/db.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/material.h"

namespace game {
namespace {

Handle<GameObject> createRoot(const std::string& name, float scale = 1) {
    const Handle<GameObject> root = GameObject::create(name);
    world().moveToScene(*root, SceneManager::Instance().sceneInUse());
    root->setLocalScale({scale, scale, 1});
    return root;
}

void clearHubFlags(StaticData& hub) {
    hub.tempHeroStopAttack = hub.tempTownHp = hub.gridHeroClick = hub.isAdRelife = false;
    hub.tempCountPowerAdd = hub.tempCountExperAdd = 0;
    const auto rules = GetConfig<GamePlayConst>();
    // addGridRow() raises the count during a battle, so each new one takes it from the table
    // again.
    hub.row = rules->GridSizeRow;
    hub.column = rules->GridSizeCol;
}

}  // namespace

// Usable only once start() has stored the controller in the hub.
GameController& battle() {
    return *StaticData::Instance().GameControl;
}

GameController::GameController() {
    currentWaveOder = 1;
}

void GameController::fields(Fields& f) {
    f("gridUseObj", gridUseObj);
    f("frame1", frame1);
    f("frame2", frame2);
    f("frame3", frame3);
    f("fontMaterial", fontMaterial);
}

void GameController::awake() {
    // onDestroy() removes exactly this pair again.
    GEM().AddEvent(GameEventEnum::GameStatePause, this, &GameController::setGameState);
}

void GameController::start() {
    StaticData& hub = StaticData::Instance();
    hub.taskCompleteNum.clear();
    hub.newtaskCompleteNum.clear();
    hub.gameAwardData.clear();
    hub.gameDoubleAwardData.clear();
    hub.gameTimeScale = 1;
    hub.gameTransparent = false;
    hub.Camera3D->gameObject().setPosition(hub.beforePos);
    hub.Camera3D->gameObject().setEulerAngles(hub.beforeRotate);
    // Has to be set before the level is built, because battle() and all that use it read this
    // field.
    hub.GameControl = this;

    revokeNum = 0;
    DB::User().setUseSmallLv(1);
    DB::User().setCurrSmallLv(1);
    startRoutine(waitLoading());
}

// Holds the level back until only one scene is left, so nothing is built while another is still
// loaded.
Task<> GameController::waitLoading() {
    while (world().sceneCount() > 1) co_await endOfFrame();
    soundController::Instance().PlayBg("Sound/Sound_BGM_fight.mp3");
    analysisLevel(false);
}

void GameController::update() {
    // Damage numbers go on moving while the battle is paused, so this stands before the early
    // return.
    _damageShowSystem.Update(Time::delta());
    // Rounds and victory are decided only when no enemy is left and nothing holds the battle up.
    if (hadShowRougeSkillUi || isBattlePaused() || enemyNums > 0) return;
    if (!isEndless()) {
        if (isGameFight && currentWaveOderComplete) toNextRound();
    } else if (isEnemyCreateFinish && !isWin) {
        // Set before the result is shown, so the following frames don't report the victory again.
        isWin = true;
        showGameState(true);
    }
}

// Leaving the scene destroys the pieces some frames before the controller.
void GameController::onDisable() {
    cancelInvoke();
}

void GameController::onDestroy() {
    soundController::Instance().PlayBg("Sound/Sound_BGM.mp3");
    GEM().RemoveEvent(GameEventEnum::GameStatePause, this, &GameController::setGameState);
    PrefsOperator::SetInt(kLeftABattleKey, 1);
}

void GameController::analysisLevel(bool /*isRevoke*/) {
    DB::User().setCurrSmallLv(DB::User().UseSmallLv());
    createLevel();
}

// The order counts. The roots come first because init() empties them and builds slots from the
// measured cell size, and the chapter's row comes before loadBg() and init(), which both read it.
// The roots are made once and reused by later levels.
void GameController::createLevel() {
    if (!MineTrans) createRoots();
    _levelInfo = GetConfig<NChapterConfigTable>()->GetRowData(DB::User().UseLv());
    isFirstPlayGame = false;
    loadBg();
    init();
    initGameManagerView();
    if (!DB::User().MGameGuide()) beginGuide();
}

void GameController::createRoots() {
    const float scale = ConfigOther::i().gameScale;
    MineTrans = createRoot("MineTrans", scale);
    EnemyTans = createRoot("EnemyTans");
    GridTrans = createRoot("GridTrans", scale);
    bulletTrans = createRoot("bulletTrans");

    // The sample is measured without a parent, while slots hang under a scaled root. A sprite 2
    // wide at a scale of 0.8 gives a cell of 1.6.
    const Vec2 cell = slotSpriteSize() * scale;
    StaticData::Instance().gridSizeW = cell.x;
    StaticData::Instance().gridSizeH = cell.y;
}

void GameController::loadBg() {
    returnToPool(bgObj);
    const std::string address = fmt::format("Assets/GameObj/Bg/{0}", _levelInfo->Scenes);
    // With asynchronous loads `_bg` and the spawn point keep their old values until the new
    // background arrives.
    loadUnder(gameObject(), address, this, [this](GameObject& object) {
        bgObj = object;
        object.setPosition({0, 0, -0.5f});
        _bg = object.get<Bg>();
        // Read after the background has been moved, so that it fits its final place.
        enemCreatePosition = _bg->getEnemyPos();
        _bg->controllChunsongmen(false);
    });
}

void GameController::init() {
    clearData();
    UIManager::Instance().ShowUI("UI/NewUi/fight/UIGame", _levelInfo);
    startRoutine(readLevelData());
    initRougeList();
    // Must follow clearData(), which restores the row and column counts and would wipe the new
    // slots from `gridDic`.
    if (DB::User().UseSmallLv() == 1) initGrid();
}

void GameController::initGameManagerView() {
    constexpr int kBasicDamage = 10;
    _damageShowSystem.Initialize(kBasicDamage, fontMaterial, gameObject());
}

// Brings the controller, the hub and the pools back to the state before a battle. It needs the
// roots, since releaseObj() walks through their children.
void GameController::clearData() {
    AddingRows = openBoxNums = MergeNum = skillNum = reverSkillNum = 0;
    guideBoxNum = currentGuideStep = guideTime = 0;
    isGameFight = isGuideIng = hadShowRougeSkillUi = false;
    isWin = over_ = settled_ = false;
    ConfigOther::i().debugHeroid = 0;
    clearHubFlags(StaticData::Instance());

    // Goes before `hero` is cleared, as it asks each piece in that list to let go of its effects.
    releaseObj();
    hero.clear();
    gridDic.clear();
    Saver::m_HeroData().clear();
    baxCreateWaitDic.clear();
    newHeroIdList.clear();
    bakHeroIdList.clear();
    buyHeroTime = 1;
    enemyList.clear();
    bossList.clear();
    tempListEnemyView.clear();
    enemyNums = dieEnemyCount = 0;

    // A timer left from the last battle would keep counting into the values reset below.
    cancelInvoke({this, &GameController::addGameBeginTime});
    gameTimeBeginTime = gamePowerReciveTime = gameCastleReciveTime = 0;
    currentWaveOder = currentEnemyWave = 1;
    currentWaveOderComplete = isEnemyCreateFinish = false;

    clearSkillEffects();
    setPower(ConfigOther::i().initGamePower);
    _damageShowSystem.CleanUp();
    GEM().OnEvent(GameEventEnum::UIGameReFresh);
    // Ends the pause only because `over_` was reset above.
    setGameState(false);
}

void GameController::releaseObj() {
    // Their owners must let go of auras and orbs, or would hand them back a second time.
    for (const Handle<HeroObj>& piece : hero) piece->releaseBuff();
    // The slots' root is left out: initGrid() destroys its children instead of pooling them.
    for (const Handle<GameObject>& root : {MineTrans, EnemyTans, bulletTrans}) {
        for (const Handle<GameObject>& child : root->children()) returnToPool(child);
    }
}

void GameController::setGameState(bool flg) {
    // Once the battle is over it stays paused, even when Bg asks for the end of a pause on
    // releasing a piece.
    StaticData::Instance().gamePause = flg || over_;
}

void GameController::setColor(bool flg, float colorValue) {
    StaticData::Instance().gameTransparent = flg;
    // Turning the effect off sets the numbers back to 1, whatever value the caller passes;
    // listeners get both the flag and the raw value.
    _damageShowSystem.updateColor(flg ? colorValue : 1);
    GEM().OnEvent(GameEventEnum::GameTransparent, flg, colorValue);
}

void GameController::playParticleEffect(const std::string& effName, Vec3 effPos, float dtime, float scale) {
    loadUnder(bulletTrans, effectAddress(effName), this, [effPos, dtime, scale](GameObject& effect) {
        effect.setPosition(effPos);
        // An object from the pool keeps the scale of its last use, so it is set even when it is 1.
        effect.setLocalScale(scale);
        // The time starts when the effect arrives, not when it was asked for, so a slow load
        // doesn't shorten it.
        returnToPoolAfter(effect, dtime);
    });
}

// Sends one diamond from each piece on the board. Without a callback only the sound plays, and
// with an empty board the callback runs at once, since no diamond could carry it.
void GameController::createStar(const Action<>& callback) {
    playSound("Sound/Sound_Coins.mp3");
    if (!callback) return;
    if (hero.empty()) return callback();
    // A copy, so that changes to the board during the loop can't upset it.
    const std::vector<Handle<HeroObj>> pieces = hero;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const Vec3 from = toUiPoint((*piece)->gameObject().position());
        // Walking backwards makes the front piece the last one. With A, B and C the order is C, B,
        // A, and only A's diamond gets the callback, so it is handed over once.
        StaticData::Instance().addTaskCompleteNum(MaterialId::Diamond, 1, from,
                                                  *piece == pieces.front() ? callback : Action<>());
    }
}

}  // namespace game
