// What a screen asks of the top bar, the bottom bar and the dimming mask. A screen keeps one record of each kind and
// sends that same record when it opens (a push) and when it closes (a pop); the bars stack them by identity.
#pragma once

#include <string>

#include "engine/base/handle.h"

namespace engine {
class GameObject;
}

namespace game {

enum class bottomState {
    hide,
    none,  // no change on a push; after a pop, visible if this is the only request left
    show,
    ignore,
};

struct UITopArg {
    bool thisObjIsShow = false;  // true for a push
    bottomState isShow = bottomState::hide;
    bottomState showSetting = bottomState::hide;       // the settings button
    bottomState showTopButton = bottomState::hide;     // whether the counters can be tapped
    engine::Handle<engine::GameObject> settingParent;  // the asking screen
};

struct UIBottomArg {
    bool thisObjIsShow = false;                        // true for a push
    bottomState isShow = bottomState::hide;            // the bar overwrites it with its own earlier state
    engine::Handle<engine::GameObject> settingParent;  // the asking screen
    std::string parentName;
};

struct UIMaskArg {
    bool thisObjIsShow = false;  // true for a push
    bottomState isShow = bottomState::hide;
    engine::Handle<engine::GameObject> maskParent;  // the asking screen
};

}  // namespace game
