// What the game's requests to its server have in common.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/http.h"

namespace game {

inline constexpr int kRequestTimeOutSeconds = 5;

inline engine::HttpRequest jsonGet(std::string url) {
    return {.url = std::move(url),
            .headers = {{"Content-Type", "application/json;charset=utf-8"}},
            .timeoutSeconds = kRequestTimeOutSeconds};
}

}  // namespace game
