// The rows of the growth fund: one for each step, with a cell for each of the three tracks.
#pragma once

#include <string>
#include <vector>

#include "ui/meta/offers/reward_track.h"

namespace game {

struct getAwardParentObjArg {
    std::string key;  // under which the claims are stored
    int id = 0;       // the player level that opens the step
    int unLockIndex = 0;
    std::vector<ReduceList> award;  // by track, as is the next
    std::vector<std::string> showImgPath;
    std::string reduceThinkEvent;

    bool operator==(const getAwardParentObjArg&) const = default;
};

struct getAwardObjArg {
    std::string key;
    int HIndex = 0;  // the track
    int id = 0;
    ReduceList award;
    std::string showImgPath;
    std::string reduceThinkEvent;
};

class getAwardObj : public RewardCell {
public:
    void init(const getAwardObjArg& info);
    void show(const getAwardObjArg& info);

private:
    void claim(const getAwardObjArg& info);
};

class getAwardParentObj : public Component, public LevelMarker {
public:
    void fields(Fields& f) override;
    void init(const getAwardParentObjArg& info);

    std::vector<Handle<getAwardObj>> awardList;
};

}  // namespace game
