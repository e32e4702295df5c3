#include "engine/platform/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;

// SQLite found the save corrupt. Nothing can be read of it, so it is kept aside as it is, for whoever may mend it.
class SaveDamaged : public Error {
public:
    using Error::Error;
};

// The disk, the system's rights or another program got in the way. That says nothing against the save, which must
// stay where it is.
class SaveUnavailable : public Error {
public:
    using Error::Error;
};

// The log is folded into the save once it holds this many pages, and it is cut back to this size afterwards. With
// SQLite's own figures it reached 4 MB beside a save of a few pages.
constexpr int kCheckpointPages = 60;
constexpr int kLogBytes = 256 * 1024;

// What the player could do about the last error: make room, or let the game write in its folder.
SaveTrouble troubleOf(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // The system's own error is kept only for these; for any other it may be an old one.
    const int system = code == SQLITE_IOERR || code == SQLITE_CANTOPEN ? sqlite3_system_errno(database) : 0;
    // A file that may grow no more (EFBIG) is as good as a full disk.
    if (code == SQLITE_FULL || system == ENOSPC || system == EDQUOT || system == EFBIG) return SaveTrouble::DiskFull;
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || system == EACCES ||
        system == EPERM || system == EROFS)
        return SaveTrouble::FolderNotWritable;
    return SaveTrouble::Other;
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

SettingValue columnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        // SQLite stores NaN as null.
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
        default: return columnText(row, column);
    }
}

void bindValue(sqlite3_stmt* statement, int position, std::int64_t value) {
    sqlite3_bind_int64(statement, position, value);
}

void bindValue(sqlite3_stmt* statement, int position, float value) {
    sqlite3_bind_double(statement, position, value);
}

void bindValue(sqlite3_stmt* statement, int position, const std::string& text) {
    sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SaveFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SaveFile::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveFile::Descriptor::~Descriptor() {
    if (number >= 0) ::close(number);
}

SaveFile::SaveFile(const fs::path& folder) : path_(fs::absolute(folder) / "save.db") {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) fail("the save folder {} cannot be made: {}", folder.string(), error.message());

    // The folder itself is locked: save.lock can be deleted beneath a running game, and the next copy would then lock
    // a new file of that name. save.lock is still locked too, since earlier copies of the game know only that one.
    folderLock_.number = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock_.number < 0) fail("the save folder {} cannot be opened: {}", folder.string(), std::strerror(errno));
    lock(folderLock_, folder);
    fileLock_.number = ::open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fileLock_.number < 0) fail("the save folder {} cannot be written: {}", folder.string(), std::strerror(errno));
    lock(fileLock_, folder);
}

void SaveFile::lock(const Descriptor& opened, const fs::path& folder) {
    if (::flock(opened.number, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    if (reason != EWOULDBLOCK) fail("the save in {} cannot be locked: {}", folder.string(), std::strerror(reason));
    throw SaveInUse(fmt::format("the save in {} is in use by another running copy of the game", folder.string()));
}

SaveFile::~SaveFile() {
    close();
}

SettingValues SaveFile::load() {
    try {
        return openAndRead();
    } catch (const SaveDamaged& damage) {
        close();
        damagedSaveKeptAt_ = moveAside();
        fmt::print(stderr, "The save could not be opened ({}).\nIt was moved to {} and a new one begun.\n",
                   damage.what(), damagedSaveKeptAt_.string());
        return openAndRead();
    } catch (const SaveUnavailable& obstacle) {
        // SQLite's own words for a file that it can't open don't say why.
        const int cause = sqlite3_system_errno(database_.get());
        fail("the save cannot be opened, and is left as it is: {}{}", obstacle.what(),
             cause == 0 ? std::string() : fmt::format(" ({})", std::strerror(cause)));
    }
}

SettingValues SaveFile::openAndRead() {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path_.c_str(), &database);
    database_.reset(database);
    if (opened != SQLITE_OK) failWithDatabaseError();
    // Where it may not write, SQLite opens the save for reading alone, and every commit would fail.
    if (sqlite3_db_readonly(database, "main") == 1)
        throw SaveUnavailable(fmt::format("{}: it may be read, but not written", path_.string()));

    // Closing would otherwise fold the log into a file that may turn out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    SettingValues values = readAll();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // A commit doesn't wait for the disk. A power cut can cost the last few commits, never part of one.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    execute(fmt::format("PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}", kCheckpointPages, kLogBytes)
                .c_str());
    // What a crash left in the log goes into the save now, and the log is emptied. On a disk too full for that the
    // log stays as it is, and the first commit says what is wrong.
    sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    put_ = prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
    remove_ = prepare("DELETE FROM settings WHERE key = ?");
    return values;
}

SettingValues SaveFile::readAll() {
    const Statement check = prepare("SELECT quick_check, (SELECT count(*) FROM sqlite_schema) FROM pragma_quick_check");
    if (sqlite3_step(check.get()) != SQLITE_ROW) failWithDatabaseError();
    if (columnText(check.get(), 0) != "ok") throw SaveDamaged(fmt::format("{} is damaged", path_.string()));
    if (sqlite3_column_int(check.get(), 1) == 0) return {};

    SettingValues values;
    const Statement rows = prepare("SELECT key, value FROM settings");
    int step = 0;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        values.emplace(columnText(rows.get(), 0), columnValue(rows.get(), 1));
    }
    if (step != SQLITE_DONE) failWithDatabaseError();
    return values;
}

void SaveFile::close() {
    put_.reset();
    remove_.reset();
    database_.reset();
}

fs::path SaveFile::moveAside() {
    fs::path target;
    int number = 0;
    do {
        target = path_.parent_path() / fmt::format("save-damaged-{}.db", ++number);
    } while (fs::exists(target));
    // The log goes first: left behind by a crash here, it would be replayed into the new save.
    for (const char* ending : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(path_.string() + ending)) fs::rename(path_.string() + ending, target.string() + ending);
    }
    return target;
}

void SaveFile::write(const std::set<std::string>& keys, const SettingValues& values) {
    execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            store(key, found == values.end() ? nullptr : &found->second);
        }
        execute("COMMIT");
    } catch (const Error& error) {
        // Asked before the rollback, which has an outcome of its own.
        const SaveTrouble trouble = troubleOf(database_.get());
        // Harmless where SQLite has already rolled back.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw SaveRefused({.kind = trouble, .message = error.what()});
    }
}

void SaveFile::store(const std::string& key, const SettingValue* value) {
    sqlite3_stmt* statement = value ? put_.get() : remove_.get();
    bindValue(statement, 1, key);
    if (value) std::visit([statement](const auto& held) { bindValue(statement, 2, held); }, *value);
    sqlite3_step(statement);
    if (sqlite3_reset(statement) != SQLITE_OK) failWithDatabaseError();
}

void SaveFile::execute(const char* sql) {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) failWithDatabaseError();
}

SaveFile::Statement SaveFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) failWithDatabaseError();
    return Statement(statement);
}

void SaveFile::failWithDatabaseError() const {
    // SQLite calls most failures of a full disk "disk I/O error".
    const bool full = troubleOf(database_.get()) == SaveTrouble::DiskFull;
    const std::string message =
        fmt::format("{}: {}", path_.string(), full ? "the disk is full" : sqlite3_errmsg(database_.get()));
    // Only what SQLite calls corrupt is damage. A save that can't be opened, read or written now may well be whole.
    switch (sqlite3_errcode(database_.get()) & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw SaveDamaged(message);
        default: throw SaveUnavailable(message);
    }
}

}  // namespace engine
