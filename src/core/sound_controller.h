// Plays the music and the sound effects, as far as the player's two switches allow. A clip is named by its address,
// such as "Sound/Click.mp3"; one that is not loaded is silence, not an error.
#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "engine/base/ordered_map.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace game {

class soundController : public Singleton<soundController> {
public:
    // Starts loading every clip labelled "sound".
    void init();

    // Switches the music, unless it is that one already. Gives the name of the music that was set before, or
    // `audioName` itself when there is no such clip.
    std::string PlayBg(const std::string& audioName);
    // Plays the music that is set, after it was switched off.
    void playBg();
    void StopBg();

    // `useTimeScale` and `playSpeed` set the effects' pitch, which then stays.
    void PlayEffect(const std::string& audioName, bool useTimeScale = false);
    void PlayEffect(const std::shared_ptr<AudioClip>& clip, bool useTimeScale);
    void PlayEffect(const std::string& audioName, float playSpeed);
    void StopEffect();

    OrderedMap<std::string, std::shared_ptr<AudioClip>> allAudioClips;
    Handle<AudioSource> m_bgSound;
    Handle<AudioSource> m_effectSound;

protected:
    void awake() override;
};

}  // namespace game
