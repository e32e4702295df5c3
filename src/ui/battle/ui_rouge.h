// The skill pick, opened with 0 for a level-up or with kBoxTagBase plus the grade of a box. The battle waits until a
// card is taken. An offer can be drawn anew: once a battle for a video, then for diamonds at a rising price.
#pragma once

#include <vector>

#include "core/records/skill_rouge.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class MButton;
class newPayBtn;
class selectBoxRouge;

class UIRouge : public UIBase {
public:
    // In the settings store. The first pick ever offers no refresh, and the first refresh for diamonds is free.
    static constexpr const char* kSeenKey = "FirstShowRouge";
    static constexpr const char* kRefreshedKey = "IsfirstRougeChooice";

    void fields(Fields& f) override;
    void awake() override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;

private:
    // Draws an offer onto the cards. False when there is nothing to offer.
    bool showRougeBox();
    void showBoxTip();
    void sureRouge(const skillRouge& pick);
    void resumeBattle();

    void refreshByVideo();
    void refreshByDiamonds();
    void refresh(const char* paidWith);
    void refrePayText();
    void setButtonEnable(bool flag);
    void unlockButtons() { setButtonEnable(true); }

    // Switches between opaque and see-through.
    void setColor();
    static void setDarkBg(bool flag);

    std::vector<Handle<selectBoxRouge>> boxList;
    int isBoxRouge = 0;  // the argument
    Handle<MButton> boxTip;
    Handle<GameObject> aniObj;

    Handle<newPayBtn> diamondBtn, refreshBtn;
    Handle<GameObject> diamondPic;
    Handle<GameObject> dimaondBtnPanel;  // covers the refresh buttons while they are locked
    Handle<Label> diamondText;
    Handle<MButton> wuxianShuaxin;  // "endless refresh": a part that templates may have, and that nothing drives
    int firstDiamond = 30;
    int addDiamond = 10;
    int refreshNums = 0;  // runs over the whole battle

    Handle<MButton> hideBtn;
    std::vector<Handle<Image>> picList;  // these two fade in see-through mode
    std::vector<Handle<Label>> textList;
    std::vector<Handle<Image>> notList;  // and these don't
    bool isHideState = false;            // true while opaque, despite its name
};

}  // namespace game
