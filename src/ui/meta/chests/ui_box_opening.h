// Plays a chest and reveals its rewards one by one; then, or on "skip", it hands over to UIBoxOpenEnding. It grants
// nothing. The lengths of its two animations set the whole timing.
#pragma once

#include <memory>
#include <vector>

#include "data/mat_arg.h"
#include "data/record.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class MButton;
class UIHeroObj;
class awardObj;
class engineAnimaTool;

// The pictures of one chest, closed and open.
struct boxAllPic {
    std::shared_ptr<Sprite> state1;
    std::shared_ptr<Sprite> state2;

    void fields(auto& f) {
        f("state1", state1);
        f("state2", state2);
    }
};

class UIBoxOpening : public UIBase {
public:
    // Takes a UIBoxOpeningArg.
    bool OnShow(const ShowArg& obj) override;
    // Reveals the next reward, or the result when none is left.
    void show();
    // With `needShowReduceCount` a hero's card shows its pieces before the gain.
    void stepShow(int index, int count, bool needShowReduceCount);
    void openReward();

    void fields(Fields& f) override;

private:
    void showButtons(bool visible);
    void showCountLeft();

    Handle<engineAnimaTool> boxAnima;
    std::vector<boxAllPic> boxImg;  // by picture number, from 1
    Handle<Image> boxState1;
    Handle<Image> boxState2;
    Handle<Label> countText;
    Handle<MButton> continueBtn;
    Handle<MButton> soonOpenBtn;  // skips
    Handle<GameObject> normalShow;
    Handle<game::awardObj> awardObj;
    Handle<GameObject> heroShow;  // its parent is where rewards appear
    Handle<UIHeroObj> hero;

    int showIndex = 0;  // of the next reward
    Record<MatArg> boxExpMat;
    ReduceList showReduce;  // all but the chest experience
    ReduceList realReduce;
};

}  // namespace game
