/*
 * Maps a model's fields to entries of the settings store and back. `Initialize` gives the name
 * that starts each key, so it has to run before fields are read or written. A read checks the
 * stored kind, converts the value and then restores the field, and a fault on the way sets the
 * stored value aside before it throws.
 */
#include "data/center/storage_plant.h"

#include <utility>

#include "core/prelude.h"
#include "data/center/prefs_operator.h"

namespace game {

void PrefsStoragePlant::Initialize(std::string dbName) {
    _dbName = std::move(dbName);
}

namespace {

// Whatever happens next may write the field over what was stored, so that is kept first.
[[noreturn]] void failKept(const std::string& key, std::string_view reason) {
    fail("{}. What was saved is kept under {}", reason, PrefsOperator::KeepUnreadable(key));
}

}  // namespace

void PrefsStoragePlant::Read(const DBField& field) {
    // A copy, because the next call of `keyOf` reuses the buffer behind its result, and the key is
    // still needed after `restore` has run.
    const std::string key = keyOf(field.name);
    if (!IsHave(key)) return;
    // This comes before the conversion, which would not complain: a number that doesn't parse
    // simply reads as 0.
    if (const auto fault = PrefsOperator::KindFault(key, field.kind)) failKept(key, *fault);
    const auto value = Read(key, field.kind);
    if (!value) return;
    std::vector<std::string> faults;
    try {
        field.restore(*value, faults);
    } catch (const Error& error) {
        failKept(key, error.what());
    }
    if (faults.empty()) return;
    const std::string_view fallback =
        faults.size() == 1 ? "That entry falls back to its default" : "Those entries fall back to their defaults";
    failKept(key, fmt::format("{}. {}", fmt::join(faults, "; "), fallback));
}

std::optional<StoredValue> PrefsStoragePlant::Read(std::string_view key, StoredKind kind) {
    return PrefsOperator::Get(key, kind);
}

void PrefsStoragePlant::Write(std::string_view name, const StoredValue& value) {
    PrefsOperator::Set(keyOf(name), value);
}

void PrefsStoragePlant::Write(const DBField& field) {
    Write(field.name, field.get());
}

void PrefsStoragePlant::Del(const DBField& field) {
    Del(keyOf(field.name));
}

void PrefsStoragePlant::Del(std::string_view key) {
    PrefsOperator::DelKey(key);
}

void PrefsStoragePlant::DelAll() {
    PrefsOperator::DeleteAll();
}

bool PrefsStoragePlant::IsHave(std::string_view key) {
    return PrefsOperator::IsHave(key);
}

void PrefsStoragePlant::Save() {
    PrefsOperator::Save();
}

const std::string& PrefsStoragePlant::keyOf(std::string_view name) {
    return _stringBuilder.assign(_dbName).append(".").append(name);
}

DefaultPlantCreator::DefaultPlantCreator() {
    PrefsOperator::RegisterApplicationEvent();
}

// The name isn't needed yet; the plant gets it through `Initialize`.
std::unique_ptr<IStoragePlant> DefaultPlantCreator::CreateStoragePlant(std::string_view) {
    return std::make_unique<PrefsStoragePlant>();
}

}  // namespace game
