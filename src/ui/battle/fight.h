// The banner that opens a round. Its clip ends by calling `releaseObj`.
#pragma once

#include "boot/asset_manager.h"
#include "core/prelude.h"

namespace game {

class fight : public Component {
public:
    void releaseObj() { AssetManager::Instance().FreeGameObject(gameObject()); }

    bool receive(std::string_view message, const std::string&) override {
        if (message != "releaseObj") return false;
        releaseObj();
        return true;
    }
};

}  // namespace game
