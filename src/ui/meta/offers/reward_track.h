// What the season pass and the growth fund have in common. Both are lists of levels with a reward on each of several
// tracks, some of which must be bought, and both let the player claim only the one reward that a cursor points at.
#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "data/reduce_arg.h"

namespace engine {
class Button;
class Image;
class Label;
class Material;
}  // namespace engine

namespace game {

class awardObj;

// One reward of one track.
class RewardCell : public Component {
public:
    void fields(Fields& f) override;

    Handle<awardObj> resObj;
    Handle<GameObject> lockImg;
    Handle<GameObject> getImg;  // the claimed mark
    Handle<Button> getBtn;
    Handle<Button> desBtn;  // says what it is, or why it cannot be claimed

protected:
    struct Standing {
        bool trackOpen;
        bool claimed;
        bool cursorOnTrack;
        int cursorLevel;  // -1 while nothing can be claimed
        int level;
    };

    void clearHandlers();
    void draw(const ReduceList& award, const std::string& picture, const Standing& standing, Action<> claim);
    void markClaimed();
};

// The badge of a level and its stretch of the line that runs down the list, lit as far as the player has come.
struct LevelMarker {
    void markerFields(Fields& f);
    void drawMarker(int level, int reached) const;

    Handle<Label> lvText;
    Handle<Image> lvBg;
    Handle<Image> grapImg;
    Handle<GameObject> hLine;  // across the row of the level reached
    Handle<GameObject> vLineLight;
    std::shared_ptr<Material> grayMat;
    Color grayColor;
    Color normalColor;
};

namespace RewardTrack {

// A list is shown by its first entry, with an amount only if that is all of it.
void drawReward(awardObj& icon, const ReduceList& award, const std::string& picture);
// Draws the list's cards and chests, grants the outcome and returns it.
ReduceList grant(const ReduceList& award, const std::string& reason);
// Shows what `award` gave: as a chest being opened if it is one.
void present(const ReduceList& award, const ReduceList& granted);
// Shows what the reward may hold if it is a chest, and returns whether it is.
bool previewChest(const ReduceList& award);

}  // namespace RewardTrack
}  // namespace game
