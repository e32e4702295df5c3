// The data library's foothold in the engine: an object that outlives every scene, runs the library's routines, and
// passes on the app's pause, focus and quit notices. It is made on first use.
#pragma once

#include "core/prelude.h"

namespace game::AppUtil {

class TaskBehaviour : public Component {
public:
    void onFocus(bool focused) override { funcApplicationFocus(focused); }
    void onPause(bool paused) override { funcApplicationPause(paused); }
    void onQuit() override { funcApplicationQuit(); }

    Event<bool> funcApplicationFocus;
    Event<bool> funcApplicationPause;
    Event<> funcApplicationQuit;
};

TaskBehaviour& Task();

inline Routine startRoutine(engine::Task<> routine) {
    return Task().startRoutine(std::move(routine));
}
inline Event<bool>& OnAppPause() {
    return Task().funcApplicationPause;
}
inline Event<bool>& OnAppFocus() {
    return Task().funcApplicationFocus;
}
inline Event<>& OnAppQuit() {
    return Task().funcApplicationQuit;
}

}  // namespace game::AppUtil
