// A position in a clip, and what is passed on the way as it moves.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/anim/clip.h"

namespace engine {

class Playhead {
public:
    void start(const AnimationClip& clip, bool loop) { reset(&clip, loop); }
    void clear() { reset(nullptr, false); }

    const AnimationClip* clip() const { return clip_; }
    bool loops() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // A single run has reached its end, and holds its last frame.
    bool finished() const { return finished_; }
    // Within the present run.
    float time() const { return time_; }
    // In lengths of the clip since the start; it goes on growing past 1.
    float normalizedTime() const { return clip_ ? static_cast<float>(elapsed_ / clip_->length) : 0; }

    // Reports every event and every end of a run that the step passes, in order. A callback may start another clip or
    // clear this one; what was left of the step is then dropped.
    template <class OnEvent, class OnEnd>
    void advance(float seconds, OnEvent&& onEvent, OnEnd&& onEnd) {
        if (!clip_) return;
        const std::uint32_t playing = generation_;
        elapsed_ += seconds;
        while (!finished_) {
            const float reached = time_ + seconds;
            time_ = std::min(reached, clip_->length);
            while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time_) {
                onEvent(clip_->events[nextEvent_++]);
                if (generation_ != playing) return;
            }
            if (reached < clip_->length) return;

            seconds = reached - clip_->length;
            finished_ = !loop_;
            if (loop_) rewind();
            onEnd();
            if (generation_ != playing) return;
        }
    }

private:
    void rewind() {
        time_ = 0;
        nextEvent_ = 0;
    }

    void reset(const AnimationClip* clip, bool loop) {
        clip_ = clip;
        loop_ = loop;
        finished_ = false;
        elapsed_ = 0;
        ++generation_;
        rewind();
    }

    const AnimationClip* clip_ = nullptr;
    double elapsed_ = 0;
    float time_ = 0;
    std::uint32_t nextEvent_ = 0;
    std::uint32_t generation_ = 0;
    bool loop_ = false;
    bool finished_ = false;
};

}  // namespace engine
