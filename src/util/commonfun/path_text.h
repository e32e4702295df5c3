// Paths as texts. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace Commonfun {

// "/a//b/c.png" gives "a", "b" and "c.png".
std::vector<std::string> GetDirectoryList(std::string_view path);
std::string CombineList(const std::vector<std::string>& list);
// The folder of the path ("Paht"), and the outermost one; empty when there is none.
std::string Static_GetFolderByPaht(std::string_view path);
std::string GetFirstDirectory(std::string_view path);

// What follows the last *backslash*, on any system; empty without one.
std::string Static_GetNameByPath(std::string_view path);
// What precedes the last point, even if that is in a folder's name.
std::string WithOutExtension(std::string_view path);

// These two make every separator "//". The second takes a double quote for one too.
std::string Static_ChangePath(std::string_view path);
std::string PathFormat(std::string_view path);

}  // namespace Commonfun

namespace FileHelper {
// Makes backslashes and "//" single slashes.
std::string FormatFilePath(std::string_view filePath);
}  // namespace FileHelper
}  // namespace game
