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
    if (child.isString()) child = Json::parse(child.asString());
    setAtPath(child, path.substr(point + 1), value);
    object.set(name, std::move(child));
}

}  // namespace

ServerPlant::ServerPlant(IDispatchServlet& dispatchServlet, std::string dbName)
    : dispatchServlet_(dispatchServlet), dbName_(std::move(dbName)) {}

void ServerPlant::InitQueue(std::string_view userid) {
    dispatchQueueStorageKey_ = queueKeyOf(userid);
    queueCache_ = storedQueue(dispatchQueueStorageKey_);
}

void ServerPlant::AddDataCache(std::string_view key, Json value) {
    if (dispatchServlet_.Logined()) dataCache_.set(key, std::move(value));
}

void ServerPlant::Send(std::string_view key, Json value) {
    AddDataCache(key, std::move(value));
    Send();
}

void ServerPlant::pushQueue() {
    sending_ = false;
    if (dataCache_.size() == 0) return;

    const std::size_t batchesInFlight = openDequeue_ ? 1 : 0;
    if (queueCache_.size() <= batchesInFlight) queueCache_.emplace_back();
    setAll(queueCache_.back().data, std::exchange(dataCache_, Json::object()));
    PrefsOperator::SetObject(dispatchQueueStorageKey_, queueCache_);
    DequeueEnabled();
}

void ServerPlant::DequeueEnabled() {
    if (!openDequeue_) sendFirstBatch();
}

void ServerPlant::DequeueDisable() {
    if (curRequest_) curRequest_->Abort();
}

void ServerPlant::sendFirstBatch() {
    openDequeue_ = !queueCache_.empty() && dispatchServlet_.Logined();
    if (!openDequeue_) return;
    curRequest_ = dispatchServlet_.Post(dbName_, queueCache_.front(), [this](bool succeeded) { onPosted(succeeded); });
}

void ServerPlant::onPosted(bool succeeded) {
    curRequest_.reset();
    if (!succeeded) return;
    if (!queueCache_.empty()) queueCache_.erase(queueCache_.begin());
    PrefsOperator::SetObject(dispatchQueueStorageKey_, queueCache_);
    sendFirstBatch();
}

std::string ServerPlant::GetRemoteData(std::string_view sBody) const {
    return GetRemoteData(sBody, queueCache_);
}

std::string ServerPlant::GetRemoteData(std::string_view sBody, const std::vector<DataInfo>& queue) {
    Json body = Json::parse(sBody);
    Json unsent = Json::object();
    for (const DataInfo& batch : queue) setAll(unsent, batch.data);
    for (const auto& [path, value] : unsent.members()) setAtPath(body, path, value);
    return body.dump();
}

std::string ServerPlant::GetRemoteData(std::string_view sBody, std::string_view uid) const {
    const std::string key = queueKeyOf(uid);
    return PrefsOperator::IsHave(key) ? GetRemoteData(sBody, storedQueue(key)) : std::string(sBody);
}

std::string ServerPlant::queueKeyOf(std::string_view userid) const {
    return fmt::format("DispatchQueueStorage.{}.{}", userid, dbName_);
}

}  // namespace game
