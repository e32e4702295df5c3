// The rows of the season pass. One template holds every layout that a row can have, and the table says which to show:
// a spacer, a level with its free and its paid reward, or the chest at the end.
#pragma once

#include <vector>

#include "config/row.h"
#include "ui/meta/offers/reward_track.h"

namespace engine {
class RectTransform;
}

namespace game {

class IScrollList;
class newPayBtn;
struct PassRewardConfig;

class passObjObj : public RewardCell {
public:
    // `isNormal` is true for the free track.
    void init(const Row<PassRewardConfig>& info, bool isNormal);
    void show(const Row<PassRewardConfig>& info, bool isNormal);

private:
    void claim(int level, const ReduceList& award, bool isNormal);
};

// The base of the layouts.
class passObjChild : public Component {
public:
    void fields(Fields& f) override;
    // `rect` is the screen's.
    virtual void init(const Row<PassRewardConfig>& info, const RectTransform& rect, IScrollList& list) = 0;
    // As first measured.
    Vec2 size();

    Handle<RectTransform> obj;

protected:
    void spanScreen(const RectTransform& screen);

private:
    Vec2 m_size{0, 0};
};

// The spacer.
class passObj1 : public passObjChild {
public:
    void init(const Row<PassRewardConfig>&, const RectTransform& rect, IScrollList&) override { spanScreen(rect); }
};

// A level.
class passObj2 : public passObjChild, public LevelMarker {
public:
    void fields(Fields& f) override;
    void init(const Row<PassRewardConfig>& info, const RectTransform& rect, IScrollList& list) override;

    Handle<passObjObj> left;           // free
    Handle<passObjObj> right;          // paid
    Handle<GameObject> LvZeroPassImg;  // covers the first row, whose rewards are never offered
    Handle<newPayBtn> upLvBtn;

private:
    void onLevelBought();
};

// The end chest. Past the last level, points make keys, and each key opens it once more.
class passObj3 : public passObjChild {
public:
    void fields(Fields& f) override;
    void init(const Row<PassRewardConfig>& info, const RectTransform& rect, IScrollList& list) override;

    Handle<Image> grap;
    Handle<GameObject> lockImg;
    Handle<Label> keyCountText;
    Handle<Button> getBtn;
    Handle<Button> desBtn;
    Color grayColor;
    Color normalColor;

private:
    void draw(const Row<PassRewardConfig>& info);
    void claim(const Row<PassRewardConfig>& info);
};

class passObj : public Component {
public:
    void fields(Fields& f) override;
    void init(const Row<PassRewardConfig>& info, const RectTransform& rect, IScrollList& list);

    std::vector<Handle<passObjChild>> obj;  // by the table's ObjIndex
};

}  // namespace game
