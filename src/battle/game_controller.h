// Runs one battle. The battle scene holds exactly one, which the rest of the game reaches as `GameControl` of
// StaticData. It owns the board, the currency, the waves, the enemies and the skills picked; the town's hit points and
// the experience bar belong to the battle screen.
//
// In Round mode the player starts each round, and the clock runs only while one is fought. In endless mode it runs from
// the start. Each group of members below has a source file of its own in controller/.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/damage_numbers/damage_show_system.h"
#include "battle/enemy/create_enemy_view.h"
#include "config/ids.h"
#include "config/row_table.h"
#include "core/prelude.h"
#include "core/records/skill_rouge.h"
#include "core/records/slicing_view.h"
#include "data/reduce_arg.h"
#include "engine/base/ordered_map.h"
#include "services/level_counters.h"

namespace engine {
class Template;
}

namespace game {

class Bg;
class EnemyManager;
class GridObj;
class HeroObj;
class boomTrap;
struct EnemyConfig;
struct HeroConfig;
struct NChapterConfig;
struct NChapterWave;
struct SkillValueConfig;

using EnemyList = std::vector<Handle<EnemyManager>>;
using SkillOffer = std::vector<Row<SkillValueConfig>>;

// A slot is named by a Vec2i whose x is the row, counted from the bottom, and whose y is the column.
inline constexpr Vec2i kNoSlot{-1, -1};

enum class gameState { none };

class GameController : public Component, public LevelCounters {
public:
    // Set in the settings store once the player has left a battle; until then a loss offers no revive.
    static constexpr const char* kLeftABattleKey = "isfirstComeInGame";

    // ---- Set-up and the frame (driver.cpp) ----

    GameController();
    void fields(Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    void analysisLevel(bool isRevoke);
    void restartGame() { analysisLevel(false); }
    void createLevel();
    void loadBg();
    void init();
    void clearData();
    void initGameManagerView();
    // Returns all pieces, enemies and effects to their pools.
    void releaseObj();

    // The pause is a flag, not the time scale. A battle that is over stays paused whatever is asked.
    void setGameState(bool flg);
    // Fades enemies, effects and numbers to `colorValue`, or brings them back.
    void setColor(bool flg, float colorValue);
    // Shows the effect of that name for `dtime` seconds.
    void playParticleEffect(const std::string& effName, Vec3 effPos, float dtime, float scale);
    // Flies a diamond from every piece; `callback` runs when the first piece's has landed.
    void createStar(const Action<>& callback);
    game::DamageShowSystem& DamageShowSystem() { return _damageShowSystem; }

    // Hooks for which this game has no use: it has no path finding, and saves nothing of a running battle.
    void setAstar() {}
    void setAstarPath() {}
    void initHero() {}
    void reciveRoundAllHero() {}
    void saveHeroData() {}
    void findIsHeroSkill(int /*skillId*/) {}
    gameState getGameState() const { return currState; }
    gameState currState = gameState::none;
    int revokeNum = 0;

    // The parents of pieces, enemies, slots, and of all that flies or glows.
    Handle<GameObject> MineTrans, EnemyTans, GridTrans, bulletTrans;
    Handle<GameObject> bgObj;
    Handle<Bg> _bg;
    Row<NChapterConfig> _levelInfo;
    bool isFirstPlayGame = false;

    // ---- The board (board.cpp) ----

    void initGrid();
    void createFrame();
    // New rows go on top.
    void addGridRow(int nums);
    void hideGrid();
    void showGrid();
    Vec3 getPosByRowAndCol(int row, int col) const;
    Handle<GridObj> findGridByPos(Vec2i pos) const;
    Handle<GridObj> findGrid(const HeroObj& piece) const;
    Handle<HeroObj> returnGridEntity(const GridObj& grid) const;
    // A random free slot, or kNoSlot.
    Vec2i getCancreatePos() const;

    std::map<std::pair<int, int>, Handle<GridObj>> gridDic;
    std::vector<Handle<GameObject>> frameObjList;
    Vec3 startPos{0};  // the left edge of the board, level with the middle of row 0

    // ---- Power, purchase and merging (pieces.cpp) ----

    // The battle currency, which buys heroes.
    int power() const { return m_power; }
    void setPower(int value);
    // With `needUpdate` the counter changes at once; without, it waits for a flying icon.
    void changePower(int count, bool needUpdate);
    void powerFly(int count, Vec3 worldPosition);
    // The price of the next hero.
    int getCurrenPower() const;

    // The buy button. `showGuide` moves the tutorial on when the hero arrives.
    void createHero(bool showGuide);
    // These two only place a piece: the caller records the slot with Saver.
    bool createHero(int row, int column, int id, int mergeLv, bool showGuide);
    void createGridBox(int row, int column, int id, int mergeLv);
    // Records the slot and places a hero on it.
    void placeHero(Vec2i slot, int id, int mergeLv, bool showGuide = false);

    // The next hero: the tutorial's, the developer's, or one from the bag.
    int getGuideHeroId();
    int getCanCreateId();
    // A bagful holds every hero of the lineup and two more, and is used up before it is refilled with the same.
    int createNewHeroId();
    int getCanCreateIdExcept(int hid) const;

    // After a merge: the merged box (`isUpGradle`) or a chance of a new one, and then one box that is owed.
    void createRandomBox(Vec2i position, bool isUpGradle, int mergeLv);
    // False on a full board, where `needAdd` makes the box owed.
    bool createBox(bool isUpGradle, Vec2i position, int mergeLv, bool needAdd);
    // Both pieces have left the board already; the result takes the slot of the second.
    void MergeHeroData(const HeroObj& destroyEntity, const HeroObj& mergeEntity);
    void MergeBoxData(const HeroObj& destroyEntity, const HeroObj& mergeEntity);
    void removeHeroObj(Handle<HeroObj> obj, bool realease);
    // Marks the pieces that match the held one, and fades the others. With none, all return to normal.
    void showMerGeEffect(const Handle<HeroObj>& held);
    // The fight button.
    void startFight(bool flg);
    bool getGameFightState() const { return isGameFight; }

    // Heroes and boxes, in the order of arrival.
    std::vector<Handle<HeroObj>> hero;
    int m_power = 0;
    int buyHeroTime = 1;  // the number of the next purchase
    std::vector<int> newHeroIdList, bakHeroIdList;
    OrderedMap<int, int> baxCreateWaitDic;  // boxes owed, by grade
    bool isGameFight = false;

    // ---- Waves and the clock (waves.cpp). "Waring" is a warning, "Oder" an order. ----

    Task<> readLevelData();
    void addTopWaringObj();
    // One tick of the clock.
    void addGameBeginTime();
    void checkPoweradd();
    void checkCastleHp();
    void toNextRound();
    void resetGameBeginTime();
    void showRoundWaring();
    void showWaring(int waringType);
    void sendWaveOrderAward();
    // What the round that has just ended gives, without hero cards.
    ReduceList getRoundReward() const;
    void updateMaxSmallLv();
    // For developers: jumps to a second in endless mode, and to a round otherwise.
    void addGameTime(int timeV);
    // A random column that holds a piece; 0 on an empty board.
    int getHadHeroCol() const;
    int getCurrentWaveOder() const { return currentWaveOder; }
    int getGameTimeBegin() const { return gameTimeBeginTime; }

    Shared<RowTable<NChapterWave>> _NChapterWaveTable;
    int gameTimeBeginTime = 0;  // the clock, in seconds
    int maxCurrentWaveOder = 0;
    bool currentWaveOderComplete = false;  // Round: all of this round has spawned
    bool isEnemyCreateFinish = false;      // endless: all of the last wave has spawned
    int currentEnemyWave = 1;              // endless: the waves survived
    int gamePowerReciveTime = 0, gameCastleReciveTime = 0;

    // ---- Offers and picks (picks.cpp). "Rouge" is a roguelike skill. ----

    void initRougeList();
    void initRougeSkillList();
    // Stops offering the skills that have reached their cap.
    void refreshRougeList();
    void removeSkillListByfactor();
    // An offer may hold fewer rows than asked for, or none.
    SkillOffer getRandomSKillList(int nums);
    // `boxId` is kBoxTagBase plus the box's grade.
    SkillOffer getRandomBoxList(int boxId);
    // The sum of the skill's picks in this battle.
    Decimal getRougeValue(int skillId) const;
    // Whether the skill's hero is in the lineup.
    bool skillTagsContains(int skillId) const;
    bool checkSkillPre(int rowId) const;
    void addRouge(const skillRouge& pick, bool isGM = false);
    void showRougeTip(const skillRouge& pick);
    // Opens the level-up pick, unless another pick is open or the battle is over: ask again afterwards.
    void showRougeChoice();
    void addBoxRouge(int grade, Vec2i slot);
    // Takes the skill that the last battle's roulette kept.
    void addSkillReserve();
    const std::vector<skillRouge>& getHadAddRougeList() const { return skillRougeList; }
    bool getHadShowRouge() const { return hadShowRougeSkillUi; }
    void setHideRouge() { hideRouge = true; }

    // The totals of the lineup's skills and of the global ones. A picked skill is in both.
    OrderedMap<int, Decimal> hadAddRougeDic, hadAddGoalRougeDic;
    SkillOffer skillValueList;               // what level-ups draw from
    OrderedMap<int, int> skillValueDic;      // the weights of the latest draw
    std::vector<int> hadAddList;             // the value rows taken
    std::vector<int> skillFirst;             // value rows promised to the first battle
    std::vector<skillRouge> skillRougeList;  // the picks that may be kept for the next battle
    int reverSkillNum = 0;
    Vec2i openBoxVec{0, 0};
    bool hadShowRougeSkillUi = false;
    bool hideRouge = false;

    // ---- Skills that act on the whole battle (skill_effects.cpp). "Leishou", however spelt, is the hunter. ----

    void takeEffectRouge(const skillRouge& pick);
    // Interest, healing and rerolls, at each change of round.
    void addRougeRouondReward();
    int getRougeRoundReward() const { return arroundPower; }
    void addRandomGridHeroChange();
    void roundRandomHeroId();
    void createOtherRandomHero(Handle<HeroObj> piece);
    void updateHerpMergeLvRandom(int count);
    // Promotes the hero's pieces whose grade is below `limit`.
    void updateHeroMergeLv(int heroId, int limit);
    void addInitHeroMergeLvAdd(int heroId);
    void boxToChangeHero(int grade);
    void getBox(int count, int grade);

    // The number of other hunters that a hunter's pack bonus counts.
    int getLieshowTeamAttack() const;
    void setLeishouTeam(bool flg) { leishouTeam = flg; }
    bool getLeishowTeam() const { return leishouTeam; }
    void catBuffAddApeed(float value) { catBuff = value; }
    void catBuffRangSet(bool flg) { catBuffRange = flg; }
    // The attack speed that the cats around a slot add.
    float catBuffAdd(int row, int col) const;
    bool checkBoomTrapCanCreate() const;
    void addBoomTrapNum(const Handle<boomTrap>& trap);
    void removeBoomTrapNum(const Handle<boomTrap>& trap);
    float EmemyExpPercent() const { return ememyExpPercent; }
    float EnemySpeedReduce() const { return enemySpeedReduce; }

    float ememyExpPercent = 0, enemySpeedReduce = 0;
    bool addPower10 = false;  // endless: `power10Num` comes every ten ticks
    int power10Num = 0;
    int roundPowerPercent = 0;  // Round: power for every ten held, of which `arroundPower` was last paid
    int arroundPower = 0;
    bool CastleHp = false;  // endless: the town heals by `castleReciveHp` every five ticks
    int castleReciveHp = 0;
    float castleReciveHpRound = 0;  // Round: the share of the town healed after each round
    bool leishouTeam = false;
    float dichiPercent = 0;  // the striker's chance to skip a grade
    float catBuff = 0;
    bool catBuffRange = false;              // the cats' aura reaches diagonally
    bool catBuffDazhao = false;             // "dazhao": the cats' ultimate, a sweep of the field
    std::vector<Vec2i> heroRandomList;      // slots whose hero is rerolled each round
    OrderedMap<int, int> initHeroMergeAdd;  // extra starting grades, by hero
    std::vector<Handle<boomTrap>> listBoomTrap;

    // ---- Enemies (enemies.cpp) ----

    void realCreateEnemy(Row<EnemyConfig> econfig, float hpPercent, float attackPercent, int col);
    void removeEnemyObj(Handle<EnemyManager> obj, bool release);
    // Remember all live bosses, or one, for the next revive to bring back.
    void addBossListView();
    void addBossListView(const EnemyManager& boss);
    void createBossRelife();
    void createCatDazhaoEff();

    // Each of these empties the list first. Only the search by column also finds enemies still leaving the portal.
    void findEnemyOverlapBox(EnemyList& found, Vec3 center, Vec2 size, float angle) const;
    void findEnemyCircle(EnemyList& found, Vec3 center, float radius) const;
    void findEnemyByCol(EnemyList& found, int col) const;
    void findEnemyByColAndDistance(EnemyList& found, int col, Vec3 center, float distance) const;

    EnemyList enemyList, bossList;
    int enemyNums = 0;      // also counts those that are still loading
    int dieEnemyCount = 0;  // since the last sweep
    std::vector<createEnemyView> tempListEnemyView;
    Vec3 enemCreatePosition{0};

    // ---- The end (ending.cpp). "Relife" is the revive. ----

    // Ends the battle as won or lost, once.
    void showGameState(bool flg);
    void showRelife();
    void relife(bool full);
    // True from a win or the fall of the wall on, until a revive.
    bool isOver() const { return over_; }
    // After a win it also moves the round past the last one, so ask once.
    ReduceList getSettlementReward();
    // Leaves the settlement, for the skill roulette or for home.
    void needShowSkill();
    void winForGM();
    void getPoint() override;
    void clearPoint();
    void countHeroDamage(int heroId, int damage);

    bool isWin = false;
    OrderedMap<int, std::int64_t> damageByHero;

    // ---- The tutorial of the first battle (guide.cpp) ----

    // One of guide_steps.h.
    void setGuideStep(int step);
    int getGuideStep() const { return currentGuideStep; }
    bool getIsGuideState() const { return isGuideIng; }
    void setGuideState(bool flg) { isGuideIng = flg; }
    // The piece on a slot, if the tutorial lets the player touch it.
    Handle<HeroObj> findGridEntity(const GridObj& grid, bool canFindEnemy) const;
    bool isGuideObj(Vec2i pos) const;
    // Highlight two equal pieces of grade 1, or one box.
    void sendGuideSlicing(bool isBox);
    void sendGuideSlicingClickBox();

    bool isGuideIng = false;
    int currentGuideStep = 0;
    int guideTime = 0;
    int guideBoxNum = 0;  // boxes placed in this battle
    std::vector<int> guideHeroIdList{HeroId::kSwordsman, HeroId::kSwordsman, HeroId::kArcher, HeroId::kWitch};
    std::vector<slicingView> sendView;

private:
    Task<> waitLoading();
    void createRoots();
    void clearSkillEffects();

    Vec2 slotSpriteSize() const;
    void addSlots(int firstRow, int rowCount);

    void landPiece(GameObject& object, Vec2i slot, const Row<HeroConfig>& info, int mergeLv, int heroLv, int id);
    void settlePiece(HeroObj& piece);
    void showMergeResult(Vec3 position);

    std::vector<Row<NChapterWave>> waveRows() const;
    Row<NChapterWave> lastWave() const;
    std::vector<int> occupiedColumns() const;
    void tickEndless();
    void tickRound();
    void requestDueGroups(const NChapterWave& wave);
    void spawnRequested();
    void openRound(int round);
    void winLastRound();

    void weigh(SkillOffer& rows);
    SkillOffer drawOffer(SkillOffer& rows, int count) const;
    void keepFirstBattlePromise(SkillOffer& offer);
    void openPickScreen(int boxId);

    void promote(Handle<HeroObj> piece);

    void pauseForEnd();
    void settleWin();

    void beginGuide();
    void guideAfterHero(bool showGuide);
    void guideAfterBox();
    void highlight(const std::vector<Handle<HeroObj>>& pieces);

    // From the scene: a slot, the frame's straight edge, its top and its bottom corner, and the numbers' material.
    std::shared_ptr<Template> gridUseObj, frame1, frame2, frame3;
    std::shared_ptr<Material> fontMaterial;

    game::DamageShowSystem _damageShowSystem;
    std::vector<createEnemyView> _createEnemyList;  // the spawns of this tick
    bool over_ = false;
    bool settled_ = false;
};

// The running battle. Throws outside one.
GameController& battle();

}  // namespace game
