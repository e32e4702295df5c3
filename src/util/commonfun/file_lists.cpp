/*
 * Collects the entries below a folder into maps, and filters or groups such lists. The loaders
 * share one recursive walk and differ in the test that decides what is added. The filters work on
 * a parameter taken by value and return it, so a caller's own list changes only if it is moved in.
 */
#include "util/commonfun/file_lists.h"

#include <algorithm>
#include <functional>

#include "engine/base/strings.h"
#include "util/commonfun/path_text.h"

namespace game::Commonfun {
using namespace engine;
namespace fs = std::filesystem;

namespace {

// Calls itself for files too; `entriesOf` gives nothing for them, which ends the recursion. For
// "a.txt" and "sub/b.txt" the order is "sub/b.txt", "a.txt", "sub".
void walkDeepestFirst(const fs::path& folder, const std::function<void(const fs::path&)>& visit) {
    const std::vector<fs::path> entries = entriesOf(folder);
    for (const fs::path& entry : entries) walkDeepestFirst(entry, visit);
    std::ranges::for_each(entries, visit);
}

// Unlike `extension` of a path, this takes a name such as ".meta" for one too.
bool hasExtension(const fs::path& path, std::string_view extension) {
    const std::string name = path.filename().string();
    // What follows the name without its extension is compared whole: "a.meta" leaves ".meta", so
    // ".met" doesn't match.
    return name.substr(WithOutExtension(name).size()) == extension;
}

TextMap withoutKeys(TextMap files, const std::function<bool(const std::string&)>& unwanted) {
    for (const std::string& key : files.keys()) {
        if (unwanted(key)) files.erase(key);
    }
    return files;
}

}  // namespace

std::vector<fs::path> entriesOf(const fs::path& folder) {
    if (!fs::is_directory(folder)) return {};
    std::vector<fs::path> entries(fs::directory_iterator(fs::absolute(folder)), fs::directory_iterator());
    // A directory iterator promises no order; sorting makes the walks and copies built on this
    // repeatable.
    std::ranges::sort(entries);
    return entries;
}

void Static_LoadAllFile(const fs::path& path, TextMap& files) {
    // Any path ends in the empty text, so nothing is left out.
    Static_LoadFile(path, {""}, files);
}

void Static_LoadFile(const fs::path& path, const TextList& suffix, TextMap& files) {
    walkDeepestFirst(path, [&](const fs::path& entry) {
        const std::string full = entry.string();
        const auto endsIt = [&](const std::string& ending) { return full.ends_with(ending); };
        // One matching ending is enough, and an empty `suffix` list adds nothing. Folders are
        // tested like files.
        if (std::ranges::any_of(suffix, endsIt)) files.add(full, entry.filename().string());
    });
}

void Static_LoadPic(const fs::path& path, TextMap& files, bool key) {
    walkDeepestFirst(path, [&](const fs::path& entry) {
        const std::string full = entry.string(), name = entry.filename().string();
        // The texts are looked for anywhere in the full path, so "a.png.meta" passes the first
        // test and needs the second to keep it out.
        const bool isPicture = (contains(full, ".png") || contains(full, ".jpg")) && !contains(full, ".meta");
        // With `key`, two pictures of the same name in different folders collide, and a repeated
        // key is an error.
        if (isPicture && !fs::is_directory(entry)) files.add(key ? name : full, key ? full : name);
    });
}

TextList PassMete(TextList paths) {
    std::erase_if(paths, [](const std::string& path) { return hasExtension(path, ".meta"); });
    return paths;
}

TextList PassDir(TextList paths) {
    // This asks the disk, not the text: a path that no longer exists is no folder and stays in the
    // list.
    std::erase_if(paths, [](const std::string& path) { return fs::is_directory(path); });
    return paths;
}

TextMap RemoveExtensionDic(TextMap files, std::string_view ext) {
    return withoutKeys(std::move(files), [&](const std::string& path) { return hasExtension(path, ext); });
}

TextMap RemoveFolder(TextMap files) {
    return withoutKeys(std::move(files), [](const std::string& path) { return fs::is_directory(path); });
}

OrderedMap<std::string, TextList> SortByFolder(const TextList& paths) {
    OrderedMap<std::string, TextList> folders;
    // The first path of a folder creates its list; later ones are appended, so they keep their
    // order within the folder.
    for (const std::string& path : paths) folders[Static_GetFolderByPaht(path)].push_back(path);
    return folders;
}

}  // namespace game::Commonfun
