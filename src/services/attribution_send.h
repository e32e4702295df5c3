// The moments that an install-attribution service would be told of. The game has no such service, so nothing is
// done with them; the calls are in place for the day it has.
#pragma once

#include <string_view>

#include "engine/base/global.h"

namespace game {

class AttributionSend {
public:
    static AttributionSend& Instance() { return engine::global<AttributionSend>(); }

    void sendAttributionEvent(std::string_view /*eventName*/, std::string_view /*evenValue*/) {}
    void sendStartLv() {}
    void sendReLife() {}
    void sendUseItem(std::string_view /*type*/) {}
    void sendVideoTime() {}
    void sendInsertTime() {}
};

}  // namespace game
