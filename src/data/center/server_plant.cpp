/*
 * Changes pass through two stages here: a cache in memory, then a queue of batches that is put in
 * the settings store before its first batch is posted. `pushQueue` moves the cache into the queue,
 * `sendFirstBatch` posts the front batch, and `onPosted` drops it once the server took it and
 * sends the next, so batches go out one after another. `InitQueue` has to come first, as it sets
 * the key that the queue is stored under.
 */
#include "data/center/server_plant.h"

#include <utility>

#include "core/prelude.h"
#include "data/center/prefs_operator.h"

namespace game {
namespace {

std::vector<DataInfo> storedQueue(std::string_view key) {
    return PrefsOperator::GetObject<std::vector<DataInfo>>(key, "[]");
}

void setAll(Json& target, const Json& entries) {
    for (const auto& [key, value] : entries.members()) target.set(key, value);
}

// "a.b.c" names the member c of the member b of the member a. Missing objects are made on the way.
void setAtPath(Json& object, std::string_view path, const Json& value) {
    const auto point = path.find('.');
    if (point == path.npos) {
        object.set(path, value);
        return;
    }
    const std::string_view name = path.substr(0, point);
    Json child = object.contains(name) ? object.at(name) : Json::object();
    // A member may hold its object as JSON text. It is parsed so that the rest of the path can be
    // set in it, and goes back as an object, not as text.
    if (child.isString()) child = Json::parse(child.asString());
    setAtPath(child, path.substr(point + 1), value);
    object.set(name, std::move(child));
}

}  // namespace

ServerPlant::ServerPlant(IDispatchServlet& dispatchServlet, std::string dbName)
    : _dispatchServlet(dispatchServlet), _dbName(std::move(dbName)) {}

void ServerPlant::InitQueue(std::string_view userid) {
    _dispatchQueueStorageKey = queueKeyOf(userid);
    _queueCache = storedQueue(_dispatchQueueStorageKey);
}

void ServerPlant::AddDataCache(std::string_view key, Json value) {
    if (_dispatchServlet.Logined()) _dataCache.set(key, std::move(value));
}

void ServerPlant::Send(std::string_view key, Json value) {
    AddDataCache(key, std::move(value));
    Send();
}

void ServerPlant::pushQueue() {
    _sending = false;
    if (_dataCache.size() == 0) return;

    // The front batch must not change while it is being sent. With one in flight and a queue of 1,
    // a second batch is opened; with a queue of 2, the changes join the second. With none in
    // flight, a queue of 1 takes them itself.
    const std::size_t batchesInFlight = _openDequeue ? 1 : 0;
    if (_queueCache.size() <= batchesInFlight) _queueCache.emplace_back();
    setAll(_queueCache.back().data, std::exchange(_dataCache, Json::object()));
    PrefsOperator::SetObject(_dispatchQueueStorageKey, _queueCache);
    DequeueEnabled();
}

void ServerPlant::DequeueEnabled() {
    if (!_openDequeue) sendFirstBatch();
}

void ServerPlant::DequeueDisable() {
    if (_curRequest) _curRequest->Abort();
}

void ServerPlant::sendFirstBatch() {
    // With nothing left to send, or while signed out, this turns false again, which lets the next
    // `DequeueEnabled` start over.
    _openDequeue = !_queueCache.empty() && _dispatchServlet.Logined();
    if (!_openDequeue) return;
    _curRequest = _dispatchServlet.Post(_dbName, _queueCache.front(), [this](bool succeeded) { onPosted(succeeded); });
}

void ServerPlant::onPosted(bool succeeded) {
    _curRequest.reset();
    // The refused batch stays at the front and `_openDequeue` stays true, so later changes gather
    // behind it.
    if (!succeeded) return;
    if (!_queueCache.empty()) _queueCache.erase(_queueCache.begin());
    PrefsOperator::SetObject(_dispatchQueueStorageKey, _queueCache);
    sendFirstBatch();
}

std::string ServerPlant::GetRemoteData(std::string_view sBody) const {
    return GetRemoteData(sBody, _queueCache);
}

std::string ServerPlant::GetRemoteData(std::string_view sBody, const std::vector<DataInfo>& queue) {
    Json body = Json::parse(sBody);
    Json unsent = Json::object();
    // Batches run from oldest to newest, so the latest value of a path wins.
    for (const DataInfo& batch : queue) setAll(unsent, batch.data);
    for (const auto& [path, value] : unsent.members()) setAtPath(body, path, value);
    return body.dump();
}

std::string ServerPlant::GetRemoteData(std::string_view sBody, std::string_view uid) const {
    const std::string key = queueKeyOf(uid);
    return PrefsOperator::IsHave(key) ? GetRemoteData(sBody, storedQueue(key)) : std::string(sBody);
}

std::string ServerPlant::queueKeyOf(std::string_view userid) const {
    return fmt::format("DispatchQueueStorage.{}.{}", userid, _dbName);
}

}  // namespace game
