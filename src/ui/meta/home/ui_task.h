// The screens of the daily tasks.
#pragma once

#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class taskObj;

// The day's list, nearest to done first and claimed tasks last. It closes when the day ends.
class UITask : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void OnHide() override;
    void show();

    Handle<taskObj> videoTask;
    Handle<taskObj> completeTask;
    AssetRef af;  // the row's template
    Handle<GameObject> layout;
    Handle<Label> activeTime;  // to the day's end
};

// The banner that announces a finished task, wherever the player is, and closes itself.
class UITaskPop : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;

    Handle<taskObj> task;
    float waitTime = 0;  // real seconds

private:
    Task<> waitClose();
};

}  // namespace game
