// The settings store, which is the player's save: keys that each hold an integer of 64 bits, a float or a text.
//
// Reads and writes go to memory and are cheap. `commit` puts every change since the last one on disk
// as a whole or not at all. Nothing commits by itself, not even at the end of the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/error.h"

namespace engine {

class SaveFile;
using SettingValue = std::variant<std::int64_t, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

// Another running copy of the game holds the save.
class SaveInUse : public Error {
public:
    using Error::Error;
};

// Why the disk refuses the save, as far as the player can do something about it.
enum class SaveTrouble {
    DiskFull,
    FolderNotWritable,
    Other,
};

struct SaveFailure {
    SaveTrouble kind = SaveTrouble::Other;
    // The file and the system's reason, in English.
    std::string message;
};

class Settings {
public:
    Settings();
    ~Settings();

    // Replaces the store's contents with the save in `folder`, which is made if need be, and holds that
    // save until the end of the run. Until then the store lives in memory only. A save that SQLite finds
    // damaged is moved aside and a new one begun. Throws `SaveInUse`, or `Error` if the folder is unusable
    // or the save can't be reached; that leaves the save as it is.
    void open(const std::filesystem::path& folder);
    // Where `open` put the damaged save that it found, so that the player can be told; empty if it found none.
    const std::filesystem::path& damagedSaveKeptAt() const { return damagedSaveKeptAt_; }

    // A key that is missing, or holds another kind, gives the fallback; so does an integer beyond an int's range,
    // rather than a part of it.
    int getInt(std::string_view key, int fallback = 0) const;
    // The whole integer, such as a moment in Unix seconds.
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const { return values_.contains(key); }
    const SettingValues& values() const { return values_; }

    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setInt64(std::string_view key, std::int64_t value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void deleteKey(std::string_view key);
    void deleteAll();

    // False when the disk refused. That is logged, the old save stays whole, and the next commit tries again.
    bool commit();
    bool hasUncommittedChanges() const { return !changed_.empty(); }

    // From the first commit that the disk refuses until one succeeds: the reason of the latest.
    const std::optional<SaveFailure>& failure() const { return failing_; }
    // Called as commits begin to fail, and as one succeeds again; not at every failure in between.
    Event<> onFailureChanged;

private:
    void set(std::string_view key, SettingValue value);
    bool refuse(SaveFailure failure);

    SettingValues values_;
    std::set<std::string> changed_;
    std::unique_ptr<SaveFile> file_;
    std::filesystem::path damagedSaveKeptAt_;
    std::optional<SaveFailure> failing_;
};

Settings& settings();

}  // namespace engine
