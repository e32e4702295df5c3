// Where all sound goes. It is silent until `openDevice` finds a sound card, but reports what is played and stopped
// either way, which is how tests listen.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/delegate.h"

namespace engine {

class AudioSource;

struct Playback {
    const AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;  // also the speed
    bool loop = false;
};

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

    // A missing device is no error: the answer is false and the game stays silent.
    bool openDevice();
    // Holds all sound where it is, while the app is away.
    void setPaused(bool paused);

    void play(const Playback& playback);
    void stop(const AudioSource* source);
    // How many sounds the device is mixing.
    int soundingCount() const;

    Event<const Playback&> onPlay;
    Event<const AudioSource*> onStop;

private:
    class Device;
    std::unique_ptr<Device> device_;
};

AudioOutput& audioOutput();

}  // namespace engine
