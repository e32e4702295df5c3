// What the game's requests to its server have in common.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/platform/http.h"

namespace game {

inline constexpr int kRequestTimeOutSeconds = 5;
// Far more than any answer of the game's server. A server that sends more is cut off there, so that it can't fill
// the device's memory.
inline constexpr std::size_t kMaxAnswerSize = 64 << 10;

inline engine::HttpRequest jsonGet(std::string url) {
    return {.url = std::move(url),
            .headers = {{"Content-Type", "application/json;charset=utf-8"}},
            .timeoutSeconds = kRequestTimeOutSeconds,
            .maxBodySize = kMaxAnswerSize};
}

}  // namespace game
