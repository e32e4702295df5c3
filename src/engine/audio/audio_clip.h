// A piece of music or a sound effect, as content. It stays encoded until a sound device first plays it.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct AssetFile;

struct AudioClip {
    std::string name;  // its address
    std::string bytes;

    static std::shared_ptr<AudioClip> load(const AssetFile& file);
};

}  // namespace engine
