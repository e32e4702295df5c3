// The start-up step that asks the server which revision of the content ("remote fix") this app should use, and runs
// the content update when the server names one. The game starts whatever the answer is, and without one.
//
// The answer is {"config":{"RemoteFix":"PRODUCT_VERSION_REVISION"}}, or that encrypted, as {"Encrypt":1,"data":"..."}.
#pragma once

#include <string>
#include <string_view>

#include "boot/load_step_watch.h"
#include "boot/step_routine.h"
#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Json;
}

namespace game {

class RemoteFixValue {
public:
    static RemoteFixValue& Instance() { return global<RemoteFixValue>(); }

    static StepRoutine getRemoteFixData(LoadStepWatch watch);
    // A malformed answer is logged and changes nothing.
    static void useRequestData(const std::string& result);
    static void OnAllConfig(const Json& obj);
    // Runs the content update all the same, if the developers' switch is on.
    static void GMTest();

    // "1_a#2_b" gives 1 -> "a" and 2 -> "b".
    static OrderedMap<int, std::string> splitStr(std::string_view json);
};

}  // namespace game
