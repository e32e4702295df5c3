// The tutorial's layer over the board. It marks the slots that the battle names, and a finger shows what to do: drag
// from the first to the second, or tap the only one.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/records/slicing_view.h"

namespace game {

class UiGuideSprite : public Component {
public:
    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void showGuideStep(const std::vector<slicingView>& views);
    void playFingerAni();
    void playFingerClickAni();
    void clearFingerAni();

private:
    // Gives the slot's place on the canvas.
    Vec3 markSlot(const slicingView& view);

    Handle<GameObject> parent;     // of the marks
    Handle<GameObject> fingerObj;  // its first child is the hand
    Handle<GameObject> mergeHeroText, mergeBoxText, mergeBoxTextDoubleClick;
    Vec3 fromPos{0}, toPos{0};
};

}  // namespace game
