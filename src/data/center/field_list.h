// What a model's `fields` writes its table into. It brings the JSON codec with it, so only source files include it.
//
//     f("playerLv", playerLv, kSaved);
//     f("unLockId", unLockId, kSaved, UnLockId);    also binds the public view to the field
//     f("m_CurrSmallLv", m_CurrSmallLv);            never written
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/center/bound_collections.h"
#include "data/center/data_model.h"
#include "engine/base/json.h"

namespace game {

// The types listed here keep a form of their own; everything else, such as a vector, becomes JSON
// text. The alternative chosen here also fixes the field's kind.
template <class T>
StoredValue toStored(const T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_floating_point_v<T> ||
                  std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, StoreInteger>)
        return value;
    else
        return JsonText{engine::toJsonText(value)};
}

// Accepts the exact type or JSON text that parses to it. There is no conversion between numbers,
// so an int64 handed to an int field fails.
template <class T>
T fromStored(const StoredValue& value) {
    return std::visit(
        []<class Held>(const Held& held) -> T {
            if constexpr (std::is_same_v<Held, T>)
                return held;
            else if constexpr (std::is_same_v<Held, JsonText>)
                return engine::fromJsonText<T>(held.text);
            else
                engine::fail("A stored {} is no {}", engine::typeName<Held>(), engine::typeName<T>());
        },
        value);
}

// Only JSON can be salvaged in part; other values take the strict path. The salvage fills a fresh
// value, and the caller assigns it on return, so text that fails to parse leaves the member
// untouched.
template <class T>
T restoreStored(const StoredValue& value, std::vector<std::string>& faults) {
    const auto* json = std::get_if<JsonText>(&value);
    if (!json) return fromStored<T>(value);
    T restored{};
    engine::salvageJson(engine::Json::parse(json->text), restored, faults);
    return restored;
}

// Lives only while `fields` runs, but the closures it leaves behind last as long as the model.
class FieldList {
public:
    explicit FieldList(DataModel& model) : model_(model) {}

    // The closures refer to the member in place, so the model must stay at its address. `reset`
    // holds a copy taken now, which is the default only because the table is read right after
    // construction.
    template <class T>
    void operator()(std::string_view name, T& member, DBValueAttribute mark = {}) {
        // The kind is the variant's index cast to the enum, so both must keep the same order: a
        // vector is stored as JsonText, index 6, which is StoredKind::Json.
        model_.fieldTable_.add(
            name, {.name = std::string(name),
                   .policy = mark.valueType,
                   .kind = static_cast<StoredKind>(toStored(member).index()),
                   .member = &member,
                   .get = [&member] { return toStored(member); },
                   .set = [&member](const StoredValue& value) { member = fromStored<T>(value); },
                   .restore = [&member](const StoredValue& value,
                                        std::vector<std::string>& faults) { member = restoreStored<T>(value, faults); },
                   .reset = [&member, initial = member] { member = initial; }});
    }

    template <class T>
    void operator()(std::string_view name, std::vector<T>& member, DBValueAttribute mark, DBSequence<T>& view) {
        (*this)(name, member, mark);
        // Any change made through the view saves the whole list. The save finds the field by the
        // member's address, which is why the member is listed first.
        view.Init(member, [&model = model_, &member] { model.save(&member); });
    }

    template <class K, class V>
    void operator()(std::string_view name, engine::OrderedMap<K, V>& member, DBValueAttribute mark,
                    DBDictionary<K, V>& view) {
        (*this)(name, member, mark);
        // A dictionary has two ways to save: one entry alone under its own key, or the whole map
        // under the key it is given. Both go straight to saveAs and skip the search by address.
        view.Init(
            std::string(name), member,
            [&model = model_](const std::string& entryKey, const V& value) { model.saveAs(entryKey, toStored(value)); },
            [&model = model_, &member](const std::string& key) { model.saveAs(key, toStored(member)); });
    }

private:
    DataModel& model_;
};

}  // namespace game
