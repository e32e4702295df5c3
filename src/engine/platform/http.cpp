/*
 * Starts requests on a backend and records how each transfer ends. send makes the network backend
 * on first use unless another was set, and poll does nothing until there is one.
 */
#include "engine/platform/http.h"

#include <fmt/format.h>

#include "engine/base/global.h"

namespace engine {

void HttpTransfer::answer(int statusCode, std::string answerBody) {
    constexpr int kFirstErrorStatus = 400;
    status = statusCode;
    body = std::move(answerBody);
    progress = 1;
    result = HttpResult::Success;
    // A 404 ends as a ProtocolError with the text "HTTP status 404", while its status and body
    // stay readable.
    if (status >= kFirstErrorStatus) abort(HttpResult::ProtocolError, fmt::format("HTTP status {}", status));
}

void HttpTransfer::abort(HttpResult failure, std::string reason) {
    result = failure;
    error = std::move(reason);
}

std::shared_ptr<HttpTransfer> Http::send(HttpRequest request) {
    if (!backend_) backend_ = makeNetworkBackend();
    auto transfer = std::make_shared<HttpTransfer>(HttpTransfer{.request = std::move(request)});
    backend_->start(transfer);
    return transfer;
}

void Http::poll() {
    if (backend_) backend_->poll();
}

Http& http() {
    return global<Http>();
}

}  // namespace engine
