// The overlay guide: tutorials that come from tables. A request names what the player has, the guide table picks a
// guide for it, and that guide's steps play once in the player's life. A step dims the screen but for a hole, lets one
// tap or drag through to its target, and has a character explain. "Animal" and "cat" both mean that character.
//
// One overlay lives in a scene, hidden until a guide runs. Requests are served one at a time.
#pragma once

#include <any>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/row.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Label;
class Material;
class Template;
}  // namespace engine

namespace game {

class animalTools;
class objTouch;
struct GuideConfig;
struct guideDialogArgs;

class UIGuide : public UIBase {
public:
    void fields(Fields& f) override;
    void awake() override;
    bool receive(std::string_view message, const std::string& argument) override;
    bool OnShow(const ShowArg& obj) override;

    // -- Requests and progress (ui_guide.cpp)

    // Queues a `guideDialogArgs`, and serves it if it is alone and the pages are laid out.
    void OnGuideCallBack(const std::any& data);
    // Serves the first request, whatever else is waiting.
    void checkGuide();
    // Gives the last request its close hook. Without a request, the hook runs at once.
    void addNowGuideCloseAct(const Action<Action<>>& act);
    void Init(const guideDialogArgs& request);
    // Shows the next step, or ends the guide.
    void showGuide();
    void skip();

    std::deque<std::any> guiList;   // the requests; the first is being served
    std::vector<int> guideEndList;  // the steps finished
    float needTimeScale = 1;
    bool isJoinOpen = false;  // a step has been shown in this scene

    // -- One step (guide_step.cpp)

    // These take world points, and pass the drag on to the object that it began on.
    void beginDrag(Vec3 point);
    void onDrag(Vec3 point);
    void endDrag(Vec3 point);

    Handle<RectTransform> clickRect;  // carries a `clickOver`
    Handle<GameObject> dialogBg;      // the large dialog box
    Handle<Label> dialogText;
    Handle<RectTransform> dialogRandom;  // the speech bubble, which a step places
    Handle<Label> dialogRandomText;
    Handle<RectTransform> dialogRandomFinger;
    Handle<animalTools> dialogRandomFingerAnimal;  // optional
    Handle<Button> skipBtn;

    // -- The hole (guide_hole.cpp)

    // Opens the hole wide, round (0) or rectangular (1); it then shrinks onto `digHoleRect`.
    void DigHole(int type);
    void update() override;

    Handle<Image> maskLayer;
    Handle<RectTransform> digHoleRect;

    // -- The characters (guide_characters.cpp). The lists have one entry for each side of the screen.

    // Lets go of their templates.
    void OnHide() override;

    std::vector<Handle<GameObject>> Animal;       // the holder, which slides
    std::vector<Handle<GameObject>> AnimalStand;  // within it, the character's parent
    std::vector<Handle<GameObject>> AnimaInSidePos;
    std::vector<Handle<GameObject>> AnimaOutSidePos;
    std::vector<Handle<Label>> catName;
    std::shared_ptr<Material> grepMat;  // "grey": for the one who listens
    std::shared_ptr<Material> currMat;  // for the one who speaks

private:
    using Step = Row<GuideConfig>;

    guideDialogArgs* firstRequest();
    void serveFirst();
    void startGuide(const std::string& name);
    void endGuide();
    // Drops the first request, and serves the next.
    void checkGuiList();
    void disableOwnButton();

    bool hasStepsLeft() const;
    Step currentStep() const;
    void present(const Step& step);
    void anchorParts(const GuideConfig& step);
    void placeBubbleAndFinger(const GuideConfig& step);
    void placeHoleAndClickArea(const GuideConfig& step);
    void loopFinger(Vec2 target);
    void listenForTouch(const GuideConfig& step);
    void showDialogText(const Step& step);
    void makeClickable();
    void onStepClick();
    void finishStep();
    void removeTouch();
    Handle<objTouch> draggedTouch() const;

    void followHole(float& current, float target, float& velocity, std::string_view parameter);

    void sendCharactersOut();
    void clearStand(std::size_t side);
    void greyListener(const GuideConfig& step);
    void bringSpeaker(const Step& step);
    void createAnimal(const Step& step);
    void playCharacter(std::size_t side, const std::string& animation);

    bool Click = false;  // a dialog has been shown; it stays set
    bool isEnd = true;   // no guided drag is under way
    int returnJump = 0;  // the step, counted from 1, that a failed drag goes back to
    Handle<GameObject> dragObj;

    // Z is the hole's radius or width, and W its height.
    std::array<Vec3, 4> corners{};
    float diameterZ = 0, diameterW = 0;
    float currentZ = 0, currentW = 0;
    float zVelocity = 0, wVelocity = 0;
    std::shared_ptr<Material> material;

    std::array<std::string, 2> animalPathName;
    std::array<Handle<GameObject>, 2> animalCat;
    std::map<std::string, std::shared_ptr<Template>> animalObj;
};

}  // namespace game
