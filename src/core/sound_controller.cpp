/*
 * Two audio sources on one object share the work: a looping one for the music and another for
 * one-shot effects. init() fills the clip table by address, and the play methods that take a name
 * look it up there, so a request that comes before its clip has loaded plays nothing. The player's
 * switches are read when a sound starts, not while it runs.
 */
#include "core/sound_controller.h"

#include "boot/asset_manager.h"
#include "data/db.h"
#include "engine/audio/audio_source.h"

namespace game {
namespace {

constexpr float kMusicVolume = 0.51f;

}  // namespace

void soundController::awake() {
    m_bgSound = gameObject().getOrAdd<AudioSource>();
    m_bgSound->playOnAwake = false;
    m_bgSound->loop = true;
    m_bgSound->volume = kMusicVolume;
    // A separate source, so that changing the pitch of the effects or stopping them leaves the
    // music alone.
    m_effectSound = gameObject().add<AudioSource>();
    Singleton::awake();
}

void soundController::init() {
    const auto keep = [this](const std::string& address, const std::shared_ptr<AudioClip>& clip) {
        if (!allAudioClips.tryAdd(address, clip)) logError("AudioClip with the same name already exists: {}", address);
    };
    AssetManager::Instance().Loads<AudioClip>("sound", {this, keep});
}

std::string soundController::PlayBg(const std::string& audioName) {
    const std::shared_ptr<AudioClip>* clip = allAudioClips.find(audioName);
    if (!clip) return audioName;
    const std::string current = m_bgSound->clip ? m_bgSound->clip->name : "";
    if (current == audioName) return current;
    // The address is listed but its clip is null, so the music that is set stays.
    if (!*clip) {
        logError("No {}", audioName);
        return current;
    }
    // The clip is set even with the music switched off, so that a later playBg() starts the right
    // piece.
    m_bgSound->clip = *clip;
    playBg();
    return current;
}

void soundController::playBg() {
    if (m_bgSound->clip && DB::User().MusicBg()) m_bgSound->play();
}

void soundController::StopBg() {
    m_bgSound->stop();
}

void soundController::PlayEffect(const std::string& audioName, bool useTimeScale) {
    PlayEffect(allAudioClips.valueOr(audioName), useTimeScale);
}

void soundController::PlayEffect(const std::shared_ptr<AudioClip>& clip, bool useTimeScale) {
    if (!clip || !DB::User().MusicEffect()) return;
    if (useTimeScale) m_effectSound->pitch = Time::scale();
    m_effectSound->playOneShot(clip);
}

void soundController::PlayEffect(const std::string& audioName, float playSpeed) {
    const std::shared_ptr<AudioClip> clip = allAudioClips.valueOr(audioName);
    if (!clip || !DB::User().MusicEffect()) return;
    m_effectSound->pitch = playSpeed;
    m_effectSound->playOneShot(clip);
}

void soundController::StopEffect() {
    m_effectSound->stop();
}

}  // namespace game
