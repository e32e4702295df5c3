/*
 * Hands the component's settings to the shared output and marks its sounds with its own address,
 * by which stop() finds them. Pausing reaches further than this source: it holds the whole output.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"

namespace engine {

void AudioSource::fields(Fields& f) {
    f("clip", clip);
    f("volume", volume);
    f("pitch", pitch);
    f("loop", loop);
    f("playOnAwake", playOnAwake);
}

void AudioSource::play() {
    // This also ends one-shots still sounding from this source.
    stop();
    audioOutput().play({this, clip, volume, pitch, loop});
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> shot) {
    audioOutput().play({this, std::move(shot), volume, pitch, false});
}

void AudioSource::stop() {
    audioOutput().stop(this);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onPause(bool paused) {
    audioOutput().setPaused(paused);
}

}  // namespace engine
