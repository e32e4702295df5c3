/*
 * Measures, hashes, copies and deletes files. Hashing a path opens a stream and passes it to the
 * stream version, and comparing two files compares their hashes. Copying and making folders are
 * left to `FileHelper`, which in turn uses `IsFile` and `Static_FileDelete` from here.
 */
#include "util/commonfun/file_operations.h"

#include <fstream>
#include <iterator>

#include "core/prelude.h"
#include "engine/base/crypto.h"
#include "util/commonfun/file_helper.h"
#include "util/commonfun/file_lists.h"
#include "util/commonfun/path_text.h"

namespace game::Commonfun {
namespace fs = std::filesystem;

bool IsFile(const fs::path& path) {
    // With an error code the query doesn't throw; a path that can't be examined counts as no file.
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

std::int64_t FileSize(std::istream& stream) {
    const std::streampos position = stream.tellg();
    const std::streampos end = stream.seekg(0, std::ios::end).tellg();
    // One check covers the steps before it too: a failed seek leaves the stream in a failed state,
    // and then this seek fails as well.
    if (!stream.seekg(position)) fail("the stream has no length");
    return end;
}

std::int64_t FileSize(const fs::path& path) {
    return static_cast<std::int64_t>(fs::file_size(path));
}

std::string FileMD5(std::istream& stream) {
    try {
        if (!stream) fail("the stream cannot be read");
        // Takes the rest of the stream into memory and, unlike `FileSize`, doesn't go back to the
        // old position.
        return md5Hex(std::string(std::istreambuf_iterator<char>(stream), {}));
    } catch (const std::exception& error) {
        fail("md5file(FileStream fs) fail, error:{}", error.what());
    }
}

std::string FileMD5(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) fail("cannot open {}", path.string());
    return FileMD5(stream);
}

bool Static_CompareFile(const fs::path& file1, const fs::path& file2) {
    // Both files are read in full, and a missing one throws instead of counting as different.
    return FileMD5(file1) == FileMD5(file2);
}

void Static_CreateFolder(const fs::path& path) {
    FileHelper::CreateDirectory(path);
}

void Static_MoveFile(const fs::path& sourceFileName, const fs::path& newFileName) {
    if (!FileHelper::CopyFile(sourceFileName, newFileName)) fail("there is no file {}", sourceFileName.string());
}

void Static_FileDelete(const fs::path& file) {
    if (IsFile(file)) fs::remove(file);
}

void Static_DeleteFolder(const fs::path& Path) {
    for (const fs::path& entry : entriesOf(Path)) fs::remove_all(entry);
}

void DeleteDir(const fs::path& file) {
    try {
        if (!fs::is_directory(file)) return;
        // Added before listing, since a folder without these rights can't be read or emptied by
        // its owner.
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
        for (const fs::path& entry : entriesOf(file)) {
            // What a link points at is not the folder's to delete.
            if (fs::is_directory(fs::symlink_status(entry))) {
                // The inner call catches its own file system errors, so a subfolder that can't be
                // deleted doesn't stop its siblings. A file that can't be removed does end the
                // loop for this folder.
                DeleteDir(entry);
            } else if (Static_GetNameByPath(entry.string()) != "web.config") {
                fs::remove(entry);
                logInfo("{}", entry.string());
            }
        }
        // Removes an empty folder only. A spared file makes this throw, here and in each folder
        // above it up to the first, and each logs a warning.
        fs::remove(file);
    } catch (const fs::filesystem_error& error) {
        logWarning("{}", error.what());
    }
}

}  // namespace game::Commonfun
