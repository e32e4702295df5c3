// The HTTP backend that uses the real network, through libcurl's non-blocking interface.
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <list>

#include "engine/base/error.h"
#include "engine/platform/http.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 8;
// A body is held in memory, so an endless one must be cut off, also where the request sets no limit.
constexpr std::size_t kMaxBodySize = 256 << 20;

// A request can lower the cap but not raise it: one that asks for 1 GiB gets 256 MiB, as does one
// that names no limit.
std::size_t bodyLimitOf(const HttpRequest& request) {
    return std::min(request.maxBodySize.value_or(kMaxBodySize), kMaxBodySize);
}

// One request on the wire. It belongs to `multi` for as long as it lives.
class Exchange {
public:
    // Adding the handle sends nothing yet; the request first moves when `poll` runs
    // curl_multi_perform. `bodyLimit_` must be set by then and before `configure`, which passes it
    // to curl.
    Exchange(CURLM* multi, const std::shared_ptr<HttpTransfer>& transfer)
        : multi_(multi), easy_(curl_easy_init()), bodyLimit_(bodyLimitOf(transfer->request)), transfer_(transfer) {
        if (!easy_) fail("the HTTP client could not start a request");
        configure(transfer->request);
        curl_multi_add_handle(multi_, easy_);
    }
    // curl keeps `this` as the target for `receive`, so an exchange must stay at one address.
    Exchange(const Exchange&) = delete;
    // The handle leaves `multi_` before it is destroyed, and the header list goes last because the
    // handle refers to it until then.
    ~Exchange() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool uses(const CURL* easy) const { return easy == easy_; }
    // True also when nobody holds the transfer any more: dropping it is how a request is
    // abandoned, and the next `poll` then removes the exchange.
    bool over() const {
        const auto transfer = transfer_.lock();
        return !transfer || transfer->done();
    }

    void reportProgress() {
        curl_off_t total = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        const auto transfer = transfer_.lock();
        // curl gives -1 while the length is unknown, and progress then stays as it was. With 512
        // of 2048 bytes in, it is 0.25.
        if (transfer && total > 0) transfer->progress = static_cast<float>(body_.size()) / static_cast<float>(total);
    }

    void finish(CURLcode code) {
        const auto transfer = transfer_.lock();
        if (!transfer) return;
        // The write error comes from `receive` taking too little, the other from a declared length
        // over CURLOPT_MAXFILESIZE_LARGE. Both mean the same to the caller.
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
            return transfer->abort(HttpResult::DataProcessingError,
                                   fmt::format("The answer is too large: over {} bytes", bodyLimit_));
        }
        if (code != CURLE_OK) return transfer->abort(HttpResult::ConnectionError, curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error such as 404 arrives here too, as an answer with its status: to curl that
        // transfer succeeded.
        transfer->answer(static_cast<int>(status), std::move(body_));
    }

private:
    void configure(const HttpRequest& request) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps curl from using signals for its timeouts, which don't go well with threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Without it, abandoning a request waits for its name look-up to end.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        // curl reads a long here, which lround returns: 1.5 seconds become 1500. To curl, 0 means
        // no limit.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Exchange::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // Refuses a declared length beyond the limit before any of the body comes; 0 would be no limit to curl.
        if (bodyLimit_ > 0) curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bodyLimit_));
        for (const auto& [name, value] : request.headers) {
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        if (request.method == "GET") return;
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The size must come before the body: curl copies that many bytes, and without it would
        // stop at the first zero byte.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }

    // Taking less than it is given ends the transfer at once.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& exchange = *static_cast<Exchange*>(target);
        // Counts what is held plus the new piece, so it also stops an answer that declared no
        // length. With a limit of 100 and 90 bytes held, 10 more are taken and 11 are refused.
        if (exchange.body_.size() + count > exchange.bodyLimit_) return 0;
        exchange.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    std::size_t bodyLimit_;
    std::string body_;
    // Weak, so that the exchange doesn't keep alive a transfer its owner has let go.
    std::weak_ptr<HttpTransfer> transfer_;
};

class NetworkBackend : public HttpBackend {
public:
    NetworkBackend() : multi_(curl_multi_init(), curl_multi_cleanup) {
        if (!multi_) fail("the HTTP client could not be started");
    }

    void start(const std::shared_ptr<HttpTransfer>& transfer) override {
        exchanges_.emplace_back(multi_.get(), transfer);
    }

    void poll() override {
        if (exchanges_.empty()) return;
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        // Progress is read before any result is handled, since `finish` moves the body away.
        for (Exchange& exchange : exchanges_) exchange.reportProgress();
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            for (Exchange& exchange : exchanges_) {
                if (exchange.uses(message->easy_handle)) exchange.finish(message->data.result);
            }
        }
        // Removal waits until the messages are read: destroying an exchange takes its handle out
        // of `multi_`, and curl's message about that handle would go with it.
        exchanges_.remove_if([](const Exchange& exchange) { return exchange.over(); });
    }

private:
    // Declared before the exchanges, so it is destroyed after them; their destructors still need
    // it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    // A list, because its elements don't move as others come and go.
    std::list<Exchange> exchanges_;
};

}  // namespace

std::unique_ptr<HttpBackend> makeNetworkBackend() {
    return std::make_unique<NetworkBackend>();
}

}  // namespace engine
