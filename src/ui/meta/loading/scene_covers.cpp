/*
 * Plays a cover as a particle effect or a clip and hands it the next step as a callback. For the
 * closing cover that step is the action it was shown with; for the opening one it is its own
 * `close`. The shared `BehindLoad` flag is true from the opening cover's showing until `close`.
 */
#include "ui/meta/loading/scene_covers.h"

#include "boot/scene_manager.h"
#include "core/static_data.h"
#include "engine/scene/fields.h"
#include "ui/framework/particle_obj.h"
#include "util/engine_anima_tool.h"

namespace game {

void SceneCover::fields(Fields& f) {
    UIBase::fields(f);
    f("parObj", parObj);
    f("animal", animal);
}

void SceneCover::playThen(const std::string& clip, Action<> next) {
    if (parObj) {
        parObj->Init(gameObject().position(), false, std::move(next));
        return;
    }
    // The callback is registered before the clip starts, so that it is in place for the whole of
    // it.
    animal->addNoFrameAct(clip, std::move(next));
    animal->Play(clip);
}

bool UIBeforeLoad::OnShow(const ShowArg& obj) {
    if (const auto* release = obj.as<Action<>>()) playThen("loadingin", *release);
    return true;
}

bool UIBehindLoad::OnShow(const ShowArg&) {
    // By then the effect's first particles cover the screen.
    constexpr float kFirstFrameSeconds = 0.03f;
    StaticData::Instance().BehindLoad = true;
    if (parObj) {
        parObj->Simulate(kFirstFrameSeconds);
        parObj->Pause();
    }
    // The title screen needs no cover.
    if (SceneManager::Instance().oldUseScene() == kInitScene)
        close();
    else
        startRoutine(waitPlay());
    return true;
}

Task<> UIBehindLoad::waitPlay() {
    while (world().sceneCount() > 1) co_await endOfFrame();
    playThen("loadingiout", Action<>(this, &UIBehindLoad::close));
}

void UIBehindLoad::close() {
    StaticData::Instance().BehindLoad = false;
    HideSelf();
}

}  // namespace game
