/*
 * Looks up the shell's activity through its player class and keeps it, so that later calls by name
 * go straight to it.
 */
#include "services/android_tools.h"

#include "core/prelude.h"

namespace game::androidTools {
namespace {

struct Host {
    // The player class, and the activity.
    std::shared_ptr<NativeObject> jc;
    std::shared_ptr<NativeObject> jo;
};

}  // namespace

void Init() {
    Host& host = global<Host>();
    host.jc = bridge().findClass(kPlayerClass);
    host.jo = nativeCast<std::shared_ptr<NativeObject>>(host.jc->field("currentActivity"));
    if (!host.jo) fail("the shell has no activity");
}

NativeValue CallAndroid(std::string_view methordName, const NativeArgs& args) {
    // The first call does the lookup itself, so Init need not have run before.
    if (!global<Host>().jo) Init();
    return global<Host>().jo->call(methordName, args);
}

}  // namespace game::androidTools
