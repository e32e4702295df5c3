/*
 * Reads, writes and copies whole files, and copies folder trees on top of that. A file copy loads
 * the source into memory and hands the bytes to an atomic write. Both folder copies first refuse a
 * target inside the source, then list a folder and call themselves for its subfolders.
 */
#include "util/commonfun/file_helper.h"

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "util/commonfun/file_lists.h"
#include "util/commonfun/file_operations.h"
#include "util/commonfun/path_text.h"

namespace game::FileHelper {
using namespace engine;
namespace fs = std::filesystem;

namespace {

// By whole names, so that "data2" is not inside "data".
void refuseCopyIntoItself(const fs::path& source, const fs::path& target) {
    const auto names = [](const fs::path& path) {
        // Absolute, canonical and lower-case, so that two spellings of one folder compare equal.
        // The weak form is needed because the target may not exist yet.
        return Commonfun::GetDirectoryList(toLower(fs::weakly_canonical(fs::absolute(path)).string()));
    };
    const std::vector<std::string> outer = names(source), inner = names(target);
    // The source is refused when its names run out before a difference shows up: "/a/b" into
    // "/a/b/c", and also "/a/b" into "/a/b".
    if (std::ranges::mismatch(outer, inner).in1 == outer.end()) fail("父目录不能拷贝到子目录！");
}

}  // namespace

void CreateDirectory(const fs::path& dir) {
    fs::create_directories(dir);
}

void CreateDirectoryByFile(const fs::path& filepath) {
    if (filepath.has_parent_path()) CreateDirectory(filepath.parent_path());
}

void DeleteCreateNewDirectory(const fs::path& dir) {
    if (fs::is_directory(dir)) fs::remove_all(dir);
    CreateDirectory(dir);
}

void DeleteFilesExcept(const fs::path& directory, std::string_view exceptFileSuffix) {
    for (const fs::path& entry : Commonfun::entriesOf(directory)) {
        // `Static_FileDelete` removes regular files alone, which is what spares the subfolders.
        if (!contains(entry.string(), exceptFileSuffix)) Commonfun::Static_FileDelete(entry);
    }
}

std::optional<std::string> FileReadAllBytes(const fs::path& filepath) {
    // A missing file gives none, but one that is there and can't be read throws. `CopyFile` relies
    // on this: its false never hides a failed read.
    if (!Commonfun::IsFile(filepath)) return std::nullopt;
    std::optional<std::string> bytes = tryReadFile(filepath);
    if (!bytes) fail("cannot read {}", filepath.string());
    return bytes;
}

void FileWriteAllBytes(const fs::path& filepath, std::string_view bytes) {
    writeFileAtomically(filepath, bytes);
}

bool CopyFile(const fs::path& sourcePath, const fs::path& targetPath) {
    const std::optional<std::string> bytes = FileReadAllBytes(sourcePath);
    if (bytes) FileWriteAllBytes(targetPath, *bytes);
    return bytes.has_value();
}

void CopyDirectory(const fs::path& srcDir, const fs::path& tgtDir) {
    // Checked before the target is made, because a target inside the source would turn up in the
    // listing and be copied into itself.
    refuseCopyIntoItself(srcDir, tgtDir);
    if (!fs::is_directory(srcDir)) return;
    CreateDirectory(tgtDir);
    for (const fs::path& entry : Commonfun::entriesOf(srcDir)) {
        if (fs::is_directory(entry)) {
            CopyDirectory(entry, tgtDir / entry.filename());
        } else {
            CopyFile(entry, tgtDir / entry.filename());
        }
    }
}

void CopyDirectoryAndSuffix(const fs::path& srcDir, const fs::path& tgtDir, std::string_view pSuffix,
                            OrderedMap<std::string, bool>* copyfileDesDic, std::string_view pNewSuffix,
                            std::string_view pNeedSpecPath, std::string_view pDontNeedSpecPath,
                            std::string_view pDontNeedSpecPathEx) {
    refuseCopyIntoItself(srcDir, tgtDir);
    const std::vector<fs::path> entries = Commonfun::entriesOf(srcDir);
    for (const fs::path& file : entries) {
        const std::string path = FormatFilePath(file.string());
        // An empty text counts as contained in any path, so without the first test the default
        // arguments would rule out every file. For `pNeedSpecPath` the same fact lets them all
        // through.
        const auto rulesOut = [&](std::string_view part) { return !part.empty() && contains(path, part); };
        if (!Commonfun::IsFile(file) || !path.ends_with(pSuffix) || !contains(path, pNeedSpecPath)) continue;
        if (rulesOut(pDontNeedSpecPath) || rulesOut(pDontNeedSpecPathEx)) continue;

        std::string name = file.filename().string();
        // With ".bytes", "a.txt" becomes "a.bytes" and "a.bytes" stays as it is. An empty
        // `pNewSuffix` ends any name, so the name is kept.
        if (!name.ends_with(pNewSuffix)) name = Commonfun::WithOutExtension(name).append(pNewSuffix);
        const std::string destination = FormatFilePath((fs::absolute(tgtDir) / name).string());
        // The value is false for each entry; the keys carry the information. The path is entered
        // before the copy is made, so it stays in the map if the copy throws.
        if (copyfileDesDic) copyfileDesDic->add(destination, false);
        CopyFile(file, destination);
    }
    // Subfolders come after the folder's own files, with the same filters and the same map. As the
    // filters look at full paths, a `pNeedSpecPath` that names a folder also matches the files
    // deeper down.
    for (const fs::path& folder : entries) {
        if (!fs::is_directory(folder)) continue;
        CopyDirectoryAndSuffix(folder, FormatFilePath((tgtDir / folder.filename()).string()), pSuffix, copyfileDesDic,
                               pNewSuffix, pNeedSpecPath, pDontNeedSpecPath, pDontNeedSpecPathEx);
    }
}

}  // namespace game::FileHelper
