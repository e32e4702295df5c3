// The SQLite database behind the settings store, and the lock that keeps other running copies out of it.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A commit that the disk refused, and why.
class SaveRefused : public Error {
public:
    explicit SaveRefused(SaveFailure refusal) : Error(refusal.message), failure(std::move(refusal)) {}

    SaveFailure failure;
};

class SaveFile {
public:
    // Takes the folder's lock, and touches nothing else yet. Throws `SaveInUse` when another copy has it.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();

    // Opens and reads the save. One that SQLite finds damaged is moved aside, and an empty one takes its place. One
    // that can't be opened or read for another reason throws, and stays as it is.
    SettingValues load();
    // Where `load` moved a damaged save; empty if it didn't.
    const std::filesystem::path& damagedSaveKeptAt() const { return damagedSaveKeptAt_; }
    // One transaction: each of `keys` gets its value in `values`, or is deleted when it has none there. Throws
    // `SaveRefused`.
    void write(const std::set<std::string>& keys, const SettingValues& values);

private:
    struct Close {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    // An open file or folder, whose lock lasts until it is closed.
    struct Descriptor {
        Descriptor() = default;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        int number = -1;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    SettingValues openAndRead();
    SettingValues readAll();
    void close();
    std::filesystem::path moveAside();
    void store(const std::string& key, const SettingValue* value);
    void execute(const char* sql);
    Statement prepare(const char* sql);
    [[noreturn]] void failWithDatabaseError() const;
    static void lock(const Descriptor& opened, const std::filesystem::path& folder);

    std::filesystem::path path_;
    std::filesystem::path damagedSaveKeptAt_;
    Descriptor folderLock_;
    Descriptor fileLock_;
    std::unique_ptr<sqlite3, Close> database_;
    Statement put_;
    Statement remove_;
};

}  // namespace engine
