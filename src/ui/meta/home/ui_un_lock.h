// The two announcements of progress, which the queue of forced pop-ups opens at home.
#pragma once

#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UIHeroObj;
struct lockArg;

// Presents the hero whose id it is opened with.
class UIUnLock : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;

    Handle<UIHeroObj> heroObj;
    Handle<Label> heroDesText;
    Handle<GameObject> nextShow;  // appears after a moment

private:
    Task<> waitShow();
};

// Names the first feature in the player's `lockList`, flies its icon onto its button, takes it off that list, and
// closes.
class UIUnLockFunc : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;

    Handle<Image> img;
    Handle<GameObject> imgPos;  // where it starts
    Handle<Label> nameText;     // the feature's name, which stays behind
    Ease ScaleImgEase = Ease::Default;
    Ease moveImgEase = Ease::Default;
    float ImgScaleTime = 0;
    float ImgMoveTime = 0;

private:
    void fly(const lockArg& feature);
    void onLanding();

    Tween mySequece;
};

}  // namespace game
