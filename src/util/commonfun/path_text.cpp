/*
 * Takes paths apart, joins them and rewrites their separators, working on the text alone.
 * Splitting and joining rely on std::filesystem, while the name, extension and separator functions
 * search for characters. The functions that double the separators first reduce them to single
 * slashes, so that those already doubled don't grow further.
 */
#include "util/commonfun/path_text.h"

#include <filesystem>

#include "engine/base/strings.h"

namespace game {
using namespace engine;

namespace Commonfun {

std::vector<std::string> GetDirectoryList(std::string_view path) {
    std::vector<std::string> names;
    for (const std::filesystem::path& name : std::filesystem::path(path).relative_path()) {
        // A path that ends in a separator yields an empty last element.
        if (!name.empty()) names.push_back(name.string());
    }
    return names;
}

std::string CombineList(const std::vector<std::string>& list) {
    std::filesystem::path path;
    for (const std::string& element : list) {
        // Appending an empty element would add a trailing separator. An absolute element replaces
        // what was gathered before it, as `/=` does.
        if (!element.empty()) path /= element;
    }
    return path.string();
}

std::string Static_GetFolderByPaht(std::string_view path) {
    const std::filesystem::path whole(path);
    // The parent of a bare root is that root again. Returning an empty text there is what lets the
    // loop in `GetFirstDirectory` end.
    return whole.has_relative_path() ? whole.parent_path().string() : "";
}

std::string GetFirstDirectory(std::string_view path) {
    std::string outermost;
    // Climbs until no folder is left: "a/b/c.png" passes "a/b" and "a", and gives "a".
    for (std::string folder = Static_GetFolderByPaht(path); !folder.empty(); folder = Static_GetFolderByPaht(folder)) {
        outermost = folder;
    }
    return outermost;
}

std::string Static_GetNameByPath(std::string_view path) {
    const std::size_t backslash = path.rfind('\\');
    return std::string(backslash == path.npos ? "" : path.substr(backslash + 1));
}

std::string WithOutExtension(std::string_view path) {
    // Without a point, `rfind` gives `npos` and the whole text is kept.
    return std::string(path.substr(0, path.rfind('.')));
}

std::string Static_ChangePath(std::string_view path) {
    const std::string shortened = replaceAll(replaceAll(path, "\\", "/"), "////", "/");
    // For example, "a\b//c" is reduced to "a/b/c" and then becomes "a//b//c".
    return replaceAll(FileHelper::FormatFilePath(shortened), "/", "//");
}

std::string PathFormat(std::string_view path) {
    return replaceAll(replaceAll(FileHelper::FormatFilePath(path), "\"", "/"), "/", "//");
}

}  // namespace Commonfun

std::string FileHelper::FormatFilePath(std::string_view filePath) {
    // Backslashes go first, so that a doubled backslash becomes "//" and is then merged as well.
    return replaceAll(replaceAll(filePath, "\\", "/"), "//", "/");
}

}  // namespace game
