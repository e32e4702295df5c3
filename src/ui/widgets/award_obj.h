// The icon of one reward or cost entry, with its amount and, if the template has labels for them, its name and
// description. Hero cards get a frame of their own; chest contents open their details when tapped.
#pragma once

#include <string>

#include "core/prelude.h"
#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class awardObj : public Component {
public:
    // `resImgStr` is the address of a picture to show in place of the entry's own.
    void init(const reduceArg& reduce, bool showCount = true, const std::string& resImgStr = {}, bool showMask = false);
    // Plays the pop-in again.
    void show();
    void rollNum(Decimal endCount, float rollTime, Action<> act = {});

    void fields(Fields& f) override;

    Handle<Image> resImg;
    Handle<GameObject> resObj1;     // decoration around `resImg`
    Handle<Image> resImg2;          // the hero card's picture
    Handle<GameObject> resObj2;     // decoration around that
    Handle<GameObject> resObjTips;  // says that a tap shows details
    Handle<Label> text;             // the amount
    Handle<Label> nameText;
    Handle<Label> textDes;
    Handle<GameObject> mask;
    Handle<Button> clickBtn;
    float scaleTime = 0.3f;

    Handle<Image> useResImg;
    reduceArg reduce;

private:
    void showOwnPicture();
    void onTap(Action<> open);
    void showFrame(bool isHeroCard);
};

// Puts an icon for the entry under `parent`, made from a template that carries an `awardObj`.
void addAwardIcon(const AssetRef& icon, Handle<GameObject> parent, const reduceArg& entry, bool showCount = true);

}  // namespace game
