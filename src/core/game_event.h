// The events of the game's bus, and the arguments that each one carries. Sending or listening with other types does
// not compile. A listener takes them by value or by const reference; an event with no types noted carries nothing.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/row.h"
#include "core/event_arguments.h"
#include "core/records/game_play_method.h"
#include "engine/base/decimal.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace engine {
class GameObject;
}

namespace game {

class Enemy;
class IAttacker;
class UIBase;
class UIHeroObj;
struct NChapterConfig;
struct SkillValueConfig;
struct UIBottomArg;
struct UIMaskArg;
struct UITopArg;
struct guideDialogArgs;
struct reduceArg;
struct skillRouge;
struct slicingView;
struct timeObjArg;
struct unLockArgs;
struct waitArg;

// clang-format off
enum class GameEventEnum {
    NONE,
    LoadInfoUpdated,           // (std::string) the loading step's caption
    LoadProgValueUpdated,      // (float) loading progress, 0 to 1
    Resource_Update,
    CreateBlock,
    SceneIsComplete,
    SceneDefaultUIIsComplete,
    Mask_ShowOrHide,           // (std::shared_ptr<UIMaskArg>) a screen's request to the dimming mask
    CloseUINetWork,            // (waitArg) the network is back
    OpenUINetWork,             // (waitArg) the network is lost
    TimeThread,                // (std::shared_ptr<timeObjArg>) registers or replaces a countdown
    RemoveTimeThread,          // (std::shared_ptr<timeObjArg>) stops the countdowns with this key
    NetWorkTimeResult,         // server time came; the clock listens for a std::any, so it never hears this
    NetWorkTimeResult2,        // server time was applied
    PassCheckAnimaResult,
    CsvInfo_LoadComplete,
    CheckGuide,                // the tutorial overlay checks again
    Guide,                     // (guideDialogArgs) asks for a tutorial dialog; a listener may take std::any
    AddNowGuideCloseAct,       // (Action<Action<>>) a close hook for the current tutorial dialog
    ResUpdate,                 // (std::vector<reduceArg>) amounts changed, without a fly-in
    UnLockEvent,               // (unLockArgs) the player's value for an unlock condition
    UnLockPosEvent,            // unlock markers place themselves again
    GameResFly,                // (int, Decimal, Vec3) material, amount, and where its icon flies from
    GameResUpdate,             // (int, Decimal) material, and the change of its battle counter
    GameResFly2,               // (int, Decimal, Vec3, Action<>) GameResFly, with a call on landing
    ResFly,                    // (std::vector<Vec3>, std::vector<reduceArg>) start points, and the rewards that fly
    UITopClose,                // closes the top bar
    UITopActive,               // (std::shared_ptr<UITopArg>) a screen's request to the top bar
    UIBottomActive,            // (std::shared_ptr<UIBottomArg>) a screen's request to the bottom bar
    UILevelAwardUpdate,
    UILevelAwardUpdate2,
    UIStarAwardUpdate,         // a level award was granted
    UIBgScrollClick,           // (int) the page whose tab was pressed
    UIBottomSelect,
    UIBottomPageBtn,           // (int, bool, bool) a page change starts: page, animated, by drag
    UIBottomPageBtn2,          // (int, bool, bool) a page change ends: page, animated, by drag
    UIBottomAddBtn,            // (std::vector<Handle<UIBase>>) the home pages are loaded
    UITopSetting,              // the settings screen closed
    UISettingClose,            // closes the settings screen
    ShowWinEff,
    ChangeState,
    InitFlyClickObj,
    RiseBottom,                // the banner came or went: screens lay themselves out again
    GameWin,
    UIGameReFresh,             // resets the battle display
    GameTopHpChange,
    GameTopResChange,
    UIGameClose,               // closes the battle display
    UIRougeSure,               // (skillRouge) a skill was picked
    UIRougeClose,
    UIRougeReFresh,
    UILevelProgChange,         // the battle display opened
    UiTopGameProgress,         // (float) wave progress, 0 to 1
    UiTopGameProgressObj,      // (float, std::string) a wave marker: fraction or round, and its address
    UIShopRefresh,             // refreshes the shop
    UIMainUseLv,               // a chapter was chosen on the map
    UIMainPlayBtnChangeMode,   // (GamePlayMethod) the play mode was switched
    UIMainForceUIClose,        // (std::string) the class name of a screen that closed
    UpdateFight,               // refreshes the fighting power
    HeroUpdate,                // (int, int, int) hero, new level, old level
    HeroUnLock,                // (Handle<UIHeroObj>) the card of a hero just unlocked
    OpenHeroSkillItemDetail,   // (Handle<GameObject>, Row<SkillValueConfig>, std::string) a tooltip
    CloseHeroSkillItemDetail,  // hides the skill tooltip
    UILevelMapMoveEnd,         // (Row<NChapterConfig>) the chapter on which the map settled
    CardBoxLvChange,
    UIGiftTips,                // (int) the gift group that changed
    UIFirstPayTips,            // refreshes the first-purchase marker
    UIPassRresh,               // season-pass data changed
    UITaskRefresh,             // task progress changed
    UIFundReRresh,             // growth-fund data changed
    EnemyDeadEvent,            // (Handle<Enemy>, Handle<IAttacker>) the dead enemy and its killer
    SkillLearnedEvent,
    GameRevivedEvent,          // the player revived
    UiGameTotalHp,             // (int) the change of the town's hit points
    UiGameMaxHp,               // (int) the change of the town's maximum hit points
    UiGameHpPercent,           // (float) town hit points as a fraction
    EnemDamage,
    LevelExperience,           // (int) battle experience gained
    levelExperienceNext,       // the experience bar moves on to the next level
    GameStatePause,            // (bool) true pauses the battle
    GameTransparent,           // (bool, float) whether enemies fade, and to what alpha
    EnemyDie,                  // (int) the object id of the killing hero
    GameRougeRefresh,          // the picked skills changed
    gamePowerFly,              // (Vec3, int) battle currency flies in: from where, how much
    GameGuideNew,              // (int) the battle tutorial's step
    GameGuideNewSlicing,       // (std::vector<slicingView>) the slots that the tutorial points at
    GameGuideShowControll,     // (bool) the tutorial's dark overlay
    GameTopTimeRefresh,        // (int) battle time in seconds
    GameRougeTip,              // (skillRouge) shows a tip for an applied skill
    GameRoundAwardTip,         // (std::vector<reduceArg>) shows a round's reward
    GameUpdatePowerBtn,        // the battle currency changed
    BeginLoadIngGame,          // the shell's login has finished
    GameRefreshFastBtn,        // refreshes the speed button
    GameRefreshRoundWaringObj, // (bool) the wave warning marker
    GameAddClickUi,            // closes the tap panel
    GameNoClickArrowTip,       // (bool) the idle arrow hint
    GameRougeDarkShow,         // (bool) darkens behind the pick screen
};
// clang-format on

template <>
struct EventRules<GameEventEnum> {
    template <class Given>
    static consteval bool allows(GameEventEnum event) {
        using enum GameEventEnum;
        switch (event) {
            case UIBgScrollClick:
            case UIGiftTips:
            case UiGameTotalHp:
            case UiGameMaxHp:
            case LevelExperience:
            case EnemyDie:
            case GameGuideNew:
            case GameTopTimeRefresh: return kAre<Given, int>;
            case GameStatePause:
            case GameGuideShowControll:
            case GameRefreshRoundWaringObj:
            case GameNoClickArrowTip:
            case GameRougeDarkShow: return kAre<Given, bool>;
            case LoadProgValueUpdated:
            case UiTopGameProgress:
            case UiGameHpPercent: return kAre<Given, float>;
            case CloseUINetWork:
            case OpenUINetWork: return kAre<Given, waitArg>;
            case UnLockEvent: return kAre<Given, unLockArgs>;
            case UIRougeSure:
            case GameRougeTip: return kAre<Given, skillRouge>;
            case LoadInfoUpdated:
            case UIMainForceUIClose: return kAre<Given, std::string>;
            case UIMainPlayBtnChangeMode: return kAre<Given, GamePlayMethod>;
            case AddNowGuideCloseAct: return kAre<Given, Action<Action<>>>;
            case HeroUnLock: return kAre<Given, Handle<UIHeroObj>>;
            case UILevelMapMoveEnd: return kAre<Given, Row<NChapterConfig>>;
            case ResUpdate:
            case GameRoundAwardTip: return kAre<Given, std::vector<reduceArg>>;
            case GameGuideNewSlicing: return kAre<Given, std::vector<slicingView>>;
            case UITopActive: return kAre<Given, std::shared_ptr<UITopArg>>;
            case Mask_ShowOrHide: return kAre<Given, std::shared_ptr<UIMaskArg>>;
            case TimeThread:
            case RemoveTimeThread: return kAre<Given, std::shared_ptr<timeObjArg>>;
            case UIBottomAddBtn: return kAre<Given, std::vector<Handle<UIBase>>>;
            case UIBottomActive: return kAre<Given, std::shared_ptr<UIBottomArg>>;
            case gamePowerFly: return kAre<Given, Vec3, int>;
            case GameTransparent: return kAre<Given, bool, float>;
            case GameResUpdate: return kAre<Given, int, Decimal>;
            case UiTopGameProgressObj: return kAre<Given, float, std::string>;
            case EnemyDeadEvent: return kAre<Given, Handle<Enemy>, Handle<IAttacker>>;
            case ResFly: return kAre<Given, std::vector<Vec3>, std::vector<reduceArg>>;
            case HeroUpdate: return kAre<Given, int, int, int>;
            case UIBottomPageBtn:
            case UIBottomPageBtn2: return kAre<Given, int, bool, bool>;
            case GameResFly: return kAre<Given, int, Decimal, Vec3>;
            case OpenHeroSkillItemDetail: return kAre<Given, Handle<GameObject>, Row<SkillValueConfig>, std::string>;
            case GameResFly2: return kAre<Given, int, Decimal, Vec3, Action<>>;
            case Guide: return kAre<Given, guideDialogArgs> || kAre<Given, std::any>;
            case NetWorkTimeResult: return kAre<Given> || kAre<Given, std::any>;
            default: return kAre<Given>;
        }
    }

    static std::string_view name(int event);
};

}  // namespace game
