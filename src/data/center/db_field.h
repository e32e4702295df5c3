// One field of a data model as the data library sees it: its name, how it is kept, and access to its value.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Json;
}

namespace game {

// `Permanent` fields also survive `DelLocalData`.
enum class DBStoreType { None, Save, Permanent };
// `Remote` changes are also queued for the server.
enum class DBPutType { Local, Remote };
// Which value stands when the server's copy is merged in.
enum class DBMergeType { Local, Remote, Max, Min };

struct DBValueType {
    DBStoreType kStore = DBStoreType::None;
    DBPutType kPut = DBPutType::Local;
    DBMergeType kMerge = DBMergeType::Local;
};

// The mark that a model's field table puts on a field. An unmarked field is never written.
struct DBValueAttribute {
    DBValueType valueType{};
};

constexpr DBValueAttribute DBValue(DBStoreType kStore, DBPutType kPut, DBMergeType kMerge) {
    return {{kStore, kPut, kMerge}};
}

// Whatever is no plain number, truth value or text is kept as its JSON.
struct JsonText {
    std::string text;

    bool operator==(const JsonText&) const = default;
};

// A whole number of 64 bits that is kept as the store's integer, as an int is, and not as text as a long is. A field
// that was once an int, such as a moment in Unix seconds, keeps the form that players' saves have, past 2038.
struct StoreInteger {
    std::int64_t value = 0;

    engine::Json toJson() const;
    void fromJson(const engine::Json& json);
    bool operator==(const StoreInteger&) const = default;
};

using StoredValue = std::variant<int, std::int64_t, float, double, bool, std::string, JsonText, StoreInteger>;
// In the order of the alternatives of `StoredValue`.
enum class StoredKind { Int, Long, Float, Double, Bool, String, Json, Integer };

engine::Json asJson(const StoredValue& value);

struct DBField {
    std::string name;
    DBValueType policy;
    StoredKind kind;
    const void* member;

    std::function<StoredValue()> get;
    // Takes a value of the field's kind. JSON that doesn't fit throws, and leaves the field as it was.
    std::function<void(const StoredValue&)> set;
    // As `set`, for a value read back from the store, which may have been damaged since: in a list or a map, an entry
    // that cannot be read costs only itself, and what was wrong with it is added to `faults` (see `salvageJson`).
    std::function<void(const StoredValue&, std::vector<std::string>& faults)> restore;
    // Puts back the value that the model was constructed with.
    std::function<void()> reset;
};

namespace DBUtils {
// Converts the JSON to the field's kind. Null leaves the field alone.
void SetValue(const DBField& field, const engine::Json& value);
}  // namespace DBUtils

}  // namespace game
