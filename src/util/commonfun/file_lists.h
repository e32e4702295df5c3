// Listing the files below a folder, and sifting such lists.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "util/commonfun/list_text.h"
#include "util/commonfun/map_text.h"

namespace game::Commonfun {

// The full paths of a folder's files and subfolders, sorted; none if it doesn't exist.
std::vector<std::filesystem::path> entriesOf(const std::filesystem::path& folder);

// These three add to `files`, as full path to name, a folder's subfolders before its own entries. A key that is there
// already is an error.

// Files and folders alike.
void Static_LoadAllFile(const std::filesystem::path& path, TextMap& files);
void Static_LoadFile(const std::filesystem::path& path, const TextList& suffix, TextMap& files);
// PNG and JPEG files; with `key`, as name to full path.
void Static_LoadPic(const std::filesystem::path& path, TextMap& files, bool key);

// Without metadata ("Mete") files, and without folders.
TextList PassMete(TextList paths);
TextList PassDir(TextList paths);
// The same by the maps' keys. `ext` includes its point.
TextMap RemoveExtensionDic(TextMap files, std::string_view ext);
TextMap RemoveFolder(TextMap files);
engine::OrderedMap<std::string, TextList> SortByFolder(const TextList& paths);

}  // namespace game::Commonfun
