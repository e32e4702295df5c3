/*
 * Keeps one component in a global slot and creates it, with its object, when the slot is empty.
 */
#include "data/center/app_util.h"

namespace game::AppUtil {
namespace {

struct Host {
    Handle<TaskBehaviour> task;
};

}  // namespace

TaskBehaviour& Task() {
    Handle<TaskBehaviour>& task = global<Host>().task;
    if (!task) {
        const auto object = GameObject::create("DelayCallBack");
        // Without this a scene change would take the running routines and the subscribers with it.
        object->keepAcrossScenes();
        task = object->add<TaskBehaviour>();
    }
    return *task;
}

}  // namespace game::AppUtil
