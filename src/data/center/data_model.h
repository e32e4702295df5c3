// The base of every stored model: a plain object that lists its fields once, and saves one whenever it changes.
// Models are made by `DataManager::Create`, which binds them to the settings store.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "data/center/db_field.h"
#include "engine/base/ordered_map.h"

namespace game {

class FieldList;
class IAssemble;

class DataModel {
public:
    using FieldTable = engine::OrderedMap<std::string, DBField>;

    // The field table reaches into the derived class, so it can only be read once the constructor has finished.
    template <class T>
    static std::unique_ptr<T> make() {
        auto model = std::make_unique<T>();
        static_cast<DataModel&>(*model).readFieldTable();
        return model;
    }

    DataModel(const DataModel&) = delete;
    DataModel& operator=(const DataModel&) = delete;
    virtual ~DataModel();

    // Puts every saved field back to its default, in memory only.
    virtual void InitData() = 0;
    // Hooks around the binding's operations of the same names.
    virtual void BeforeReadLocalData() {}
    virtual void ReadLocalData() {}
    virtual void DelLocalData() {}
    virtual void WriteLocalData() {}

    const FieldTable& fieldTable() const { return fieldTable_; }

    // The binding that this model saves through.
    IAssemble* Assemble = nullptr;

protected:
    DataModel();

    // Lists the class's own fields, then those of its base. A field's name is the end of its key in the store, so a
    // renamed field no longer finds what players have saved.
    virtual void fields(FieldList& f) = 0;

    // What every setter does.
    template <class T>
    void store(T& member, T value) {
        member = std::move(value);
        save(&member);
    }
    // Saves a listed member as it now stands.
    void save(const void* member);

private:
    friend class FieldList;
    void readFieldTable();
    void saveAs(std::string_view key, const StoredValue& value);

    FieldTable fieldTable_;
};

namespace DBUtils {
// Does nothing when the model has no field of that name.
void SetValue(DataModel& model, std::string_view key, const engine::Json& value);
}  // namespace DBUtils

}  // namespace game
