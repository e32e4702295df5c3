/*
 * Plays clips through SDL_mixer on a fixed set of channels. A clip is decoded once per name,
 * resampled if the pitch is not 1, and given a free channel; the voice of the same index then
 * remembers the source and keeps the samples alive. Events go out whether or not a device took the
 * sound. Nothing is heard until openDevice has succeeded.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <unordered_map>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
// Pitch is the step through the samples in atPitch, so with zero or less the loop would not end.
// At this limit the copy is about 20 times as long as the original.
constexpr float kLowestPitch = 0.05f;
// Copies of one clip that start together add up in phase and would clip, so only the first of them sounds.
constexpr Uint64 kSameStartMilliseconds = 30;

using Frame = std::array<Sint16, 2>;
using Chunk = std::shared_ptr<Mix_Chunk>;

// Resamples by blending neighbouring frames. A pitch of 2 turns 5 frames into 2, read at 0 and 2;
// a pitch of 0.5 turns 3 frames into 4. The loop ends before index + 1 would pass the last frame.
Chunk atPitch(const Mix_Chunk& original, float pitch) {
    struct Resampled {
        std::vector<Frame> frames;
        Mix_Chunk chunk{};
    };
    const auto result = std::make_shared<Resampled>();
    const auto* frames = reinterpret_cast<const Frame*>(original.abuf);
    for (double at = 0; at + 1 < original.alen / sizeof(Frame); at += pitch) {
        const auto index = static_cast<std::size_t>(at);
        const auto between = [&](int side) {
            return static_cast<Sint16>(std::lerp(frames[index][side], frames[index + 1][side], at - index));
        };
        result->frames.push_back({between(0), between(1)});
    }
    // Taken after the loop, because push_back may move the frames.
    result->chunk.abuf = reinterpret_cast<Uint8*>(result->frames.data());
    result->chunk.alen = static_cast<Uint32>(result->frames.size() * sizeof(Frame));
    result->chunk.volume = MIX_MAX_VOLUME;
    // Points at the chunk but shares ownership of the whole Resampled, so the frames live as long
    // as the chunk does.
    return {result, &result->chunk};
}

}  // namespace

// Music is decoded whole, like an effect, because only then does it loop without a gap.
class AudioOutput::Device {
public:
    Device() { Mix_AllocateChannels(kVoices); }

    ~Device() {
        // The order matters: the mixer must stop reading the chunks before they are freed, and
        // they must be freed before it closes.
        Mix_HaltChannel(-1);
        voices_ = {};
        decoded_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const Playback& playback) {
        const Chunk chunk = decode(*playback.clip);
        if (!chunk || playback.pitch < kLowestPitch || justStarted(*playback.clip)) return;
        const int channel = Mix_GroupAvailable(-1);
        // With all channels busy the new sound is dropped; none is cut off to make room.
        if (channel < 0) return;
        Voice& voice = voices_[channel];
        voice = {playback.source, playback.clip.get(), SDL_GetTicks64(),
                 playback.pitch == 1 ? chunk : atPitch(*chunk, playback.pitch)};
        // Volumes above 1 count as 1; 0.5 becomes 64 of SDL_mixer's 128 steps.
        Mix_Volume(channel, roundToInt(clamp01(playback.volume) * MIX_MAX_VOLUME));
        Mix_PlayChannel(channel, voice.chunk.get(), playback.loop ? -1 : 0);
    }

    void stop(const AudioSource* source) {
        for (int channel = 0; channel < kVoices; ++channel) {
            if (voices_[channel].source != source) continue;
            Mix_HaltChannel(channel);
            voices_[channel] = {};
        }
    }

private:
    struct Voice {
        const AudioSource* source = nullptr;
        const AudioClip* clip = nullptr;
        Uint64 startedAt = 0;
        Chunk chunk;
    };

    // Null for a clip that cannot be read, which is reported once.
    Chunk decode(const AudioClip& clip) {
        // The entry exists before decoding, so a failure stays as null and is neither retried nor
        // logged again.
        const auto [entry, isNew] = decoded_.try_emplace(clip.name);
        if (!isNew) return entry->second;
        SDL_RWops* bytes = SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
        entry->second = Chunk(Mix_LoadWAV_RW(bytes, SDL_TRUE), Mix_FreeChunk);
        if (!entry->second) logError("Cannot decode the sound {}: {}", clip.name, Mix_GetError());
        return entry->second;
    }

    // A voice keeps its entry after its sound ends, so even a very short sound counts. Stopping
    // clears the entry, so a source that restarts its clip is not held back by its own last start.
    bool justStarted(const AudioClip& clip) const {
        return std::ranges::any_of(voices_, [&](const Voice& voice) {
            return voice.clip == &clip && SDL_GetTicks64() - voice.startedAt < kSameStartMilliseconds;
        });
    }

    std::unordered_map<std::string, Chunk> decoded_;
    std::array<Voice, kVoices> voices_;
};

AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

bool AudioOutput::openDevice() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No deviation from the requested format is allowed, because atPitch reads the samples as
        // 16-bit stereo.
        constexpr int kExactFormat = 0;
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, kExactFormat) == 0) {
            device_ = std::make_unique<Device>();
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logWarning("Playing without sound: {}", SDL_GetError());
    return false;
}

void AudioOutput::setPaused(bool paused) {
    if (!device_) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void AudioOutput::play(const Playback& playback) {
    if (!playback.clip) return;
    if (device_) device_->play(playback);
    onPlay(playback);
}

void AudioOutput::stop(const AudioSource* source) {
    if (device_) device_->stop(source);
    onStop(source);
}

int AudioOutput::soundingCount() const {
    return device_ ? Mix_Playing(-1) : 0;
}

AudioOutput& audioOutput() {
    return global<AudioOutput>();
}

}  // namespace engine
