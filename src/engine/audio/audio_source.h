// Plays clips: one of its own, which may loop, and any number of one-shots on top. Volume and pitch are read when a
// sound starts. Disabling the source silences it.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    void fields(Fields& f) override;

    // Plays `clip` from its start, in place of whatever is sounding.
    void play();
    void playOneShot(std::shared_ptr<AudioClip> shot);
    void stop();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;

protected:
    void onEnable() override;
    void onDisable() override { stop(); }
    void onPause(bool paused) override;
};

}  // namespace engine
