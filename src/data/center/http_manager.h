// The place of the transport that would carry the player's data to a server. No such server exists: a request is made
// with nothing set, goes nowhere, and is never answered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

enum class HTTPMethods { Post, Get };

struct SyncRequest {
    bool aborted = false;

    void Abort() { aborted = true; }
};

struct SyncAnswer {
    // A connection or protocol error.
    bool failed = false;
    std::string text{};
};

class HttpManager {
public:
    using Callback = std::function<void(const SyncAnswer&)>;

    static std::shared_ptr<SyncRequest> Post(std::string_view url, const Callback& callback) {
        return Request(url, HTTPMethods::Post, false, false, callback);
    }
    static std::shared_ptr<SyncRequest> Get(std::string_view url, const Callback& callback) {
        return Request(url, HTTPMethods::Get, false, false, callback);
    }

private:
    static std::shared_ptr<SyncRequest> Request(std::string_view /*url*/, HTTPMethods /*method*/, bool /*isKeepAlive*/,
                                                bool /*disableCache*/, const Callback& /*callback*/) {
        return std::make_shared<SyncRequest>();
    }
};

}  // namespace game
