/*
 * Keeps the player's values in memory, with a set of the keys touched since the last commit.
 * `open` fills the values from a `SaveFile`; setters and deletions change them and note the key.
 * `commit` hands both to the file, where a noted key without a value is deleted. After a refusal
 * the keys stay noted, so the next commit carries them again.
 */
#include "engine/platform/settings.h"

#include <utility>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/platform/save_file.h"

namespace engine {
namespace {

// Kinds aren't converted: an integer asked for as a float gives the fallback.
template <class T>
T valueOr(const SettingValues& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

// Defined here because `SaveFile` is incomplete in the header, and destroying `file_` needs the
// whole type.
Settings::Settings() = default;
Settings::~Settings() = default;

// If locking or loading throws, the store keeps its old contents and file. After success,
// uncommitted changes are forgotten. Opening the folder already held throws `SaveInUse`, as the
// old lock is still in place.
void Settings::open(const std::filesystem::path& folder) {
    auto file = std::make_unique<SaveFile>(folder);
    values_ = file->load();
    damagedSaveKeptAt_ = file->damagedSaveKeptAt();
    changed_.clear();
    file_ = std::move(file);
}

int Settings::getInt(std::string_view key, int fallback) const {
    const std::int64_t value = getInt64(key, fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Settings::getInt64(std::string_view key, std::int64_t fallback) const {
    return valueOr(values_, key, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return valueOr(values_, key, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(values_, key, std::string(fallback));
}

void Settings::set(std::string_view key, SettingValue value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    // A new entry starts as integer 0, so without `isNew` setting a missing key to 0 would never
    // reach the disk.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changed_.insert(entry->first);
}

void Settings::deleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void Settings::deleteAll() {
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
}

bool Settings::commit() {
    try {
        if (file_ && !changed_.empty()) file_->write(changed_, values_);
    } catch (const SaveRefused& refused) {
        return refuse(refused.failure);
    } catch (const Error& error) {
        return refuse({.message = error.what()});
    }
    changed_.clear();
    // Cleared before the event, so listeners already find `failure()` empty.
    if (std::exchange(failing_, std::nullopt)) onFailureChanged();
    return true;
}

bool Settings::refuse(SaveFailure failure) {
    const bool began = !failing_;
    failing_ = std::move(failure);
    // Once per spell of failures: in a battle the game commits many times a second.
    if (began) {
        logError("The game could not be saved, and will try again: {}", failing_->message);
        onFailureChanged();
    }
    return false;
}

Settings& settings() {
    return global<Settings>();
}

}  // namespace engine
