// A chapter's background. It turns touches into the gestures of the board: drag a piece onto its equal to merge them,
// double-tap a box to open it. The battle pauses while a piece is held. It also carries the portal and the wall.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GridObj;
class HeroObj;

class Bg : public Component, public PointerHandler {
public:
    Bg() : PointerHandler({PointerKind::Down, PointerKind::Move, PointerKind::Up}) {}
    void fields(Fields& f) override;

    void onPointerDown(PointerEvent& event) override;
    void onPointerMove(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;

    // What is under the finger.
    Handle<HeroObj> getClickGridHeroObj() const;
    Handle<GridObj> getClickGrid() const;

    Vec3 getEnemyPos() const { return createPos->position(); }
    // Opens or narrows the portal ("chuansongmen").
    void controllChunsongmen(bool flg);
    // Touches are blocked until the wall is down; then `callback` runs.
    void playWallDie(Action<> callback);
    void resetWall();

private:
    // Counts this release as a tap. True when it opened a box.
    bool DoubleClick();
    void forgetTaps();
    void drop();
    void dropAnywhere();
    void merge();
    void letGo();

    Handle<GameObject> createPos, chuansongMen, wallObj;
    std::vector<Handle<SpriteRenderer>> wallSprite;
    std::vector<Handle<GameObject>> particleObj;

    bool click = false;  // a press is in progress
    bool isClickBox = false;
    Handle<HeroObj> firstObj;      // held
    Handle<HeroObj> sercondObj;    // under the finger while it drags
    Handle<HeroObj> lastClickObj;  // tapped before
    double onceClickTime = 0;      // of this press
    double firstCLickTime = 0;     // of the first of two taps; 0 for none
    float longTimeCheck = 1;       // the longest tap, and the longest gap between two
};

}  // namespace game
