// A rig in motion: what `SkeletonAnimation` (in the world) and `SkeletonGraphic` (in the UI) have in common. A frame
// only moves its clock; bones are posed when it is drawn or asked for one, so a crowd that nobody draws is nearly free.
//
// In templates: rig, skin, animation, loop, timeScale. A clip's event can call "play" and "playOnce" on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/playhead.h"
#include "engine/anim/rig.h"
#include "engine/base/delegate.h"

namespace engine {

class DrawList;
struct Paint;

class Skeleton : protected Animated {
    // First, so that what every frame reads shares few cache lines with the settings that follow.
    RigPtr rig_;
    // Shared with the rig; null until a skin is put on.
    const std::vector<const Rig::Part*>* shownParts_ = nullptr;
    const Rig::Motion* motion_ = nullptr;
    const Rig::Motion* resumes_ = nullptr;
    Playhead playhead_;
    bool initialized_ = false;

public:
    float timeScale = 1;

    // In units: the rig's pixels over its pixelsPerUnit.
    struct Bone {
        Vec2 localPosition;  // Within its parent bone.
        Vec2 position;       // From the skeleton's object.
    };

    const RigPtr& rig() const { return rig_; }
    void setRig(RigPtr rig);

    // Puts on `initialSkin` and plays `startingAnimation`; once only, unless told to overwrite. It happens by itself
    // when the component wakes or is first told to play.
    void initialize(bool overwrite);
    bool initialized() const { return initialized_; }
    // Empty means the rig's default. An unknown skin or animation is a logged error, and changes nothing.
    void setSkin(const std::string& skin);

    // From its start, also when it is the current one.
    void play(std::string_view name, bool loop);
    // Plays it once, and then goes back to the animation that was looping.
    void playOnce(std::string_view name);
    // No animation: the figure stands in its setup pose.
    void clear();
    // Moves on by `seconds` times `timeScale`. The engine does this every frame.
    void advance(float seconds);

    // An animation that has ended stays the current one, on its last frame. Empty when there is none.
    const std::string& animationName() const;
    bool loop() const { return playhead_.loops(); }
    std::optional<Bone> findBone(std::string_view name) const;

    std::string initialSkin;
    std::string startingAnimation;
    bool startingLoop = true;

    // Both give a name: that of the event, and that of the animation at the end of each of its runs.
    Event<const std::string&> onEvent;
    Event<const std::string&> onComplete;

protected:
    ~Skeleton() = default;

    void skeletonFields(Fields& f);
    bool receiveCall(std::string_view message, const std::string& argument);
    // `unit` is the length of one of the rig's units in the object's space.
    void drawParts(DrawList& list, const Mat4& localToWorld, float unit, const Paint& paint) const;

private:
    void animate(FrameTime frame) override;
    void setMotion(const Rig::Motion* motion, bool loop);
    void completeRun();
};

}  // namespace engine
