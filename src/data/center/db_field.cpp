/*
 * Converts between JSON and the variant that fields are stored as. asJson goes outward, and the
 * SetValue functions go inward through the field's own setter, the one that takes a name first
 * looking the field up in the model's table.
 */
#include "data/center/db_field.h"

#include <cmath>

#include "core/prelude.h"
#include "data/center/data_model.h"
#include "engine/base/json.h"

namespace game {

Json StoreInteger::toJson() const {
    return value;
}

void StoreInteger::fromJson(const Json& json) {
    value = json.asLong();
}

Json asJson(const StoredValue& value) {
    return std::visit(
        []<class T>(const T& held) -> Json {
            // Parsed, so that a list comes out as a JSON list and not as a quoted string.
            if constexpr (std::is_same_v<T, JsonText>)
                return Json::parse(held.text);
            else if constexpr (std::is_same_v<T, StoreInteger>)
                return held.value;
            else
                return held;
        },
        value);
}

void DBUtils::SetValue(const DBField& field, const Json& value) {
    if (value.isNull()) return;
    // Each case builds the alternative of the field's own kind, because the setter refuses, say, a
    // 64-bit number for an int field.
    switch (field.kind) {
        // Rounds to the nearest whole number, by default with halves going to the even one: 2.5
        // gives 2 and 3.5 gives 4.
        case StoredKind::Int: return field.set(toInt(std::nearbyint(value.asDouble())));
        case StoredKind::Long: return field.set(value.asLong());
        case StoredKind::Float: return field.set(value.asFloat());
        case StoredKind::Double: return field.set(value.asDouble());
        case StoredKind::Bool: return field.set(value.asBool());
        case StoredKind::String: return field.set(value.asString());
        case StoredKind::Json: return field.set(JsonText{value.dump()});
        case StoredKind::Integer: return field.set(StoreInteger{value.asLong()});
    }
}

void DBUtils::SetValue(DataModel& model, std::string_view key, const Json& value) {
    if (const DBField* field = model.fieldTable().find(key)) SetValue(*field, value);
}

}  // namespace game
