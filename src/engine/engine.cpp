#include "engine/engine.h"

#include "engine/anim/animated.h"
#include "engine/anim/components.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/behavior/components.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/components.h"
#include "engine/render/debug_gui.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/text/components.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

struct QuitRequest {
    bool made = false;
    int status = 0;
};

template <class... Args>
void tellComponents(void (Component::*notice)(Args...), Args... args) {
    for (const Handle<Component>& component : world().findComponents<Component>()) {
        if (!component || !component->activeAndEnabled()) continue;
        contain(component->className(), [&] { (component.get()->*notice)(args...); });
    }
}

}  // namespace

Engine::Engine() {
    // The log is the oldest global, so that it outlives whatever may still write to it.
    global<Log>();
    registerAnimationComponents();
    registerBehaviorComponents();
    registerComponents<AudioSource>();
    registerPhysicsComponents();
    registerRenderComponents();
    registerTextComponents();
    registerUiComponents();
}

Engine::~Engine() {
    global<Scheduler>().abandonAll();
    world().abandonAll();
    destroyGlobals();
}

void Engine::frame(double seconds) {
    Scheduler& scheduler = global<Scheduler>();
    Time::beginFrame(seconds);

    // Input.
    input().processQueue();

    // What has arrived: messages from the shell, finished loads and requests.
    pollPlatform(seconds);
    assets().finishLoads();

    // Trigger contacts.
    updateTriggerContacts();

    // The game's own work.
    world().runStartHooks();
    world().runUpdates();
    scheduler.resume(Wait::Phase::AfterUpdates);
    scheduler.runTimedCalls();

    // Tweens and animation.
    advanceTweens();
    Animated::animateAll();

    // What was made during this frame starts before it is first drawn.
    world().runStartHooks();
    world().runLateUpdates();

    // Layout and drawing.
    updateUiLayout();
    if (DebugGui* gui = existingGlobal<DebugGui>()) gui->runPass();

    // The end of the frame.
    scheduler.resume(Wait::Phase::EndOfFrame);
    world().destroyDoomed();
    scheduler.sweep();
    world().freeDead();
}

void Engine::suspend() {
    tellComponents(&Component::onFocus, false);
    tellComponents(&Component::onPause, true);
}

void Engine::resume(double secondsAway) {
    Time::addAbsence(secondsAway);
    wallClock().advance(secondsAway);
    tellComponents(&Component::onPause, false);
    tellComponents(&Component::onFocus, true);
}

void Engine::quit() {
    tellComponents(&Component::onPause, true);
    tellComponents(&Component::onQuit);
}

void Engine::requestQuit() {
    global<QuitRequest>().made = true;
}

void Engine::requestExit(int status) {
    global<QuitRequest>() = {.made = true, .status = status};
}

int Engine::exitStatus() {
    return global<QuitRequest>().status;
}

bool Engine::quitRequested() {
    return global<QuitRequest>().made;
}

}  // namespace engine
