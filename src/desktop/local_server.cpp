/*
 * Chooses who answers web requests, by installing a backend. The local one queues each transfer
 * and answers it at the next poll, matching on the path alone. The remote one first checks the
 * address and points both the time and the tuning requests at it, and installs the network backend
 * last, so a refused address leaves the current backend in place.
 */
#include "desktop/local_server.h"

#include "boot/app_config.h"
#include "engine/base/date_time.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"
#include "engine/platform/http.h"
#include "services/web_tools.h"

namespace game {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

// "http://host:1/a?b" gives "/a?b".
std::string targetOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == url.npos ? 0 : url.find_first_of("/?", scheme + 3);
    return std::string(url.substr(std::min(start, url.size())));
}

std::string pathOf(std::string_view url) {
    return split(targetOf(url), '?').front();
}

class LocalServer : public HttpBackend {
public:
    void start(const std::shared_ptr<HttpTransfer>& transfer) override { waiting_.push_back(transfer); }

    void poll() override {
        // The queue is emptied before the loop, so a request started while answering waits for the
        // next poll and can't disturb the iteration.
        for (const auto& transfer : std::exchange(waiting_, {})) answer(*transfer);
    }

private:
    static void answer(HttpTransfer& transfer) {
        const std::string path = pathOf(transfer.request.url);
        if (path == webTools::kTimePath) return transfer.answer(kOk, std::to_string(DateTime::utcNow().unixSeconds()));
        if (path == pathOf(AppConfig::Instance().remoteFixURL)) return transfer.answer(kOk, R"({"config":{}})");
        transfer.answer(kNotFound, "");
    }

    std::vector<std::shared_ptr<HttpTransfer>> waiting_;
};

}  // namespace

void useLocalServer() {
    http().setBackend(std::make_unique<LocalServer>());
}

void useRemoteServer(const std::string& server) {
    // A colon inside brackets belongs to an IPv6 address.
    const std::size_t colon = server.ends_with(']') ? server.npos : server.rfind(':');
    const std::string host = server.substr(0, colon);
    webTools& web = webTools::Instance();
    // Without a colon the port already set in webTools stands. "[::1]:8080" splits at its last
    // colon into "[::1]" and "8080".
    if (colon != server.npos) web.serverPort = server.substr(colon + 1);
    const int port = tryParseInt(web.serverPort).value_or(0);
    if (host.empty() || host.find_first_of("/?#@ ") != host.npos || port <= 0 || port > UINT16_MAX) {
        fail("the server \"{}\" is no HOST or HOST:PORT", server);
    }
    web.serverAddress = "http://" + host;

    std::string& tuningUrl = AppConfig::Instance().remoteFixURL;
    // Only the front of the address changes; the path and query of the tuning URL are kept.
    tuningUrl = fmt::format("{}:{}{}", web.serverAddress, port, targetOf(tuningUrl));
    http().setBackend(makeNetworkBackend());
}

}  // namespace game
