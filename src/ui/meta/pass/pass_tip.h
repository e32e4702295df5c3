// The season pass's entry on the home page: the time that the season has left, and a mark while a reward is waiting.
#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class unLock;

class PassTip : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;
    void show();

    Handle<unLock> lockScript;  // optional
    Handle<Button> btn;
    Handle<Label> timeShow;
    Handle<Label> timeShow2;  // takes over while the mark is shown
    Handle<GameObject> tipObj;

private:
    Task<> refreshOnceLoaded();
    void refresh();

    Routine updateResIE;
};

}  // namespace game
