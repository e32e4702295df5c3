// A "plant" is the place where a model's fields are kept. The game has one kind, the settings store, where each field
// has a key of its own: the model's name, a point, and the field's name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/center/db_field.h"

namespace game {

// A `name` is a field's; a `key` is the store's, used as it stands.
class IStoragePlant {
public:
    virtual ~IStoragePlant() = default;

    virtual void Initialize(std::string dbName) = 0;
    // Leaves the field alone when nothing, or null, is stored. Throws when what is stored can't be read, or not all
    // of it, after keeping it under a key of its own that the message names; the field then keeps what it had, or
    // takes what could be read.
    virtual void Read(const DBField& field) = 0;
    virtual std::optional<StoredValue> Read(std::string_view key, StoredKind kind) = 0;
    virtual void Write(std::string_view name, const StoredValue& value) = 0;
    virtual void Write(const DBField& field) = 0;
    virtual void Del(const DBField& field) = 0;
    virtual void Del(std::string_view key) = 0;
    // Empties the whole store, not only this model's part of it.
    virtual void DelAll() = 0;
    virtual bool IsHave(std::string_view key) = 0;
    // Commits now.
    virtual void Save() = 0;
};

class IPlantCreator {
public:
    virtual ~IPlantCreator() = default;
    virtual std::unique_ptr<IStoragePlant> CreateStoragePlant(std::string_view dbName) = 0;
};

class PrefsStoragePlant : public IStoragePlant {
public:
    void Initialize(std::string dbName) override;
    void Read(const DBField& field) override;
    std::optional<StoredValue> Read(std::string_view key, StoredKind kind) override;
    void Write(std::string_view name, const StoredValue& value) override;
    void Write(const DBField& field) override;
    void Del(const DBField& field) override;
    void Del(std::string_view key) override;
    void DelAll() override;
    bool IsHave(std::string_view key) override;
    void Save() override;

private:
    // Valid until the next call.
    const std::string& keyOf(std::string_view name);

    std::string _dbName;
    std::string _stringBuilder;
};

// Making one also has the store committed whenever the app is paused.
class DefaultPlantCreator : public IPlantCreator {
public:
    DefaultPlantCreator();
    std::unique_ptr<IStoragePlant> CreateStoragePlant(std::string_view dbName) override;
};

}  // namespace game
