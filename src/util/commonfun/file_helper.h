// Files as bytes, and copies of whole folders. Missing folders are made on the way; a failure throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"

namespace game::FileHelper {

void CreateDirectory(const std::filesystem::path& dir);
void CreateDirectoryByFile(const std::filesystem::path& filepath);
// Afterwards it exists and is empty.
void DeleteCreateNewDirectory(const std::filesystem::path& dir);
// Spares subfolders, and the files whose full path holds the text anywhere.
void DeleteFilesExcept(const std::filesystem::path& directory, std::string_view exceptFileSuffix);

// None when the file doesn't exist.
std::optional<std::string> FileReadAllBytes(const std::filesystem::path& filepath);
void FileWriteAllBytes(const std::filesystem::path& filepath, std::string_view bytes);
// False, with the target untouched, when the source doesn't exist.
bool CopyFile(const std::filesystem::path& sourcePath, const std::filesystem::path& targetPath);

// Replaces files of the same name. These two refuse a target that is the source or lies inside it.
void CopyDirectory(const std::filesystem::path& srcDir, const std::filesystem::path& tgtDir);
// Copies the files whose full path ends in `pSuffix`, holds `pNeedSpecPath` and holds neither of the last two, and
// gives them the extension `pNewSuffix`. An empty text asks nothing. `copyfileDesDic` collects the new files.
void CopyDirectoryAndSuffix(const std::filesystem::path& srcDir, const std::filesystem::path& tgtDir,
                            std::string_view pSuffix, engine::OrderedMap<std::string, bool>* copyfileDesDic = nullptr,
                            std::string_view pNewSuffix = {}, std::string_view pNeedSpecPath = {},
                            std::string_view pDontNeedSpecPath = {}, std::string_view pDontNeedSpecPathEx = {});

}  // namespace game::FileHelper
