// The binding ("assembly") of one model to its storage: it loads the model's fields, and writes one back each time
// the model saves it, as the field's policy says.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "data/center/data_model.h"
#include "data/center/server_plant.h"
#include "data/center/storage_plant.h"
#include "engine/base/type_name.h"

namespace game {

class IAssemble {
public:
    virtual ~IAssemble() = default;

    virtual DataModel& GetData() = 0;
    // Copies the fields that are mirrored on the server from another model of the same class. Saves nothing.
    virtual void SetData(const DataModel& value) = 0;
    // A new model of the same class, with its defaults and no binding.
    virtual std::unique_ptr<DataModel> Create() const = 0;
    virtual std::type_index DataType() const = 0;
    // The prefix of all the model's keys.
    virtual const std::string& DBName() const = 0;

    // Puts the defaults back, in memory only.
    virtual void InitLocalData() = 0;
    // A field whose stored value cannot be read is logged, and keeps what it had or takes what of it could be read.
    // What was stored is kept under a key of its own, which the message names.
    virtual void ReadLocalData() = 0;
    virtual void DelLocalData() = 0;
    virtual void WriteLocalData() = 0;

    // The fields that are mirrored on the server, as one object.
    virtual engine::Json GetLocalDataAll() const = 0;
    virtual ServerPlant& GetServer() = 0;
    virtual IStoragePlant& GetStorage() = 0;
    virtual void LocalToRemoteData() = 0;
    virtual void RemoteToLocalData(std::string_view sBody) = 0;

    // Stores the value under the field's key. Throws when the model has no such field.
    virtual void Send(std::string_view key, const StoredValue& value) = 0;
    // As `Send`, except that "field.entry" rewrites the whole field, and is ignored when there is no such field.
    virtual void Save(std::string_view key, const StoredValue& value) = 0;
    // Stores the value under the key as it stands, whatever the policy. It is queued for the server too: always, or
    // with `putCheck` only if the policy says so.
    virtual void SaveForced(std::string_view key, const StoredValue& value, bool putCheck = false) = 0;
};

// All of a binding that doesn't depend on the model's class.
class ModelBinding : public IAssemble {
public:
    DataModel& GetData() override { return *model_; }
    void SetData(const DataModel& value) override { CopyDataByRemote(value); }
    std::type_index DataType() const override;
    const std::string& DBName() const override { return _dbName; }

    void InitLocalData() override { model_->InitData(); }
    void ReadLocalData() override;
    void DelLocalData() override;
    void WriteLocalData() override;

    engine::Json GetLocalDataAll() const override;
    ServerPlant& GetServer() override { return _serverPlant; }
    IStoragePlant& GetStorage() override { return *_storagePlant; }
    void LocalToRemoteData() override;
    void RemoteToLocalData(std::string_view sBody) override;

    void Send(std::string_view key, const StoredValue& value) override;
    void Save(std::string_view key, const StoredValue& value) override;
    void SaveForced(std::string_view key, const StoredValue& value, bool putCheck = false) override;

    void CopyDataByRemote(const DataModel& data);
    // Takes from the server's copy field by field, as each one's merge policy says. Saves nothing.
    void MergeDataByRemote(const DataModel& data);

protected:
    ModelBinding(IDispatchServlet& dispatch, std::unique_ptr<IStoragePlant> storagePlant, std::string_view dbName,
                 std::unique_ptr<DataModel> model);

private:
    void requireSameClass(const DataModel& data) const;

    std::string _dbName;
    std::unique_ptr<DataModel> model_;
    std::unique_ptr<IStoragePlant> _storagePlant;
    ServerPlant _serverPlant;
};

template <class T>
class AssembleDB : public ModelBinding {
public:
    // An empty name stands for the name of the class.
    AssembleDB(IDispatchServlet& dispatch, std::unique_ptr<IStoragePlant> storagePlant, std::string_view name)
        : ModelBinding(dispatch, std::move(storagePlant), name.empty() ? engine::typeName<T>() : name,
                       DataModel::make<T>()) {}

    T& RawData() { return static_cast<T&>(GetData()); }
    std::unique_ptr<DataModel> Create() const override { return DataModel::make<T>(); }
};

}  // namespace game
