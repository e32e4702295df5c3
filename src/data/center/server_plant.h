// One model's queue of changes that wait for the game server, kept per user in the settings store. It is dormant:
// nothing signs in, and no field of the game is mirrored.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/center/http_manager.h"
#include "engine/base/json.h"

namespace game {

// Both the envelope of the server's answers and one batch of changes.
struct DataInfo {
    static constexpr int kSuccess = 1;

    int code = 0;
    std::string msg{};
    engine::Json data = engine::Json::object();

    void fields(auto& f) {
        f("code", code);
        f("msg", msg);
        f("data", data);
    }
};

class IDispatchServlet {
public:
    virtual ~IDispatchServlet() = default;

    virtual bool Logined() const = 0;
    // Calls back later, if ever, with whether the server took the batch.
    virtual std::shared_ptr<SyncRequest> Post(std::string_view dbname, const DataInfo& info,
                                              std::function<void(bool)> cbFinish) = 0;
};

class ServerPlant {
public:
    // The seconds that a driver of `pushQueue` should leave between its calls.
    static constexpr float DataSendIntervalTime = 0.2f;

    ServerPlant(IDispatchServlet& dispatchServlet, std::string dbName);

    // Takes up what this user left unsent.
    void InitQueue(std::string_view userid);

    // Dropped while signed out. A later value replaces an earlier one of the same key.
    void AddDataCache(std::string_view key, engine::Json value);
    // Notes that there are changes to push.
    void Send() { _sending = true; }
    void Send(std::string_view key, engine::Json value);
    // Moves the cached changes into the stored queue, and starts sending it.
    void pushQueue();

    void DequeueEnabled();
    void DequeueDisable();

    // The server's copy of the model with the unsent changes laid over it: this plant's, the given ones, or those
    // stored for a user.
    std::string GetRemoteData(std::string_view sBody) const;
    static std::string GetRemoteData(std::string_view sBody, const std::vector<DataInfo>& queue);
    std::string GetRemoteData(std::string_view sBody, std::string_view uid) const;

private:
    std::string queueKeyOf(std::string_view userid) const;
    void sendFirstBatch();
    void onPosted(bool succeeded);

    IDispatchServlet& _dispatchServlet;
    std::string _dbName;
    std::string _dispatchQueueStorageKey;
    engine::Json _dataCache = engine::Json::object();
    std::vector<DataInfo> _queueCache;
    std::shared_ptr<SyncRequest> _curRequest;
    bool _sending = false;
    // The first batch is on its way, or has failed. Nothing retries it.
    bool _openDequeue = false;
};

}  // namespace game
