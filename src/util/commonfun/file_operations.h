// Measuring, comparing, copying and deleting files. A failure throws unless said otherwise.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace game::Commonfun {

bool IsFile(const std::filesystem::path& path);
// The stream keeps its position.
std::int64_t FileSize(std::istream& stream);
std::int64_t FileSize(const std::filesystem::path& path);
// 32 lower-case hexadecimal digits; of a stream, from its position on.
std::string FileMD5(std::istream& stream);
std::string FileMD5(const std::filesystem::path& path);
bool Static_CompareFile(const std::filesystem::path& file1, const std::filesystem::path& file2);

void Static_CreateFolder(const std::filesystem::path& path);
// Despite its name it *copies*, replacing the target.
void Static_MoveFile(const std::filesystem::path& sourceFileName, const std::filesystem::path& newFileName);

// What doesn't exist is left alone by these three.
void Static_FileDelete(const std::filesystem::path& file);
// Empties the folder, and keeps it.
void Static_DeleteFolder(const std::filesystem::path& Path);
// Deletes the folder, naming each file in the log. It spares a file whose path ends in "\web.config", and so its
// folder too. A failure is only a warning.
void DeleteDir(const std::filesystem::path& file);

}  // namespace game::Commonfun
