/*
 * Plays a rig's motions and draws the chosen skin's parts in the current pose. setSkin(), play()
 * and playOnce() first call initialize(false), which applies the starting skin and animation once
 * a rig is present. setMotion() changes the motion and the playhead together, and advance() passes
 * on events and ends of runs. Poses aren't kept: findBone() and drawParts() compute them from the
 * motion and the playhead's time.
 */
#include "engine/anim/skeleton.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Poses = std::array<BonePose, Rig::kMaxBones>;

Mat4 boneToWorld(const Mat4& rigToWorld, const BonePose& bone) {
    const auto along = [&](Vec2 v) { return rigToWorld[0] * v.x + rigToWorld[1] * v.y; };
    return {along(bone.axisX), along(bone.axisY), rigToWorld[2], rigToWorld[3] + along(bone.position)};
}

}  // namespace

void Skeleton::skeletonFields(Fields& f) {
    f("rig", rig_);
    f("skin", initialSkin);
    f("animation", startingAnimation);
    f("loop", startingLoop);
    f("timeScale", timeScale);
}

bool Skeleton::receiveCall(std::string_view message, const std::string& argument) {
    if (message == "play") {
        play(argument, true);
    } else if (message == "playOnce") {
        playOnce(argument);
    } else {
        return false;
    }
    return true;
}

void Skeleton::setRig(RigPtr rig) {
    rig_ = std::move(rig);
    initialize(true);
}

void Skeleton::initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    clear();
    // Points into the previous rig, and setSkin() leaves it unchanged when the skin is unknown.
    shownParts_ = nullptr;
    // Set before the calls below, which come back through initialize(false) and would otherwise
    // recurse. Without a rig it stays false, so a later call tries again.
    initialized_ = rig_ != nullptr;
    if (!initialized_) return;
    setSkin(initialSkin);
    if (!startingAnimation.empty()) play(startingAnimation, startingLoop);
}

void Skeleton::setSkin(const std::string& skin) {
    initialize(false);
    if (!rig_) return logError("a skeleton without a rig has no skin \"{}\"", skin);
    const std::string& name = skin.empty() ? rig_->defaultSkin() : skin;
    const std::vector<const Rig::Part*>* shown = rig_->partsIn(name);
    if (!shown) return logError("{} has no skin \"{}\"", rig_->address(), name);
    shownParts_ = shown;
}

void Skeleton::play(std::string_view name, bool loop) {
    initialize(false);
    if (!rig_) return logError("a skeleton without a rig has no animation \"{}\"", name);
    const Rig::Motion* motion = rig_->findMotion(name);
    if (!motion) return logError("{} has no animation \"{}\"", rig_->address(), name);
    setMotion(motion, loop);
}

void Skeleton::playOnce(std::string_view name) {
    initialize(false);
    // Read before play() resets resumes_. During another single run the earlier choice is carried
    // over: idle looping, then wave and nod each played once, still returns to idle.
    const Rig::Motion* looping = loop() ? motion_ : resumes_;
    play(name, false);
    if (!loop()) resumes_ = looping;
}

void Skeleton::clear() {
    setMotion(nullptr, false);
}

void Skeleton::setMotion(const Rig::Motion* motion, bool loop) {
    motion_ = motion;
    resumes_ = nullptr;
    if (motion) {
        playhead_.start(motion->clip, loop);
    } else {
        playhead_.clear();
    }
}

const std::string& Skeleton::animationName() const {
    static const std::string kNone;
    return motion_ ? motion_->clip.name : kNone;
}

void Skeleton::animate(FrameTime frame) {
    if (motion_) advance(frame.of(motion_->clip));
}

void Skeleton::advance(float seconds) {
    playhead_.advance(
        seconds * timeScale, [this](const ClipEvent& event) { onEvent(event.name); }, [this] { completeRun(); });
}

void Skeleton::completeRun() {
    // Taken before setMotion() changes motion_, so that onComplete() gets the run that ended. It
    // is called last, so a play() made there overrides the resumed motion.
    const std::string& name = motion_->clip.name;
    if (resumes_) setMotion(resumes_, true);
    onComplete(name);
}

std::optional<Skeleton::Bone> Skeleton::findBone(std::string_view name) const {
    const auto index = rig_ ? rig_->findBone(name) : std::nullopt;
    if (!index) return std::nullopt;
    Poses poses;
    rig_->pose(motion_, playhead_.time(), poses);
    return Bone{poses[*index].localPosition / rig_->pixelsPerUnit(), poses[*index].position / rig_->pixelsPerUnit()};
}

void Skeleton::drawParts(DrawList& list, const Mat4& localToWorld, float unit, const Paint& paint) const {
    if (!shownParts_ || shownParts_->empty() || paint.tint.a <= 0) return;
    Poses poses;
    rig_->pose(motion_, playhead_.time(), poses);

    Mat4 rigToWorld = localToWorld;
    // Scales the axes but not the translation. At 120 pixels per unit and a unit of 1, 60 pixels
    // become 0.5.
    rigToWorld[0] *= unit / rig_->pixelsPerUnit();
    rigToWorld[1] *= unit / rig_->pixelsPerUnit();
    for (const Rig::Part* part : *shownParts_) {
        const BonePose& bone = poses[part->bone];
        const Color tint = paint.tint * bone.tint;
        if (tint.a <= 0) continue;
        list.setTransform(boneToWorld(rigToWorld, bone));
        list.drawSprite(*part->sprite, part->rect, {tint, paint.grey, paint.additive});
        // Flash is a second, additive pass in white: a tint alpha of 0.5 and a flash of 0.5 give
        // it alpha 0.25.
        if (bone.flash > 0)
            list.drawSprite(*part->sprite, part->rect, {kWhite.withAlpha(tint.a * bone.flash), paint.grey, true});
    }
    // Puts back the caller's transform, which the parts replaced.
    list.setTransform(localToWorld);
}

}  // namespace engine
