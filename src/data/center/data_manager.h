// The registry of the stored models. It creates them, loads them all at start-up, and would carry their changes to
// a server if anything ever signed in.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/center/assemble_db.h"
#include "engine/base/ordered_map.h"

namespace game {

class DataManager : public IDispatchServlet {
public:
    using Bindings = engine::OrderedMap<std::string, std::unique_ptr<IAssemble>>;

    static DataManager& I();

    // The model starts with its defaults, and lives as long as the game runs. Throws when the name is taken; an empty
    // one stands for the name of the class.
    template <class T>
    T& Create(std::string_view name = {}) {
        auto binding = std::make_unique<AssembleDB<T>>(*this, PlantCreator().CreateStoragePlant(name), name);
        T& model = binding->RawData();
        add(std::move(binding));
        return model;
    }
    // By name, in the order of creation.
    const Bindings& Assembles() const { return _assembles; }
    IPlantCreator& PlantCreator();
    void setPlantCreator(std::unique_ptr<IPlantCreator> creator) { _plantCreator = std::move(creator); }

    void LoadLocalData();
    void WriteLocalDataAll();
    void DelLocalDataAll();
    void InitLocalDataAll();

    // The server half.

    using DataCallback = std::function<void(const std::optional<engine::Json>& data)>;

    void SignIn(std::string token, std::string userid);
    void SignOut();
    bool Logined() const override { return logined_; }
    const std::string& UserId() const { return userId_; }
    const std::string& Token() const { return _token; }
    // Throws unless the address is absolute.
    void SetUrl(std::string sURL);

    void DequeueEnabled();
    void DequeueDisable();

    // Loads from the server while signed in, else from the device.
    void LoadData(std::function<void()> callback);
    // `data` holds each model's copy under its name.
    void LoadRemoteData(const engine::Json& data);
    void UploadDataAllToRemote();
    void UploadDataAllToRemoteOnce(std::function<void(bool)> cbFinish);

    std::shared_ptr<SyncRequest> HttpGet(DataCallback cbFinish);
    std::shared_ptr<SyncRequest> HttpGet(std::string_view token, DataCallback cbFinish);
    std::shared_ptr<SyncRequest> Post(std::string_view dbname, const DataInfo& info,
                                      std::function<void(bool)> cbFinish) override;
    // The body that posts a batch: each change under the model's name, a point and its key.
    static engine::Json postBody(std::string_view dbname, const DataInfo& info);
    // The data of an answer that reports success.
    static std::optional<engine::Json> dataOf(const SyncAnswer& answer);

private:
    void add(std::unique_ptr<IAssemble> binding);
    std::shared_ptr<SyncRequest> _post(const std::string& body, std::function<void(bool)> cbFinish);

    Bindings _assembles;
    std::unique_ptr<IPlantCreator> _plantCreator;

    bool logined_ = false;
    std::string userId_;
    std::string _token;
    std::string _urlHot;
};

}  // namespace game
