// JSON values, and the codec between them and the game's own types.
//
// An object keeps its members in order and a number keeps its text, so nothing is lost on the way
// through. `toJson` and `fromJson` know truth values, numbers, texts, enums (as numbers, but by name
// as map keys), optionals and shared pointers (absent is null), vectors, maps, and any record with a
// field table:
//
//     struct Reward {
//         int id = 0;
//         Decimal count;
//         void fields(auto& f) { f("id", id); f("count", count); }
//     };
//
// A type with a form of its own supplies `Json toJson() const` and `void fromJson(const Json&)`.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"

namespace engine {

class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : kind_(Kind::Bool), text_(value ? "true" : "false") {}
    template <std::integral T>
    Json(T value) : kind_(Kind::Number), text_(std::to_string(value)) {}
    // These three always show a point: 3 is written "3.0". Infinity and NaN become texts.
    Json(float value);
    Json(double value);
    Json(const Decimal& value);
    Json(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    static Json array(std::vector<Json> items = {});
    static Json object(std::vector<Member> members = {});

    // Throws with the line and column of the fault.
    static Json parse(std::string_view text);
    static std::optional<Json> tryParse(std::string_view text);
    // Without any white space.
    std::string dump() const;

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    // Each throws for a value of another kind, or a number that doesn't fit. A number may be quoted.
    bool asBool() const;
    int asInt() const;
    std::int64_t asLong() const;
    float asFloat() const;
    double asDouble() const;
    // Without trailing zeros, so that a saved 150 doesn't come back as "150.0".
    Decimal asDecimal() const;
    // Also gives the text of a number or a truth value.
    const std::string& asString() const;
    const std::vector<Json>& items() const;
    const std::vector<Member>& members() const;

    // The number of items or members.
    std::size_t size() const { return items_.size() + members_.size(); }
    // The member, or null when it is missing or this is no object.
    const Json* find(std::string_view name) const;
    Json* find(std::string_view name);
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // Throws, naming the member, when it is missing.
    const Json& at(std::string_view name) const;

    // Adds or replaces a member; a replaced one keeps its place. Null turns into an object first.
    Json& set(std::string_view name, Json value);
    bool erase(std::string_view name);
    // Null turns into an array first.
    void push(Json item);

    // Numbers compare by their text, and members in order.
    bool operator==(const Json& other) const;

private:
    class Reader;
    void require(Kind kind) const;
    const std::string& numberText() const;
    void write(std::string& out) const;

    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

std::ostream& operator<<(std::ostream& out, const Json& json);

template <class T>
Json toJson(const T& value);
// A member that the JSON lacks keeps its value, and one that the record lacks is ignored. A record
// that already exists is filled in place. Null empties a text, a list or a map.
template <class T>
void fromJson(const Json& json, T& value);

// As `fromJson`, for a value that was stored and may have been damaged since: an entry of a list or a map that cannot
// be read doesn't cost the others. A map leaves it out; a list puts a new value in its place, so that the rest keep
// theirs. What was wrong is added to `faults`, a line for each entry, led by the names on the way to it. It is also
// stricter: a text must be a JSON text, not a number or null. A fault outside every list and map still throws.
template <class T>
void salvageJson(const Json& json, T& value, std::vector<std::string>& faults);

template <class T>
std::string toJsonText(const T& value) {
    return toJson(value).dump();
}

template <class T>
T fromJsonText(std::string_view text) {
    T value{};
    fromJson(Json::parse(text), value);
    return value;
}

namespace json_detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::derived_from<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = requires(T list) {
    list.push_back(std::declval<typename T::value_type>());
};

struct FieldWriter {
    Json& object;
    void operator()(std::string_view name, const auto& member) { object.set(name, toJson(member)); }
};

// A salvaging read: where its faults go, and the names of the entries and members around the one being read.
struct Salvage {
    std::vector<std::string>& faults;
    std::vector<std::string> path;

    // Notes that the entry of that name, within the path, cannot be read.
    void note(std::string_view entry, const Error& error);
};

// Names an entry or a member for as long as it is being read.
class PathStep {
public:
    PathStep(Salvage* salvage, std::string_view name) : salvage_(salvage) {
        if (salvage_) salvage_->path.emplace_back(name);
    }
    ~PathStep() {
        if (salvage_) salvage_->path.pop_back();
    }
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;

private:
    Salvage* salvage_;
};

template <class T>
void read(const Json& json, T& value, Salvage* salvage);

struct FieldReader {
    const Json& object;
    Salvage* salvage = nullptr;
    void operator()(std::string_view name, auto& member) {
        const Json* json = object.find(name);
        if (!json) return;
        const PathStep step(salvage, name);
        try {
            read(*json, member, salvage);
        } catch (const Error& error) {
            fail("{}: {}", name, error.what());
        }
    }
};

template <class K>
std::string keyText(const K& key) {
    if constexpr (std::is_enum_v<K>)
        return std::string(enumName(key));
    else
        return toText(key);
}

// Reads one entry of a list or map; a fault is noted, and false says so.
template <class Read>
bool readEntry(Salvage& salvage, std::string_view name, Read readIt) {
    try {
        const PathStep step(&salvage, name);
        readIt();
        return true;
    } catch (const Error& error) {
        salvage.note(name, error);
        return false;
    }
}

// A value for an entry that couldn't be read. A record held by a shared pointer is there, as a new record.
template <class V>
V newEntry() {
    if constexpr (Shared<V>)
        return V(std::make_shared<typename V::element_type>());
    else
        return V{};
}

template <class T>
void readMap(const Json& json, T& map, Salvage* salvage) {
    map.clear();
    if (json.isNull()) return;
    for (const auto& [name, member] : json.members()) {
        typename T::key_type key{};
        if (!salvage) {
            fromText(name, key);
            read(member, map[key], nullptr);
            continue;
        }
        if (!readEntry(*salvage, name, [&] { fromText(name, key); })) continue;
        if (!readEntry(*salvage, name, [&] { read(member, map[key], salvage); })) map.erase(key);
    }
}

template <class T>
void readList(const Json& json, T& list, Salvage* salvage) {
    list.clear();
    if (json.isNull()) return;
    const std::vector<Json>& items = json.items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        typename T::value_type element{};
        if (!salvage) {
            read(items[index], element, nullptr);
        } else if (!readEntry(*salvage, std::to_string(index), [&] { read(items[index], element, salvage); })) {
            element = newEntry<typename T::value_type>();
        }
        list.push_back(std::move(element));
    }
}

template <class T>
T readInteger(const Json& json) {
    const std::int64_t value = json.asLong();
    if (!std::in_range<T>(value)) fail("The JSON number {} is out of range", value);
    return static_cast<T>(value);
}

}  // namespace json_detail

template <class T>
Json toJson(const T& value) {
    using namespace json_detail;
    if constexpr (requires { value.toJson(); }) {
        return value.toJson();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (Optional<T> || Shared<T>) {
        return value ? toJson(*value) : Json();
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
        return value;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, member] : value) object.set(keyText(key), toJson(member));
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const typename T::value_type& item : value) array.push(toJson(item));
        return array;
    } else {
        Json object = Json::object();
        FieldWriter writer{object};
        // One table serves reading and writing, so it isn't const; the writer only looks.
        const_cast<T&>(value).fields(writer);
        return object;
    }
}

template <class T>
void json_detail::read(const Json& json, T& value, Salvage* salvage) {
    if constexpr (requires { value.fromJson(json); }) {
        value.fromJson(json);
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.asBool();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(readInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (std::integral<T>) {
        value = readInteger<T>(json);
    } else if constexpr (std::same_as<T, float>) {
        value = json.asFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = json.asDouble();
    } else if constexpr (std::same_as<T, Decimal>) {
        value = json.asDecimal();
    } else if constexpr (std::same_as<T, std::string>) {
        if (salvage && !json.isString()) fail("expected a text, found {}", json.dump());
        value = json.isNull() ? std::string() : json.asString();
    } else if constexpr (Optional<T>) {
        if (json.isNull()) return value.reset();
        read(json, value ? *value : value.emplace(), salvage);
    } else if constexpr (Shared<T>) {
        if (json.isNull()) return value.reset();
        if (!value) value = std::make_shared<typename T::element_type>();
        read(json, *value, salvage);
    } else if constexpr (Map<T>) {
        readMap(json, value, salvage);
    } else if constexpr (List<T>) {
        readList(json, value, salvage);
    } else {
        if (!json.isObject()) fail("Expected a JSON object, found {}", json.dump());
        FieldReader reader{json, salvage};
        value.fields(reader);
    }
}

template <class T>
void fromJson(const Json& json, T& value) {
    json_detail::read(json, value, nullptr);
}

template <class T>
void salvageJson(const Json& json, T& value, std::vector<std::string>& faults) {
    json_detail::Salvage salvage{faults, {}};
    json_detail::read(json, value, &salvage);
}

}  // namespace engine
