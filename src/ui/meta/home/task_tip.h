// The home page's way to the daily tasks, with a mark while one can be claimed.
#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
}

namespace game {

class unLock;

class TaskTip : public Component {
public:
    void show();

    void fields(Fields& f) override;
    void awake() override;

    Handle<unLock> lockScript;  // optional
    Handle<Button> btn;
    Handle<GameObject> tipObj;
};

}  // namespace game
