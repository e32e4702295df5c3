/*
 * Slips a layer between SQLite and the system's file access that can refuse writes on demand.
 * `prepare` registers a copy of the default VFS as the new default; its `openOnDisk` opens the
 * system's file behind a small header of our own and installs `kMethods` there. Those methods
 * forward each call to the system's file, except that a write first looks at `full`. The flag is
 * shared by all files opened this way, so it also affects databases that were open before it was
 * set.
 */
#include "support/no_space_left.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

// Atomic because SQLite may write on another thread than the one that sets it.
std::atomic<bool> full = false;

// The system's own file, which SQLite allocates right after ours.
sqlite3_file* system(sqlite3_file* file) {
    // One `sqlite3_file` further on, which is where the room added to `szOsFile` in `prepare`
    // begins.
    return file + 1;
}

const sqlite3_io_methods* systemMethods(sqlite3_file* file) {
    return system(file)->pMethods;
}

// Everything but writing is passed on to the system's file as it is.
const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return systemMethods(file)->xClose(system(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int count,
                sqlite3_int64 offset) { return systemMethods(file)->xRead(system(file), bytes, count, offset); },
    // What SQLite answers when the system says ENOSPC.
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
            // Refuses before anything reaches the file, so its content stays as it was. Reads and
            // truncation still work.
            return full ? SQLITE_FULL : systemMethods(file)->xWrite(system(file), bytes, count, offset);
        },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return systemMethods(file)->xTruncate(system(file), size); },
    .xSync = [](sqlite3_file* file, int flags) { return systemMethods(file)->xSync(system(file), flags); },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return systemMethods(file)->xFileSize(system(file), size); },
    .xLock = [](sqlite3_file* file, int level) { return systemMethods(file)->xLock(system(file), level); },
    .xUnlock = [](sqlite3_file* file, int level) { return systemMethods(file)->xUnlock(system(file), level); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return systemMethods(file)->xCheckReservedLock(system(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return systemMethods(file)->xFileControl(system(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return systemMethods(file)->xSectorSize(system(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return systemMethods(file)->xDeviceCharacteristics(system(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, volatile void** memory) {
            // Shared memory is written directly once it is mapped, without `xWrite`, so a full
            // disk does not show there.
            return systemMethods(file)->xShmMap(system(file), region, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return systemMethods(file)->xShmLock(system(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { systemMethods(file)->xShmBarrier(system(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return systemMethods(file)->xShmUnmap(system(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int count,
                 void** memory) { return systemMethods(file)->xFetch(system(file), offset, count, memory); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* memory) { return systemMethods(file)->xUnfetch(system(file), offset, memory); },
};

// SQLite keeps the pointer to a registered VFS, so this has to outlive every connection.
sqlite3_vfs disk;

int openOnDisk(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* const own = static_cast<sqlite3_vfs*>(disk.pAppData);
    // Passes `own` and not the copy, because the system's `xOpen` may read its own `pAppData`,
    // which the copy has overwritten.
    const int opened = own->xOpen(own, name, system(file), flags, outFlags);
    // SQLite calls `xClose` on whatever has methods, even after a failed open. Null has to stay
    // null, or closing would go through a system file that has none.
    file->pMethods = system(file)->pMethods ? &kMethods : nullptr;
    return opened;
}

}  // namespace

void NoSpaceLeft::prepare() {
    static const bool prepared = [] {
        sqlite3_vfs* const own = sqlite3_vfs_find(nullptr);
        if (!own) throw std::runtime_error("SQLite has no file system");
        disk = *own;
        disk.zName = "no-space-left";
        // SQLite allocates this many bytes for each file. With 8 bytes for our header and 120 for
        // the system's file, it would be 128.
        disk.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + own->szOsFile;
        disk.pAppData = own;
        disk.xOpen = openOnDisk;
        // The 1 makes it the default, so databases opened without naming a VFS use it.
        return sqlite3_vfs_register(&disk, 1) == SQLITE_OK;
    }();
    if (!prepared) throw std::runtime_error("the full disk could not be put in place");
}

// A flag and not a count: the first of two overlapping objects to end frees the disk for both.
NoSpaceLeft::NoSpaceLeft() {
    full = true;
}

NoSpaceLeft::~NoSpaceLeft() {
    full = false;
}

}  // namespace engine
