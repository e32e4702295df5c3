/*
 * Holds the bindings in registration order and runs the bulk operations over them, one binding at
 * a time. LoadData is the entry for loading: it picks the server or the device, and both paths
 * meet in one closure that loads, tells the caller and then opens the queues. The sign-in flag
 * decides that choice and also gates both dequeue calls. Server answers pass through dataOf, which
 * reduces failures of the transport and of the server to the same empty result.
 */
#include "data/center/data_manager.h"

#include <utility>

#include "core/prelude.h"

namespace game {

DataManager& DataManager::I() {
    return global<DataManager>();
}

void DataManager::add(std::unique_ptr<IAssemble> binding) {
    // Read in a statement of its own: the arguments of one call have no fixed order, so the
    // pointer might be moved from before its name is read.
    const std::string name = binding->DBName();
    _assembles.add(name, std::move(binding));
}

IPlantCreator& DataManager::PlantCreator() {
    // Made on first use, so a creator set earlier wins. One set later serves only the models
    // created after it.
    if (!_plantCreator) _plantCreator = std::make_unique<DefaultPlantCreator>();
    return *_plantCreator;
}

void DataManager::LoadLocalData() {
    // Over a copy of the names: a model's load hook may create another model.
    for (const std::string& name : _assembles.keys()) _assembles.at(name)->ReadLocalData();
}

void DataManager::WriteLocalDataAll() {
    for (const auto& [name, binding] : _assembles) binding->WriteLocalData();
}

void DataManager::DelLocalDataAll() {
    for (const auto& [name, binding] : _assembles) binding->DelLocalData();
}

void DataManager::InitLocalDataAll() {
    for (const auto& [name, binding] : _assembles) binding->InitLocalData();
}

void DataManager::SignIn(std::string token, std::string userid) {
    logined_ = true;
    _token = std::move(token);
    userId_ = std::move(userid);
    // Comes after the assignment above, because each queue is set up for the user id stored there.
    for (const auto& [name, binding] : _assembles) binding->GetServer().InitQueue(userId_);
}

void DataManager::SignOut() {
    // Must come before the flag is cleared: DequeueDisable returns at once when nobody is signed
    // in, and the queues would stay open.
    DequeueDisable();
    logined_ = false;
    _token.clear();
    userId_.clear();
}

void DataManager::SetUrl(std::string sURL) {
    const auto scheme = sURL.find("://");
    if (scheme == sURL.npos || scheme == 0 || sURL.ends_with("://")) fail("\"{}\" is no absolute address", sURL);
    _urlHot = std::move(sURL);
}

void DataManager::DequeueEnabled() {
    if (!logined_) return;
    for (const auto& [name, binding] : _assembles) binding->GetServer().DequeueEnabled();
}

void DataManager::DequeueDisable() {
    if (!logined_) return;
    for (const auto& [name, binding] : _assembles) binding->GetServer().DequeueDisable();
}

void DataManager::LoadData(std::function<void()> callback) {
    // Empty data means that nobody is signed in or that the answer brought nothing usable; both
    // fall back to the device.
    const auto finish = [this, callback = std::move(callback)](const std::optional<Json>& data) {
        if (data)
            LoadRemoteData(*data);
        else
            LoadLocalData();
        if (callback) callback();
        DequeueEnabled();
    };
    if (logined_)
        HttpGet(finish);
    else
        finish(std::nullopt);
}

void DataManager::LoadRemoteData(const Json& data) {
    for (const auto& [name, binding] : _assembles) {
        // The local values are read first so that the merge has something to merge into. A model
        // that the server's data doesn't mention simply keeps them.
        binding->ReadLocalData();
        const Json* copy = data.find(name);
        // A copy may arrive as JSON or as a string that holds JSON; the binding gets text in both
        // cases.
        if (copy) binding->RemoteToLocalData(copy->isString() ? copy->asString() : copy->dump());
    }
}

void DataManager::UploadDataAllToRemote() {
    for (const auto& [name, binding] : _assembles) binding->LocalToRemoteData();
}

void DataManager::UploadDataAllToRemoteOnce(std::function<void(bool)> cbFinish) {
    Json body = Json::object();
    for (const auto& [name, binding] : _assembles) body.set(name, binding->GetLocalDataAll());
    _post(body.dump(), std::move(cbFinish));
}

std::shared_ptr<SyncRequest> DataManager::HttpGet(DataCallback cbFinish) {
    return HttpGet(_token, std::move(cbFinish));
}

std::shared_ptr<SyncRequest> DataManager::HttpGet(std::string_view /*token*/, DataCallback cbFinish) {
    return HttpManager::Get(_urlHot, [cbFinish = std::move(cbFinish)](const SyncAnswer& answer) {
        if (cbFinish) cbFinish(dataOf(answer));
    });
}

std::shared_ptr<SyncRequest> DataManager::Post(std::string_view dbname, const DataInfo& info,
                                               std::function<void(bool)> cbFinish) {
    return _post(postBody(dbname, info).dump(), std::move(cbFinish));
}

std::shared_ptr<SyncRequest> DataManager::_post(const std::string& /*body*/, std::function<void(bool)> cbFinish) {
    return HttpManager::Post(_urlHot, [cbFinish = std::move(cbFinish)](const SyncAnswer& answer) {
        if (cbFinish) cbFinish(dataOf(answer).has_value());
    });
}

Json DataManager::postBody(std::string_view dbname, const DataInfo& info) {
    Json body = Json::object();
    // The keys are flat, not nested: for the name "Bag", a change {"coin": 5} becomes {"Bag.coin":
    // 5}.
    for (const auto& [key, value] : info.data.members()) body.set(fmt::format("{}.{}", dbname, key), value);
    return body;
}

std::optional<Json> DataManager::dataOf(const SyncAnswer& answer) {
    // Tested before parsing, since a failed request need not carry any JSON.
    if (answer.failed) return std::nullopt;
    auto info = fromJsonText<DataInfo>(answer.text);
    if (info.code != DataInfo::kSuccess) return std::nullopt;
    return std::move(info.data);
}

}  // namespace game
