// Views through which the game changes a model's lists, arrays and maps. A view holds no data of its own. A change
// saves the whole field at once, unless `save` is false; changing an element through `[]` never saves.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"

namespace engine {
// Declared but not defined here, so that this header does not pull in the JSON codec.
// `DBArray::ToString` needs the definition only where it is called.
template <class T>
std::string toJsonText(const T& value);
}

namespace game {

// What the three views share: the way to the model's field.
template <class Collection>
class BoundView {
public:
    BoundView() = default;
    // A copy would still point at the first model's field and save through its callback, so
    // copying is ruled out.
    BoundView(const BoundView&) = delete;
    BoundView& operator=(const BoundView&) = delete;

    // A const view still gives a changeable collection: const covers the view's pointer, not the
    // field behind it.
    Collection& Get() const {
        if (!field_) engine::fail("A bound collection was used before its Init");
        return *field_;
    }
    operator Collection&() const { return Get(); }
    int Count() const { return static_cast<int>(Get().size()); }
    auto begin() const { return Get().begin(); }
    auto end() const { return Get().end(); }

protected:
    // Not owned. The field must outlive the view and stay at the same address.
    Collection* field_ = nullptr;
};

// What lists and arrays share.
template <class T>
class DBSequence : public BoundView<std::vector<T>> {
public:
    // `funcSave` must not be empty: `Save` calls it without a test, and an empty `std::function`
    // throws.
    void Init(std::vector<T>& field, std::function<void()> funcSave) {
        this->field_ = &field;
        _funcSave = std::move(funcSave);
    }

    void Save() const { _funcSave(); }
    void Set(std::vector<T> values, bool save = true) {
        this->Get() = std::move(values);
        saveIf(save);
    }
    bool Contains(const T& item) const { return std::find(this->begin(), this->end(), item) != this->end(); }

protected:
    bool inRange(int index) const { return index >= 0 && index < this->Count(); }
    void saveIf(bool save) const {
        if (save) Save();
    }
    // A bad index is logged, and then nothing is changed or saved.
    void setOrLog(const char* noun, int index, T value, bool save) {
        if (!inRange(index)) return engine::logError("{} out range : {}", noun, index);
        this->Get()[index] = std::move(value);
        saveIf(save);
    }

private:
    std::function<void()> _funcSave;
};

// A list that can grow and shrink. Reading, inserting and removing at a bad index throw through
// `position`, whereas `Set` with a bad index only logs.
template <class T>
class DBList : public DBSequence<T> {
public:
    std::vector<T>& AsList() const { return this->Get(); }
    // The reference points into the vector, so a later insert or removal can leave it dangling.
    T& operator[](int index) const { return *position(index, this->Count()); }

    using DBSequence<T>::Set;
    void Set(int index, T value, bool save = true) { this->setOrLog("list", index, std::move(value), save); }
    void Add(T item, bool save = true) { Insert(this->Count(), std::move(item), save); }
    void AddUnique(T item, bool save = true) {
        if (!this->Contains(item)) Add(std::move(item), save);
    }
    void AddRange(std::vector<T> items, bool save = true) {
        // `items` is a copy of its own, so a list can safely be appended to itself.
        AsList().insert(this->end(), items.begin(), items.end());
        this->saveIf(save);
    }
    void Insert(int index, T item, bool save = true) {
        // The limit is one more than the count, because inserting just past the last element is
        // allowed. In a list of 3 the indexes 0 to 3 are valid, and `Add` uses 3.
        AsList().insert(position(index, this->Count() + 1), std::move(item));
        this->saveIf(save);
    }

    // Saves even when the item wasn't there.
    void Remove(const T& item, bool save = true) {
        // Only the first match goes: removing 4 from 4, 7, 4 leaves 7, 4.
        const auto found = std::find(this->begin(), this->end(), item);
        if (found != this->end()) AsList().erase(found);
        this->saveIf(save);
    }
    void RemoveAt(int index, bool save = true) {
        AsList().erase(position(index, this->Count()));
        this->saveIf(save);
    }
    // The type is spelled out because a bare `{}` could also mean index 0 of the other `Set`, with
    // `save` taken as the value, when `T` can be made from a bool.
    void Clear(bool save = true) { Set(std::vector<T>(), save); }

private:
    auto position(int index, int limit) const {
        if (index < 0 || index >= limit) engine::fail("Index {} is outside a list of {}", index, this->Count());
        return this->begin() + index;
    }
};

// A field of fixed length. Reading outside it gives the default value.
template <class T>
class DBArray : public DBSequence<T> {
public:
    int Length() const { return this->Count(); }
    using DBSequence<T>::Get;
    // In an array of 3, `Get(5, -1)` gives -1, with no log entry.
    T Get(int index, T defaultValue = T()) const { return TryGet(index).value_or(defaultValue); }
    std::optional<T> TryGet(int index) const {
        return this->inRange(index) ? std::optional<T>(Get()[index]) : std::nullopt;
    }
    // Gives a copy, unlike the list's operator, so an element can be changed only through `Set` or
    // the collection itself.
    T operator[](int index) const { return Get(index); }

    using DBSequence<T>::Set;
    void Set(int index, T value, bool save = true) { this->setOrLog("array", index, std::move(value), save); }

    // The array's JSON. Whoever calls this includes the codec.
    std::string ToString() const { return engine::toJsonText(Get()); }

    // The action takes the element, or the index and the element.
    void ForEach(auto action) const {
        // The length is read again in each round, so the loop stays in range even if the action
        // shortens the array.
        for (int index = 0; index < Length(); ++index) visit(action, index);
    }
    void ForEach(auto condition, auto action) const {
        for (int index = 0; index < Length(); ++index) {
            // The condition takes no arguments and is asked again before each element. A false
            // answer skips that element but does not end the loop.
            if (condition()) visit(action, index);
        }
    }
    void ForEachReverse(auto action) const {
        for (int index = Length() - 1; index >= 0; --index) visit(action, index);
    }

private:
    template <class Action>
    void visit(Action& action, int index) const {
        // An action that can be called both ways gets the index too, since this form is tried
        // first.
        if constexpr (std::is_invocable_v<Action&, int, T>)
            action(index, Get(index));
        else
            action(Get(index));
    }
};

// Saving one entry and saving all leave the same text in the store. They differ in what the server's queue is given.
template <class TKey, class TValue>
class DBDictionary : public BoundView<engine::OrderedMap<TKey, TValue>> {
public:
    using Map = engine::OrderedMap<TKey, TValue>;
    // Is given the field's name and the entry's key, joined by a point.
    using SaveValue = std::function<void(const std::string& entryKey, const TValue& value)>;
    using SaveAll = std::function<void(const std::string& dbName)>;

    void Init(std::string dbName, Map& field, SaveValue funcSave, SaveAll funcSaveAll = {}) {
        _dbName = std::move(dbName);
        this->field_ = &field;
        // Read before `funcSaveAll` is moved from, as its state after the move is not defined. The
        // flag is set only here; replacing a callback through `OnFunc` does not change it.
        _isSaveAll = static_cast<bool>(funcSaveAll);
        OnFunc(std::move(funcSave));
        OnFunc(std::move(funcSaveAll));
    }
    // A lambda selects one of the two overloads by the arguments it accepts: key and value, or the
    // name alone.
    void OnFunc(SaveValue funcSave) { _funcSaveValue = std::move(funcSave); }
    void OnFunc(SaveAll funcSaveAll) { _funcSaveAll = std::move(funcSaveAll); }

    using BoundView<Map>::Get;
    Map& AsDict() const { return Get(); }
    std::vector<TKey> Keys() const { return Get().keys(); }
    std::vector<TValue> Values() const { return Get().values(); }
    bool ContainsKey(const TKey& key) const { return Get().contains(key); }
    bool ContainsValue(const TValue& value) const {
        return std::any_of(this->begin(), this->end(), [&](const auto& entry) { return entry.second == value; });
    }

    // For a missing key these three throw, give null, and warn.
    TValue& operator[](const TKey& key) const { return Get().at(key); }
    TValue* TryGetValue(const TKey& key) const { return Get().find(key); }
    TValue Get(const TKey& key) const {
        // The warning does not stop the call. A missing key still yields a default value, which
        // the caller cannot tell from a stored one.
        if (!ContainsKey(key)) engine::logWarning("Can't get data by key:{}", keyText(key));
        return valueOr(key);
    }
    // The quiet way to read a key that may be missing: it gives the fallback and logs nothing.
    TValue valueOr(const TKey& key, TValue fallback = TValue()) const { return Get().valueOr(key, fallback); }

    void Set(const TKey& key, TValue value, bool save = true) {
        Get().set(key, std::move(value));
        // The entry must be in the map by now, because `Save` looks it up again by its key.
        if (save) Save(key);
    }
    void Set(Map values, bool save = true) {
        Get() = std::move(values);
        // The new values are already in memory here and stay there, even if the save is refused
        // for want of a whole-field callback.
        if (save) Save();
    }
    // Throws when the key is already there.
    void Add(const TKey& key, TValue value, bool save = true) {
        Get().add(key, std::move(value));
        if (save) Save(key);
    }
    void AddUnique(const TKey& key, TValue value, bool save = true) {
        // An entry that is already there keeps its value, and nothing is saved.
        if (!ContainsKey(key)) Add(key, std::move(value), save);
    }
    // Never saves.
    bool Remove(const TKey& key) { return Get().erase(key); }
    void Clear(bool save = true) {
        Get().clear();
        // Without a whole-field callback the map is emptied in memory only, and no error is
        // logged.
        if (save && _funcSaveAll) _funcSaveAll(_dbName);
    }

    void Save(const TKey& key) const {
        const TValue* value = TryGetValue(key);
        if (!value) return engine::logError("key:{} not found", keyText(key));
        // Field "bag" and key 12 give "bag.12", the form that `ModelBinding::Save` splits at the
        // point.
        if (_funcSaveValue) _funcSaveValue(_dbName + "." + keyText(key), *value);
    }
    // Saves the field as a whole. This is also the way to store a removal, since `Save` with the
    // removed key finds no entry and only logs.
    void Save() const {
        if (!_isSaveAll) return engine::logError("存储属性为DBStoreType.None时，请使用Save(Key)");
        if (_funcSaveAll) _funcSaveAll(_dbName);
    }

private:
    // Enum keys are written by name, so renaming an enumerator changes the entry keys passed to
    // the save callback. A key that is neither an enum nor an integer must convert to
    // `std::string`.
    static std::string keyText(const TKey& key) {
        if constexpr (std::is_enum_v<TKey>)
            return std::string(engine::enumName(key));
        else if constexpr (std::is_integral_v<TKey>)
            return std::to_string(key);
        else
            return key;
    }

    std::string _dbName;
    SaveValue _funcSaveValue;
    SaveAll _funcSaveAll;
    bool _isSaveAll = false;
};

}  // namespace game
