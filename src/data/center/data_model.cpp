/*
 * Finds a changed member's field by its address and passes the field's name and current value to
 * the binding, which must be set before the first save.
 */
#include "data/center/data_model.h"

#include "data/center/assemble_db.h"
#include "data/center/field_list.h"

namespace game {

DataModel::DataModel() = default;
DataModel::~DataModel() = default;

void DataModel::readFieldTable() {
    FieldList list(*this);
    fields(list);
}

void DataModel::save(const void* member) {
    for (const auto& [name, field] : fieldTable_) {
        // The getter reads the member now, so the new value must already be in place.
        if (field.member == member) return saveAs(name, field.get());
    }
    engine::fail("A model saved a member that its field table doesn't list");
}

void DataModel::saveAs(std::string_view key, const StoredValue& value) {
    if (!Assemble) engine::fail("Cannot save {}: its model is not registered", key);
    Assemble->Save(key, value);
}

}  // namespace game
