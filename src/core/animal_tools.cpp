/*
 * Plays skeleton animations by name and reports their events. Both showPlay methods store what
 * belongs to the caller and then go through request, which attaches the listeners and restarts the
 * skeleton only if the animation or loop flag differs from what playing() gives. When a run
 * completes, showPlayEndEvent detaches the listeners, and after a single run it also hides the
 * object and forgets the animation, so that the same request plays again.
 */
#include "core/animal_tools.h"

#include "engine/scene/fields.h"

namespace game {
namespace {

constexpr float kPixelsPerUnit = SkeletonGraphic::kUnit;
// Standing by; nobody listens to it.
constexpr std::string_view kIdleAnimation = "daiji";

}  // namespace

template <class Figure>
void SkeletonPlayer<Figure>::fields(Fields& f) {
    f("animal", animal);
    f("loop", loop);
}

template <class Figure>
void SkeletonPlayer<Figure>::setSkinName(const std::string& skin) {
    animal->initialSkin = skin;
    animal->initialize(true);
}

template <class Figure>
void SkeletonPlayer<Figure>::reStart(bool overwrite) {
    animal->initialize(overwrite);
}

template <class Figure>
Vec3 SkeletonPlayer<Figure>::getBonePoint(const std::string& name) const {
    const auto bone = animal->findBone(name);
    return bone ? toVec3(bone->localPosition * Vec2(animal->gameObject().localScale()) * kPixelsPerUnit) : Vec3(0);
}

template <class Figure>
bool SkeletonPlayer<Figure>::request(const std::string& playName, bool isLoop, float timeScale) {
    animal->gameObject().setActive(true);
    animal->timeScale = timeScale;
    nowPlayName = playName;
    nowLoop = isLoop;
    if (!animal->initialized()) animal->initialize(true);
    // Has to be read before play below, which would replace what is being compared.
    std::tie(currPlayName, currLoop) = playing();
    if (playName != kIdleAnimation) {
        // Removing first keeps a repeated request from attaching the listeners twice.
        stopListening();
        animal->onEvent.add(this, &SkeletonPlayer::showPlayingEvent);
        animal->onComplete.add(this, &SkeletonPlayer::showPlayEndEvent);
    }
    if (playName == currPlayName && isLoop == currLoop) return false;

    // The end of a single run hides this object, which need not be the one that carries the
    // skeleton.
    gameObject().setActive(true);
    animal->clear();
    animal->play(playName, isLoop);
    animal->advance(0);
    return true;
}

template <class Figure>
void SkeletonPlayer<Figure>::showPlayEndEvent(const std::string& /*animationName*/) {
    if (!nowLoop) {
        forgetPlaying();
        gameObject().setActive(false);
    }
    stopListening();
}

template <class Figure>
void SkeletonPlayer<Figure>::stopListening() {
    animal->onEvent.remove(this, &SkeletonPlayer::showPlayingEvent);
    animal->onComplete.remove(this, &SkeletonPlayer::showPlayEndEvent);
}

template class SkeletonPlayer<SkeletonGraphic>;
template class SkeletonPlayer<SkeletonAnimation>;

void animalTools::showPlay(const std::string& playName, bool isLoop, Callbacks events, float timeScale) {
    // Replaced even if request then declines to restart, so a running animation reports to the
    // newest callbacks.
    eventDic = std::move(events);
    if (!request(playName, isLoop, timeScale)) return;
    // playing() reads these two fields back, so they must follow each restart.
    animal->startingAnimation = playName;
    animal->startingLoop = isLoop;
}

Vec3 animalTools::getBonePointWorld(const std::string& name) const {
    const auto bone = getBone(name);
    return bone ? toVec3(Vec2(gameObject().transformPoint(toVec3(bone->position))) * kPixelsPerUnit) : Vec3(0);
}

void animalTools::showPlayingEvent(const std::string& eventName) {
    eventDic.valueOr(eventName)();
}

void animalTools::showPlayEndEvent(const std::string& animationName) {
    // The base goes first: the callback may start another animation, which would otherwise be
    // hidden and forgotten at once.
    SkeletonPlayer::showPlayEndEvent(animationName);
    eventDic.valueOr(nowPlayName)();
}

void animalTool2::showPlay(const std::string& playName, bool isLoop, std::any requestData, float timeScale) {
    data = std::move(requestData);
    request(playName, isLoop, timeScale);
}

}  // namespace game
