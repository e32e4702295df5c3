// The bar of resource counters with the settings button. It keeps the requests of the open screens on a stack, and
// looks as the topmost one asks.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_base.h"

namespace game {

class resObj;

class UITop : public UIBase {
public:
    void fields(Fields& f) override;
    // Also starts energy regeneration and the common cooldowns; nothing else does.
    void awake() override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;

    std::vector<std::shared_ptr<UITopArg>> topArgList;
    Handle<Button> settingBtn;
    std::vector<Handle<resObj>> resList;  // the counters below the bar, unless the template names them
    bool isClickSetting = false;          // the button has opened the settings screen

private:
    void activeCallBack(const std::shared_ptr<UITopArg>& request);
    // `noneShows` says whether a request of `none` switches things on, or leaves them.
    void apply(const UITopArg& request, bool noneShows);
    void onSettingClick();
    void changeClickSetting() { isClickSetting = !isClickSetting; }
    void closeThis();
};

}  // namespace game
