// The HTTP client. It never blocks a frame: a request is started, and ends at the top of a later frame.
//
//   const auto transfer = http().send({.url = address, .timeoutSeconds = 5});
//   while (!transfer->done()) co_await nextFrame();
//
// Letting go of the transfer abandons the request. What answers is a backend: the network, unless
// something else has been put in its place.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    // Only http and https addresses are followed.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // For the whole exchange, in real time; 0 is no limit.
    float timeoutSeconds = 0;
    // The most bytes of the answer's body that are taken. One that goes past it is given up there, without waiting
    // for its end, as a DataProcessingError. Without it only the backend's own limit holds, which is far larger.
    std::optional<std::size_t> maxBodySize;
};

// A time-out is a connection error; a status of 400 or more is a protocol error.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpTransfer {
    HttpRequest request;
    HttpResult result = HttpResult::InProgress;
    // Of the download, 0 to 1.
    float progress = 0;
    int status = 0;
    std::string body;
    // Why it failed, for the log.
    std::string error;

    bool done() const { return result != HttpResult::InProgress; }
    bool succeeded() const { return result == HttpResult::Success; }

    // How a backend ends it.
    void answer(int statusCode, std::string answerBody);
    void abort(HttpResult failure, std::string reason);
};

class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    // Must not end the transfer; only `poll` does.
    virtual void start(const std::shared_ptr<HttpTransfer>& transfer) = 0;
    virtual void poll() = 0;
};

std::unique_ptr<HttpBackend> makeNetworkBackend();

class Http {
public:
    [[nodiscard]] std::shared_ptr<HttpTransfer> send(HttpRequest request);
    // For start-up: requests under way on the old backend never end.
    void setBackend(std::unique_ptr<HttpBackend> backend) { backend_ = std::move(backend); }
    // Every frame calls it.
    void poll();

private:
    std::unique_ptr<HttpBackend> backend_;
};

Http& http();

}  // namespace engine
