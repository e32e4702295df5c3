/*
 * Reads files into lines and writes lines back. Reading drops a byte order mark and takes a
 * missing file as empty text, and writing goes through writeFileAtomically. The functions for the
 * save folder build their path in besideTheSave, which throws while no such folder is set.
 */
#include "util/commonfun/text_files.h"

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/platform/device.h"
#include "util/commonfun/file_helper.h"

namespace game::Commonfun {
namespace fs = std::filesystem;

namespace {

std::string textOfFile(const fs::path& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string text = FileHelper::FileReadAllBytes(path).value_or("");
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

fs::path besideTheSave(std::string_view itemName) {
    if (appInfo().saveFolder.empty()) fail("there is no save folder for \"{}\"", itemName);
    // Plain appending, because the operator / would let a name that begins with a separator
    // replace the folder.
    return fs::path(appInfo().saveFolder) += itemName;
}

}  // namespace

TextList Static_LoadTxtFromList(const fs::path& path) {
    // Pairs are merged first, or each would be split twice and leave an empty line between.
    // "a\r\nb\n" gives "a", "b" and an empty rest, which is dropped below; blank lines before it
    // stay.
    TextList lines = splitAny(replaceAll(textOfFile(path), "\r\n", "\n"), "\r\n");
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void Static_LoadTxtFromDic(const fs::path& path, TextMap& dic) {
    dic.clear();
    const TextList lines = Static_LoadTxtFromList(path);
    // An odd last line becomes a key with an empty value.
    for (std::size_t i = 0; i < lines.size(); i += 2) dic.tryAdd(lines[i], i + 1 < lines.size() ? lines[i + 1] : "");
}

void Static_PrintTxt(const fs::path& path, const TextList& list) {
    // The closing break is left out for an empty list, which would otherwise be read back as one
    // blank line.
    writeFileAtomically(path, list.empty() ? "" : join(list, "\n") + "\n");
}

void Static_PrintTxt(const fs::path& path, const TextMap& m_dic, bool PrintKey, bool PrintValue) {
    const fs::path file = fs::absolute(path.string() + ".txt");
    // Checked here because the overload that writes the lines would create the folder.
    if (!fs::is_directory(file.parent_path())) fail("there is no folder for {}", file.string());
    TextList lines{fmt::format("数据长度__[{0}]__", m_dic.size())};
    for (const auto& [key, value] : m_dic) {
        if (PrintKey) lines.push_back(key);
        if (PrintValue) lines.push_back(value);
    }
    Static_PrintTxt(file, lines);
}

TextList Static_ReadTxtFormEngine(std::string_view itemName) {
    return Static_LoadTxtFromList(besideTheSave(itemName));
}

void Static_SaveTxtFormEngine(std::string_view itemName, const TextList& list) {
    writeFileAtomically(besideTheSave(itemName), join(list, "\r\n"));
}

// The name is taken by value since the coroutine outlives the call. The file is read after the
// wait, so it shows what was saved until then.
Task<> IEnumeratorLoadTxtFormEngine(std::string itemName, ListDelegate fun) {
    co_await nextFrame();
    fun(SplitFromStringList(textOfFile(besideTheSave(itemName)), "\r\n"));
}

std::vector<TextMap> LoadTxtFromDictionaryList(std::string_view path) {
    const auto asset = assets().load<TextAsset>(fmt::format("Resources/{}", path));
    std::vector<TextMap> maps;
    for (const std::string& line : split(asset->text, '\n')) maps.push_back(StringToDictionary(line));
    return maps;
}

}  // namespace game::Commonfun
