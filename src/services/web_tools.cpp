/*
 * Runs HTTP requests as coroutines that check once per frame whether the transfer is done, and
 * then give the outcome to a callback. getTime starts a Get, which marks its name as waiting,
 * awaits the answer, lets requestAction check and apply it, and stores the result. Post, Put and
 * Delete go through sendAndReport, which reports success or failure without looking at the body.
 */
#include "services/web_tools.h"

#include "core/time_thread.h"
#include "data/switches.h"
#include "engine/base/date_time.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"
#include "services/sdk_config.h"
#include "util/time_tools.h"

namespace game {
namespace {

constexpr std::string_view kTimeRequest = "getTime";

Task<std::shared_ptr<HttpTransfer>> fetch(HttpRequest request) {
    const std::shared_ptr<HttpTransfer> transfer = http().send(std::move(request));
    while (!transfer->done()) co_await nextFrame();
    co_return transfer;
}

webRequestState stateOf(const HttpTransfer& transfer) {
    // Only these two results count as failure. An answer that was given up for another reason
    // passes as success here, so requestAction has to judge the body itself.
    if (transfer.result != HttpResult::ConnectionError && transfer.result != HttpResult::ProtocolError) {
        return webRequestState::succ;
    }
    logInfo("{}", transfer.error);
    return webRequestState::fail;
}

// Why the request gave up on its answer although the server gave one, as when it was too large; empty if it didn't.
std::string reasonOf(const HttpTransfer& transfer) {
    return transfer.error.empty() ? "" : ". " + transfer.error;
}

// The parameters are taken by value because the coroutine outlives the call and must own them
// while it waits.
Task<> sendAndReport(HttpRequest request, webTools::Callback act) {
    const std::shared_ptr<HttpTransfer> transfer = co_await fetch(std::move(request));
    act(stateOf(*transfer));
}

}  // namespace

webTools::webTools() : serverAddress("http://" + SDKConfig::Instance().serverHost) {}

void webTools::getTime(Callback act) {
    // Without a port the colon goes too, so that the address stays well formed.
    const std::string port = serverPort.empty() ? "" : ":" + serverPort;
    startRoutine(Get(std::string(kTimeRequest), serverAddress + port + kTimePath, std::move(act)));
}

webRequestState webTools::dataRequestState() const {
    webRequestState combined = webRequestState::succ;
    for (const auto& [name, state] : m_dataRequestState) {
        // Waiting returns at once, while a failure is only noted, since a later entry may still be
        // waiting: fail then wait gives wait, and succ, fail, succ gives fail. An empty table
        // counts as success.
        if (state == webRequestState::wait) return state;
        if (state == webRequestState::fail) combined = state;
    }
    return combined;
}

Task<> webTools::Get(std::string dataName, std::string path, Callback act) {
    m_dataRequestState.set(dataName, webRequestState::wait);
    const std::shared_ptr<HttpTransfer> transfer = co_await fetch(jsonGet(path));
    const webRequestState result = requestAction(dataName, stateOf(*transfer), *transfer);
    // Stored before the callback runs, so that the callback finds this request settled if it asks
    // for dataRequestState.
    m_dataRequestState.set(dataName, result);
    act(result);
}

Task<> webTools::Post(std::string path, OrderedMap<std::string, std::string> form, Callback act) {
    std::vector<std::string> pairs;
    // Names and values are escaped one by one, so that an "&" or "=" inside them isn't taken for a
    // separator.
    for (const auto& [name, value] : form) pairs.push_back(escapeUrl(name) + "=" + escapeUrl(value));
    return sendAndReport({.method = "POST", .url = std::move(path), .body = join(pairs, "&")}, std::move(act));
}

Task<> webTools::Put(std::string path, std::string data, Callback act) {
    return sendAndReport({.method = "PUT", .url = std::move(path), .body = std::move(data)}, std::move(act));
}

Task<> webTools::Delete(std::string path, Callback act) {
    return sendAndReport({.method = "DELETE", .url = std::move(path)}, std::move(act));
}

webRequestState webTools::requestAction(const std::string& requestType, webRequestState state,
                                        const HttpTransfer& webRequest) {
    if (requestType != kTimeRequest || state != webRequestState::succ) return state;
    // A moment of the calendar.
    static const std::int64_t latest = DateTime::maxValue(DateTimeKind::Utc).unixSeconds();
    // Text that isn't a number becomes 0 and so fails the same check as a zero or negative time.
    const std::int64_t serverTime = tryParseLong(webRequest.body).value_or(0);
    if (serverTime <= 0 || serverTime > latest) {
        // At most 80 characters of the answer are logged, since it may be long.
        logError("The server's answer is no time: \"{:.80}\"{}", webRequest.body, reasonOf(webRequest));
        return webRequestState::fail;
    }
    // Even when the local time is to be used, the clock is set only after a valid answer.
    TimeThread::Instance().crr_Time = DB::isUseLocalTime() ? Tools::GetNowTime() : serverTime;
    return state;
}

}  // namespace game
