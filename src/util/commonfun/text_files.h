// Text files as lists of lines. A file that doesn't exist has none; any other failure throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "util/commonfun/list_text.h"
#include "util/commonfun/map_text.h"

namespace game::Commonfun {

TextList Static_LoadTxtFromList(const std::filesystem::path& path);
// Replaces `dic` by the file's pairs of lines, a key and then its value. Of two with one key, the first holds.
void Static_LoadTxtFromDic(const std::filesystem::path& path, TextMap& dic);
// Makes the folder too.
void Static_PrintTxt(const std::filesystem::path& path, const TextList& list);
// Writes the number of entries, and then their keys, values or both, to `path` + ".txt". Its folder must exist.
void Static_PrintTxt(const std::filesystem::path& path, const TextMap& m_dic, bool PrintKey, bool PrintValue);

// -- Beside the save ("Form" is "from"). The name is appended to the save folder's, so it begins with a separator.

using ListDelegate = Action<const TextList&>;

TextList Static_ReadTxtFormEngine(std::string_view itemName);
void Static_SaveTxtFormEngine(std::string_view itemName, const TextList& list);
// Hands the lines over in a later frame.
Task<> IEnumeratorLoadTxtFormEngine(std::string itemName, ListDelegate fun);

// -- Content

// A map for each line of the built-in text at Resources/`path`.
std::vector<TextMap> LoadTxtFromDictionaryList(std::string_view path);

// The game reads no workbooks, so there are never any sheets.
inline std::vector<std::vector<TextList>> EngineExcelToListMui(std::string_view /*file*/) {
    return {};
}

}  // namespace game::Commonfun
