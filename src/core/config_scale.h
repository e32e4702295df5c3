// Hand-set sizes, read as `ConfigScale::i().heroInitScale`.
#pragma once

#include "core/tuning_asset.h"

namespace game {

struct ConfigScale : TuningAsset<ConfigScale> {
    float heroInitScale = 2;

    // Starts loading the asset; `i()` works once it has arrived.
    static void loadScript();

    void fields(auto& f) { f("heroInitScale", heroInitScale); }
};

}  // namespace game
