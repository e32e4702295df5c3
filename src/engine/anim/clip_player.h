// The two components that play clips on an object and its children. They differ in when a clip starts and in what
// they report once it has ended.
//
//   <Animation clips="UI/Clips/open.anim, UI/Clips/close.anim" autoPlay="open"/>
//   <Animator> <state name="open" clip="UI/Clips/open.anim" next="idle"/> <state clip="UI/Clips/idle.anim"/>
//   </Animator>
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/playhead.h"
#include "engine/scene/component.h"

namespace engine {

class ClipBinding;

class ClipPlayer : public Component, protected Animated {
public:
    float speed = 1;

protected:
    struct Entry {
        std::string name;
        ClipPtr clip;
        bool loop = false;
        std::string next;
        // Made on first play, and kept.
        std::shared_ptr<const ClipBinding> binding;

        void fields(Fields& f);
    };

    // Reads `clips` and the `state` elements.
    void fields(Fields& f) override;
    std::optional<std::size_t> indexOf(std::string_view name) const;
    // Throws for an unknown name.
    std::size_t require(std::string_view name) const;
    const Entry* current() const { return playhead_.clip() ? &entries_[current_] : nullptr; }

    // Shows the entry's first frame.
    void begin(std::size_t index);
    // Shows the new frame, and then sends the events that were passed.
    void step(FrameTime frame);

    std::vector<Entry> entries_;
    Playhead playhead_;

private:
    std::size_t current_ = 0;
    // The current entry's, kept here so that a step reads no entry.
    std::shared_ptr<const ClipBinding> binding_;
};

// Plays one clip at a time, from the call on. At its end a clip leaves its last frame standing, stops and rewinds.
class Animation : public ClipPlayer {
public:
    void fields(Fields& f) override;

    // Replaces a clip of the same name. It loops if the clip says so.
    void addClip(ClipPtr clip, std::string name);
    bool hasClip(std::string_view name) const { return indexOf(name).has_value(); }
    // Also for the run that is under way.
    void setLoop(std::string_view name, bool loop);

    // From the start, also when it is playing already. An unknown name is a logged error.
    void play(std::string_view name);
    void stop() { playhead_.clear(); }

    bool isPlaying() const { return current() != nullptr; }
    bool isPlaying(std::string_view name) const { return current() && current()->name == name; }
    // Empty while nothing plays.
    std::string playingName() const { return current() ? current()->name : std::string(); }
    // 0 unless that clip is playing.
    float normalizedTime(std::string_view name) const { return isPlaying(name) ? playhead_.normalizedTime() : 0; }

    void onEnable() override;
    void onDisable() override;

    // The clip that plays whenever the component is enabled.
    std::string autoPlay;

private:
    void animate(FrameTime frame) override;
};

// Is always in one of its named states; the first is where it starts, and starts again when its object is switched
// off and on. A state that has ended stays, unless it names a `next`. Disabling the component alone pauses it.
class Animator : public ClipPlayer {
public:
    void fields(Fields& f) override { ClipPlayer::fields(f); }

    bool hasState(std::string_view name) const { return indexOf(name).has_value(); }
    // The state starts at the next animation step; until then the old one is reported. An unknown name is a logged
    // error.
    void play(std::string_view name);

    // Both are empty before the first animation step.
    std::string stateName() const { return current() ? current()->name : std::string(); }
    std::string clipName() const { return current() ? current()->clip->name : std::string(); }
    // Stays at 1 or more after the state's end.
    float normalizedTime() const { return playhead_.normalizedTime(); }

    void onEnable() override { startAnimating(); }
    void onDisable() override;

private:
    void animate(FrameTime frame) override;

    std::optional<std::size_t> requested_;
};

}  // namespace engine
