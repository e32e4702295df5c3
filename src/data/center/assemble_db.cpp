/*
 * Carries the fields of one model between memory, the local store and the server's queue. The
 * model's field table drives this, and each field's policy decides whether it is stored, sent or
 * merged. Changes come in through `Send`, `Save` and `SaveForced`, which write to the store first
 * and then queue for the server. In the other direction, a server body is parsed into a second
 * model, from which the mirrored fields are copied in memory.
 */
#include "data/center/assemble_db.h"

#include <functional>
#include <typeinfo>

#include "core/prelude.h"

namespace game {
namespace {

bool isStored(const DBField& field) {
    return field.policy.kStore != DBStoreType::None;
}

bool isMirrored(const DBField& field) {
    return field.policy.kPut == DBPutType::Remote;
}

// "bag.12" gives "bag". Without a point `find` returns `npos`, and the whole key comes back.
std::string_view fieldNameOf(std::string_view key) {
    return key.substr(0, key.find('.'));
}

// Takes the server's value if it `beats` the model's. Where the field's type has no order, it always does.
void mergeByOrder(const DBField& field, const StoredValue& remote, auto beats) {
    // `T` is the type the server's value holds. The model's value must hold the same type, or
    // `std::get` throws.
    const auto wins = [&]<class T>(const T& theirs) {
        if constexpr (std::is_arithmetic_v<T>)
            return beats(theirs, std::get<T>(field.get()));
        else
            return true;
    };
    if (std::visit(wins, remote)) field.set(remote);
}

void MergeDataMax(const DBField& field, const StoredValue& remote) {
    // The comparison is strict: 7 from the server replaces 5, but on a tie the field is not set.
    mergeByOrder(field, remote, std::greater());
}

void MergeDataMin(const DBField& field, const StoredValue& remote) {
    mergeByOrder(field, remote, std::less());
}

void mergeField(const DBField& field, const StoredValue& remote) {
    switch (field.policy.kMerge) {
        case DBMergeType::Local: return;
        case DBMergeType::Remote: return field.set(remote);
        case DBMergeType::Max: return MergeDataMax(field, remote);
        case DBMergeType::Min: return MergeDataMin(field, remote);
    }
    // Each case returns, so this is reached only by a number that is none of the four policies.
    fail("The merge policy {} of {} is out of range", static_cast<int>(field.policy.kMerge), field.name);
}

}  // namespace

// Members are initialised in the order of their declaration, and `_serverPlant` is built from
// `_dbName`. The name must therefore stay declared before it.
ModelBinding::ModelBinding(IDispatchServlet& dispatch, std::unique_ptr<IStoragePlant> storagePlant,
                           std::string_view dbName, std::unique_ptr<DataModel> model)
    : _dbName(dbName),
      model_(std::move(model)),
      _storagePlant(std::move(storagePlant)),
      _serverPlant(dispatch, _dbName) {
    model_->Assemble = this;
    _storagePlant->Initialize(_dbName);
}

std::type_index ModelBinding::DataType() const {
    // Through this reference `typeid` gives the model's actual class, not `DataModel`.
    const DataModel& model = *model_;
    return typeid(model);
}

void ModelBinding::ReadLocalData() {
    model_->BeforeReadLocalData();
    for (const auto& [name, field] : model_->fieldTable()) {
        // Giving up here would leave every later field at its default, to be saved over the player's progress.
        try {
            _storagePlant->Read(field);
        } catch (const Error& error) {
            logError("The saved {}.{} cannot be read: {}", _dbName, name, error.what());
        }
    }
    // The model's own hook comes last, so that it finds the fields already loaded.
    model_->ReadLocalData();
}

void ModelBinding::DelLocalData() {
    for (const auto& [name, field] : model_->fieldTable()) {
        // Permanent fields survive the wipe.
        if (field.policy.kStore != DBStoreType::Permanent) _storagePlant->Del(field);
    }
    model_->DelLocalData();
}

void ModelBinding::WriteLocalData() {
    for (const auto& [name, field] : model_->fieldTable()) {
        if (isStored(field)) _storagePlant->Write(field);
    }
    model_->WriteLocalData();
}

void ModelBinding::Send(std::string_view key, const StoredValue& value) {
    // The key is looked up whole. One with an entry part, such as "bag.12", has to go through
    // `Save`, which splits it.
    const DBField& field = model_->fieldTable().at(key);
    if (isStored(field)) _storagePlant->Write(key, value);
    if (isMirrored(field)) _serverPlant.Send(key, asJson(value));
}

void ModelBinding::Save(std::string_view key, const StoredValue& value) {
    const std::string_view name = fieldNameOf(key);
    if (name == key) return Send(key, value);

    const DBField* field = model_->fieldTable().find(name);
    if (!field) return;
    // For "bag.12" the store gets all of `bag`, read from the model, while the server gets just
    // that entry. The model must therefore hold the change before this is called.
    if (isStored(*field)) _storagePlant->Write(*field);
    if (isMirrored(*field)) _serverPlant.Send(key, asJson(value));
}

void ModelBinding::SaveForced(std::string_view key, const StoredValue& value, bool putCheck) {
    _storagePlant->Write(key, value);
    // Without `putCheck` the field is not looked up at all, so the key need not belong to one.
    // With it, an unknown field name throws, after the store has been written.
    if (!putCheck || isMirrored(model_->fieldTable().at(fieldNameOf(key)))) _serverPlant.Send(key, asJson(value));
}

Json ModelBinding::GetLocalDataAll() const {
    Json all = Json::object();
    for (const auto& [name, field] : model_->fieldTable()) {
        if (isMirrored(field)) all.set(name, asJson(field.get()));
    }
    return all;
}

void ModelBinding::LocalToRemoteData() {
    const Json all = GetLocalDataAll();
    // The fields are gathered in the cache first and go out with the one `Send` below.
    for (const auto& [name, value] : all.members()) _serverPlant.AddDataCache(name, value);
    _serverPlant.Send();
}

void ModelBinding::RemoteToLocalData(std::string_view sBody) {
    const Json body = Json::parse(_serverPlant.GetRemoteData(sBody));
    // The new model starts with the defaults of its class. A mirrored field that the body lacks
    // therefore ends at its default, not at its present value.
    const auto remote = Create();
    for (const auto& [name, value] : body.members()) DBUtils::SetValue(*remote, name, value);
    CopyDataByRemote(*remote);
}

void ModelBinding::CopyDataByRemote(const DataModel& data) {
    requireSameClass(data);
    for (const auto& [name, field] : model_->fieldTable()) {
        // `at` finds each name, because both models are of the same class and so have the same
        // fields.
        if (isMirrored(field)) field.set(data.fieldTable().at(name).get());
    }
}

void ModelBinding::MergeDataByRemote(const DataModel& data) {
    requireSameClass(data);
    // Whether a field is mirrored plays no part here; its merge policy alone decides.
    for (const auto& [name, field] : model_->fieldTable()) mergeField(field, data.fieldTable().at(name).get());
}

void ModelBinding::requireSameClass(const DataModel& data) const {
    if (DataType() != typeid(data)) fail("{} cannot take its data from a model of another class", _dbName);
}

}  // namespace game
