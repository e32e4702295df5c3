// The heads-up display of a battle. It also owns two of the battle's rules: the town's hit points, whose loss ends the
// battle, and the experience bar, which earns the skill picks. The first battle's tutorial plays on it.
//
// Each group of members below has a source file of its own in hud/.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/row_table.h"
#include "core/records/skill_rouge.h"
#include "data/reduce_arg.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Animator;
class Label;
class Material;
}  // namespace engine

namespace game {

class GameGuide;
class MButton;
class UiGuideSprite;
class resObj2;
class roundWaringObj;
struct PlayLevelConfig;

class UIGame : public UIBase {
public:
    // ---- Opening and closing (screen.cpp) ----

    void fields(Fields& f) override;
    // Takes the chapter's row.
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;
    void update() override;

private:
    void listen(bool on);
    void close() { HideSelf(); }
    void reSet();
    void resetData();
    Task<> showPowerOnceLoaded();

    Handle<GameObject> allParent, topObj;
    Handle<Label> lvText;
    Handle<resObj2> coin, power;

    // ---- The town's hit points (town.cpp) ----

    void setFullHp(int hp);
    void updateHpNum(int delta);
    void updateMaxHp(int delta);
    // The revive.
    void updateHpPercent(float share);
    void flashHit();
    void handleFall();
    void resetHpText();

    Handle<GameObject> hpObj, hitObj;
    Handle<Label> hpText;
    Handle<RectTransform> progressImg;
    float maxProgress = 390;  // the width of a full bar
    int currentHp = 0;
    int totalHp = 0;
    bool hadShowLose = false;  // this fall has been dealt with
    bool isFirst = true;       // the town has not fallen yet, so a revive may still be offered

    // ---- The buy, fight and speed buttons (buttons.cpp) ----

    void wireButtons();
    void buyClick();
    void fightClick();
    void fastBtnClick();
    void updatePowerBtn();
    void refreshFastBtn();
    void refreshTimeText();
    void playFightAni();
    // The battle waits for the fight button.
    static bool isBetweenRounds();

    Handle<MButton> buyBtn, fastBtn, fightBtn, settingBtn;
    Handle<Label> needPowerText, timeScaleText;
    std::shared_ptr<Material> grayMat;
    float showTimeText = 1;  // the number on the speed button

    // ---- Nudging an idle player towards the fight button (hints.cpp) ----

    void runIdleHints();
    void showArrowTip(bool flag);
    void stopFightAnimation();
    void playArrowAni(const Handle<GameObject>& parent, Vec3 position, bool turnUp);
    void pointArrowAt(const GameObject& target);
    void stopArrowAni() { ArrowObj->setActive(false); }

    Handle<GameObject> ArrowObj;
    Handle<Animator> _fightAnimator;
    float fightBtnTimeCount = 0;
    bool canShowArrow = false;
    float showArrrowTime = 0;

    // ---- Experience (experience.cpp) ----

    void resetExperience();
    void updateExpProgress(int exp);
    void toNextLevelExp();
    void offerLevelUp();
    void refreshImgProgress();

    Handle<RectTransform> rectParent, expProgress;
    Shared<RowTable<PlayLevelConfig>> _playlevelConfigTable;
    int playLevelShowTime = 1;  // the level within this battle
    int currentExpMax = 0;
    int tempExpNum = 0;
    bool hadShowRouge = false;  // this level's pick has been asked for
    bool levelUpHeld_ = false;  // it fell due during another pick, or while the wall was down

    // ---- How far the battle has come: the strip of rounds, or the endless mode's bar and clock (progress.cpp) ----

    void resetProgress();
    void updateProgress(float share);
    void updateTimeText(int seconds);
    // Endless: a share of the bar, and a marker's template. Otherwise: a round, and its icon.
    void createTipObj(float value, const std::string& address);
    void RefreshRoundTop(bool animate);
    void layOutComingRounds(int current, bool animate);
    void layOutLastRounds();

    Handle<RectTransform> progressParent, progress;
    Handle<Label> textTime;
    Handle<GameObject> roundTopParent;
    std::vector<Handle<GameObject>> listObj;  // the markers on the bar
    std::vector<Handle<roundWaringObj>> roundList;

    // ---- What floats over the field (tips.cpp) ----

    void showRougeTip(const skillRouge& pick);
    void showRoundAwardTip(const ReduceList& rewards);
    void playPowerFlyAni(Vec3 position, int count);

    Handle<GameObject> flyEndTran;

    // ---- The tutorial (tutorial.cpp) ----

    void showGuideStep(int step);
    void stageGuideStep(int step);
    void updateDarkObj(bool flag) { darkObj->setActive(flag); }
    void setButtonEnable(bool flag);
    // Dims all that shares the target's parent, and brings the target in front of that.
    void spotlight(GameObject& target);
    void showBoardFinger();

    Handle<GameObject> darkObj, fingerObj;
    Handle<GameGuide> _gameGuide;
    Handle<UiGuideSprite> spriteObj;
    bool isShowGuide = false;
    int currentStep = 0;
    int guideCreateNum = 0;  // purchases in the step that fills the board
};

}  // namespace game
