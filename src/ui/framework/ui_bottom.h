// The home scene's tab bar. It adopts one tab from each page, and shows or hides itself as the open screens ask.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_base.h"

namespace game {

class UIBottom : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;

    std::vector<std::shared_ptr<UIBottomArg>> bottomArgList;
    Handle<GameObject> bottomLayout;  // receives the tabs; carries their toggle group
    Handle<GameObject> selectBg;      // the highlight that slides to the chosen tab
    std::vector<Handle<bottomObj>> btn;
    std::vector<Handle<UIBase>> bgUI;  // the pages

private:
    void addCallBack(const std::vector<Handle<UIBase>>& pages);
    void btnCallBack(int index, bool hasAnima, bool isClick);
    void btnCallBack2(int index, bool hasAnima, bool isClick);
    void moveSelectBg(int index, bool isPlayMove);
    void activeCallBack(const std::shared_ptr<UIBottomArg>& request);
    bottomState stateAfterPop() const;
};

}  // namespace game
