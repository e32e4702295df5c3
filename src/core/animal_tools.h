// Wrappers that play a skeleton's animations by name ("animal" is the game's word for an animated figure), and hide it
// when a single run is over: `animalTools` for a skeleton in the UI, `animalTool2` for one in the world.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/base/ordered_map.h"

namespace game {

enum class animalLoopType { notLoop, loop };

// What the two have in common.
template <class Figure>
class SkeletonPlayer : public Component {
public:
    void fields(Fields& f) override;

    virtual void setSkinName(const std::string& skin);
    virtual void reStart(bool overwrite);
    // The bone's place within its parent, in design pixels; zero without such a bone.
    Vec3 getBonePoint(const std::string& name) const;

    Handle<Figure> animal;
    animalLoopType loop = animalLoopType::notLoop;  // a note for whoever writes the template; the requests decide
    // The latest request, and what was playing when it came.
    std::string nowPlayName;
    bool nowLoop = false;
    std::string currPlayName;
    bool currLoop = false;

protected:
    // Takes a request; returns whether it restarted the skeleton, which it doesn't for what is playing already.
    bool request(const std::string& playName, bool isLoop, float timeScale);

    virtual void showPlayingEvent(const std::string& /*eventName*/) {}
    virtual void showPlayEndEvent(const std::string& animationName);

    // The animation and loop flag that count as playing.
    virtual std::pair<std::string, bool> playing() const = 0;
    virtual void forgetPlaying() = 0;

private:
    void stopListening();
};

extern template class SkeletonPlayer<SkeletonGraphic>;
extern template class SkeletonPlayer<SkeletonAnimation>;

class animalTools : public SkeletonPlayer<SkeletonGraphic> {
public:
    using Callbacks = OrderedMap<std::string, Action<>>;

    // `events` are called by the name of a skeleton event; the one named like the animation, after its first run.
    virtual void showPlay(const std::string& playName, bool isLoop, Callbacks events = {}, float timeScale = 1);

    std::optional<Skeleton::Bone> getBone(const std::string& name) const { return animal->findBone(name); }
    // The bone's place in the world, times 100; zero without such a bone.
    Vec3 getBonePointWorld(const std::string& name) const;

    Callbacks eventDic;

protected:
    void showPlayingEvent(const std::string& eventName) override;
    void showPlayEndEvent(const std::string& animationName) override;
    std::pair<std::string, bool> playing() const override { return {animal->startingAnimation, animal->startingLoop}; }
    void forgetPlaying() override { animal->startingAnimation.clear(); }
};

class animalTool2 : public SkeletonPlayer<SkeletonAnimation> {
public:
    virtual void showPlay(const std::string& playName, bool isLoop, std::any requestData = {}, float timeScale = 1);

    std::any data;  // kept for the caller

protected:
    std::pair<std::string, bool> playing() const override { return {animal->animationName(), animal->loop()}; }
    void forgetPlaying() override { animal->clear(); }
};

}  // namespace game
