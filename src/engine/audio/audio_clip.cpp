/*
 * Puts a file's address and its bytes, as they are, into a shared clip.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::load(const AssetFile& file) {
    return std::make_shared<AudioClip>(AudioClip{file.address, file.bytes});
}

}  // namespace engine
