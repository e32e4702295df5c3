// The counter of the top bar and of the level bars. It keeps its own copy of each amount, so that the number can lag
// behind the player's holding while reward icons are still flying in. For energy it shows the time to the next refill.
#pragma once

#include <string>
#include <vector>

#include "data/mat_arg.h"
#include "data/reduce_arg.h"
#include "ui/widgets/flying_counter.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class resObj : public FlyingCounter {
public:
    // Reads the holdings, draws them, and listens for changes.
    void setUp();
    void setClickState(bool canClick);
    // Replaces the copies with the player's holdings.
    void checkCount();
    void showText();
    // Applies one change to the copy at that position.
    void addText(int index, const reduceArg& entry);
    // Lets the material's countdown write into the label.
    void timeCD(int index, int matId, Handle<Label> label);
    void OnUpdateCallBack(const ReduceList& list);
    void createFly(const std::vector<Vec3>& startPos, const ReduceList& list);
    void rollNum(Handle<Label> label, int endCount, float rollTime);

    void fields(Fields& f) override;
    void awake() override { setUp(); }
    void onEnable() override;
    void onDisable() override { hasAwake = false; }
    void update() override;

    // One entry for each material shown.
    std::vector<int> materialId;
    std::vector<Handle<Label>> bgText;   // the amount, or the countdown of a material with timers
    std::vector<Handle<Label>> imgText;  // the amount of a material with timers
    std::vector<Handle<Image>> resImg;

    Handle<Button> clickBtn;
    Handle<GameObject> plus;
    bool canClickBtn = false;
    AssetRef openPanel;
    std::string timeEndShowStr;               // in place of the countdown while the material is full
    Handle<RectTransform> perfectSizeLayout;  // the counter takes on its size

    Action<Decimal> updateAct;  // told the amount of a material without timers, whenever it is drawn
    std::vector<MatArg> countList;

private:
    void showTimers(int index);
    int indexOf(int id) const;

    int loopCount = 0;
    Handle<RectTransform> rect;
    bool hasAwake = false;
    Vec3 initStartPos{};
};

}  // namespace game
