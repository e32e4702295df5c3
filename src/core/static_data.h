// The hub of the game's shared state: cameras, the board and the flags of the running battle, open screens. It sits in
// the first scene and never dies, so others also start routines on it that must outlast a scene.
//
// The rules that many screens share live here too, one source file each in static_data/: the queue of forced pop-ups,
// common cooldowns, energy, card draws and awards.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/game_play_method.h"
#include "core/records/level.h"
#include "core/records/reduce_arg.h"
#include "core/records/time_obj_arg.h"
#include "core/singleton.h"
#include "engine/base/decimal.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Camera;
class EventSystem;
class Sprite;
}  // namespace engine

namespace game {

class GameController;
struct CommonCDArg;
struct DrawCardsConfig;

// One entry of the queue of forced pop-ups.
struct OpenUIActArg {
    std::string uiname;  // the class name of its screen, under which the close is reported
    Action<> act;        // opens it
};

class StaticData : public Singleton<StaticData> {
public:
    // Hero id to number of cards, in the order drawn.
    using CardAmounts = OrderedMap<int, int>;

    void fields(Fields& f) override;

    // ---- The scene ----

    Handle<Camera> Camera3D;  // the battle's
    Vec3 beforePos{};         // where `Camera3D` first stood
    Vec3 beforeRotate{};
    Handle<Camera> CameraUI;
    float Camera3DScale = 0;
    Handle<Camera> CameraRT;  // optional
    int defaultLayer = 0;
    int enemyLayer = 0;
    LayerMask enemyLayerPhysics = 0;       // `enemyLayer` as a mask
    std::string stringGrid = "gridLayer";  // the tag of the board's cells

    Handle<EventSystem> useEventSystem();
    // The local date and hour, "yyMMddHH".
    static std::string BuildVersion();

    // ---- Canvas and sprites ----

    // Loads the tuning assets and the two sprite caches, and measures `screenSize`.
    void initMatSpr();
    // Takes pixels.
    void setBannerSize(float width, float height);

    Vec2 screenSize{};                                // of the root canvas, in canvas units
    Vec2 resolution{1080, 1920};                      // the size that screens are designed at
    float ResolutionScale = 0;                        // the share of the top inset that layouts ignore
    Vec2 m_bannerSize{};                              // in canvas units
    OrderedMap<int, std::shared_ptr<Sprite>> matSpr;  // by material id
    OrderedMap<int, std::shared_ptr<Sprite>> adSpr;   // by advertisement item id

    // ---- The battle ----

    // Counts a material collected in battle and flies its icon from `pos`; `act` runs when it lands.
    void addTaskCompleteNum(int materialId, Decimal count, Vec3 pos, Action<> act = {});

    const std::optional<Level>& levelJson() const { return levelJson_; }
    // Also takes `row` and `column` from it.
    void setLevelJson(std::optional<Level> level);

    Handle<GameController> GameControl;  // false outside a battle
    int row = 0;
    int column = 0;
    float gridSizeW = 1.8f;  // a cell, in world units
    float gridSizeH = 1.8f;
    int mergeMaxLv = 10;
    bool gamePause = false;
    float gameTimeScale = 1;       // as chosen with the speed button
    bool gameTransparent = false;  // enemies are faded
    bool gridHeroClick = false;    // a hero is being pressed
    int currentTownHpMax = 0;
    int currentTownHp = 0;
    int tempCountPowerAdd = 0;  // currency and experience gained in this battle
    int tempCountExperAdd = 0;
    bool tempHeroStopAttack = false;  // developer switches: no attacks, no damage to the town, drags swap
    bool tempTownHp = false;
    bool clickDragGm = false;
    bool isBoxRougeNeedShowGuide = false;  // a tutorial step follows the first box pick
    bool isAdRelife = false;               // which pay option the pick screen shows
    GamePlayMethod currenPlayMethod = GamePlayMethod::Round;
    OrderedMap<int, Decimal> taskCompleteNum;  // materials collected in this battle
    ReduceList newtaskCompleteNum;             // the last battle's settlement
    std::string googleOrderId;                 // of the last purchase

    // ---- Screens, guides and scene changes ----

    std::vector<std::string> OpenUI;  // object names of the screens being shown
    bool canPassImgFly = false;       // the season-pass bar may play its level-up
    int changeSceneTime = 0;          // scene changes so far
    bool beforeLoadObj = true;        // scene changes show the cover screen first
    bool BehindLoad = false;          // the screen that uncovers a scene is playing
    bool canShowGuide = false;
    bool nowisMovePage = false;   // the home pages are laid out
    bool isWaitAllAnima = false;  // holds back the tutorial overlay
    bool needReturn = false;      // a guided drag has ended
    Vec3 verticalScale{1, 0, 1};  // the flat shapes that screens open from
    Vec3 horizontalScale{0, 1, 1};

    // ---- Local notifications ----

    int pushEveryDayTime = 19;  // local hour; its title and body are text keys
    std::string pushEveryDayTimeShowTitle = "push_daily_title";
    std::string pushEveryDayTimeShowStr = "push_daily_body";
    int pushLeaveTime = 24;  // hours after leaving; its title and body are plain text
    std::string pushLeaveTimeShowTitle = "The wall needs you!";
    std::string pushLeaveTimeShowStr = "Your heroes are rested and your rewards are piling up.";

    // ---- Forced pop-ups: one at a time, each when the one before has closed ----

    // `act` queues entries. Input is off until the first can open; during a run the entries just join it.
    void startPop(Action<> act);
    // Queues the pop-ups of the home screen.
    void mainOpenAct();
    // Queues right after the first entry named `behindUI`, or else last.
    void addOpenUIAct(const std::string& uiName, Action<> act, const std::string& behindUI = "");
    void DoOpenUI();
    void removeOpenUI(const std::string& uiName);
    // Gives up a run whose screens a scene change is about to destroy.
    void endPopRun();

    std::optional<std::vector<OpenUIActArg>> OpenUIAct;  // none outside a run; its head is on screen
    Routine IEPop;
    Handle<EventSystem> evt;

    // ---- Common cooldowns ----

    // Arms the countdowns of every feature, or of one, from the saved end times. What is overdue expires at once.
    void allCommonCD();
    void CommonCD(const std::string& oneIndex, bool onlyCanRe);
    // Changes a feature's record and unlists the countdown `timeOneIndex`.
    void calCommonCD(const std::string& oneIndex, const std::string& timeOneIndex, Action<CommonCDArg&> callBack);
    // The daily refill.
    void calCommonCDTomorrow(const std::string& oneIndex);

    // The hub's countdowns, for widgets to bind to. The keys are a feature's key and "cd", "showcd", "hidecd" or
    // "tomorrow"; for energy, `resTimeOneIndex` and the material's id.
    OrderedMap<std::string, Countdown> timeList;
    std::string resTimeOneIndex = "resTimeOneIndex";

    // ---- Energy ("hp") ----

    // Grants the steps that have come due, then arms the countdown to the next.
    void calHp();
    void hpTime();
    // Adds or spends; spending is free during an unlimited period. `hasAddCD` also starts the next period.
    bool setHp(int reduceValue, const std::string& whichGetType, const std::string& whichAdsType, bool hasAddCD);

    // ---- Card draws ----

    // The list without its "card" and "box" entries, followed by the hero cards that those draw.
    ReduceList ChangeReduce(const ReduceList& list);
    // One opening of a box, as reward entries or as amounts.
    ReduceList DrawCardForConfig(const DrawCardsConfig& config);
    CardAmounts calDrawCards(const DrawCardsConfig& config);
    CardAmounts DrawRewardCardItem(const reduceArg& reduce);
    // Opens one box, whatever the entry's count.
    CardAmounts DrawRewardBoxItem(const reduceArg& reduce);
    // One of the pool's eligible heroes, all equally likely; none when there is none. `isDisableNotHas`, despite its
    // name, leaves out the heroes that the player has.
    std::optional<int> DrawCardForPool(int poolId, bool isDisableMax, bool isDisableLock, bool isDisableNotHas,
                                       const std::vector<int>& ignoreHeroIds = {});
    std::vector<int> DrawCardForPoolList(int poolId, bool isDisableMax, bool isDisableLock, bool isDisableNotHas,
                                         const std::vector<int>& ignoreHeroIds = {});
    // The cards that a "card" entry can give, and those of a box, which go to `canSelectHero`.
    ReduceList cardSelectHero(const reduceArg& reduce);
    void ShowDrawCardsConfigPoolCard(const DrawCardsConfig& config);

    OrderedMap<int, ReduceList> canSelectHero;  // by the material id of the quality's card

    // ---- Level awards ----

    static ReduceList calGameAward(const OrderedMap<int, Decimal>& dic);
    // A lost level gives no hero pieces.
    void signAward(OrderedMap<int, Decimal> dic, const std::string& types, bool isWin);

    ReduceList gameAwardData;
    ReduceList gameDoubleAwardData;

protected:
    void awake() override;

private:
    Task<> OpenForceUI();
    void finishPopRun();
    void replayPassPoints();

    void arm(const std::string& key, std::int64_t end, Action<> onExpiry);
    void disarm(const std::string& key);
    void endCooldown(const std::string& oneIndex);
    void endVisibleWindow(const std::string& oneIndex);
    void endHiddenWindow(const std::string& oneIndex);

    std::optional<Level> levelJson_;
    Handle<EventSystem> eventSystem_;
};

// " (no file X)" when a picture at `address` was not found because its file is missing, or nothing. A cell may name a
// .png that an .svg serves, so the file looked for is not always the address.
std::string missingPictureFile(const std::string& address);

}  // namespace game
